#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace TamrokCode::Player {

/// The walking keeper while he rides: his body hidden, his legs, collider and targeting off, and he
/// goes along in the vehicle's seat, so that whatever follows the player (the guide arrow, the
/// compass, villagers turning their heads) follows the ride. The scene binds getting in and out.
class Player_Riding : public engine::Component {
public:
    static void Describe(engine::Schema<Player_Riding>& schema);
    void OnLateUpdate(float dt) override;

    /// Nothing while mounted already.
    void Mount();
    /// The hidden parts come back as they were when he got in.
    void Dismount();
    bool IsMounted() const { return mounted_; }

    /// Hidden while riding: the body and whatever he holds.
    std::vector<engine::Ref<engine::SceneObject>> hidden;

private:
    void SetWalkingParts(bool on);

    bool mounted_ = false;
    std::vector<bool> wasShown_;
};

}  // namespace TamrokCode::Player
