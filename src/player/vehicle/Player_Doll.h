#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "player/vehicle/IKPart.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode::Player {

/// The figure in a vehicle's seat while the player rides: dressed in the skin the player wears, on
/// its own skeleton, posed by its seat animation and by constraints that put its hands on the bars
/// and its feet on the footrest or pedals.
class Player_Doll : public engine::Component {
public:
    static void Describe(engine::Schema<Player_Doll>& schema);

    /// Wears the player's skin: the animator off, the old model gone, the skin's model made under
    /// `skinParent` without its own skeleton and bound to the doll's by bone name (a bone the doll
    /// lacks is left empty); 0.2 s later the animator is bound again. Nothing while no player is found
    /// or he wears no skin.
    void SetModelSkinFromPlayer();
    /// Takes the model off.
    void ClearModel();
    /// Enables the animator and binds it to the skeleton again.
    void RebindAnimator();
    /// The first entry for `part` puts its transform where `target` stands in its parent (none leaves
    /// it) and holds its constraint fully with a target, not at all without one. Warns when there is
    /// no entry for the part or it has no constraint.
    void SetIKTarget(IKPart part, engine::Ref<engine::SceneObject> target);

    std::vector<IKMapping> Targets;
    engine::Ref<engine::SceneObject> skinParent;
    engine::Ref<engine::SceneObject> hipRoot;
    engine::Ref<engine::animation::Animator> anim;

private:
    engine::Task rebinding_;
};

}  // namespace TamrokCode::Player
