#pragma once
// Evaluates the world's animators once a frame, after routines and before the after-animation hooks
// (where constraints adjust the pose).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class World;
}

namespace engine::animation {

class Animator;

class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// The system that animates `world`, or nullptr when none was installed.
    static AnimationSystem* For(const World& world);

    /// Animators register themselves while they are active.
    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const { return animators_.size(); }

    /// Advances every live animator by `dt` seconds, in the order they became active.
    void Update(float dt);

private:
    World& world_;
    std::vector<Animator*> animators_;
    uint64_t changes_ = 0;
};

/// Gives `world` an animation system, kept by its frame's animation hook.
void InstallAnimation(World& world);

}  // namespace engine::animation
