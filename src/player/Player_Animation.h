#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode::Player {

class PlayerManager;
class ThirdPersonController;
enum class PLAYING_POV;

/// Swaps the figure's first- and third-person animators with the point of view and sets parameters
/// on the one in use.
class Player_Animation : public engine::Component {
public:
    static void Describe(engine::Schema<Player_Animation>& schema);
    void OnCreate() override;
    void OnStart() override;

    /// Enables the view's animator and disables the other; the enabled one drives the locomotion and
    /// becomes the hub's animator.
    void SetAnimatorPOV(PLAYING_POV pov);
    /// Nothing without an animator in use.
    void SetBoolAnim(const std::string& name, bool value);
    void SetTriggerAnim(const std::string& name);

    /// Seconds after start at which the current view is first applied.
    static constexpr float kFirstViewDelay = 0.3f;

    engine::Ref<ThirdPersonController> locomotive;
    engine::Ref<PlayerManager> manager;
    engine::Ref<engine::animation::Animator> anim;
    engine::Ref<engine::animation::Animator> animFPS;
    engine::Ref<engine::animation::Animator> animTPS;

private:
    engine::Subscription switched_;
    engine::Task firstView_;
};

}  // namespace TamrokCode::Player
