#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Schema.h"

namespace engine {
class SceneObject;
namespace animation {
class TwoBoneConstraint;
}
}  // namespace engine

namespace TamrokCode::Player {

/// The doll's limbs and joints that a constraint may hold: the ends and the hints their elbows and
/// knees bend towards.
enum class IKPart {
    Head = 0,
    Hip,
    RightHand,
    RightHand_Hint,
    LeftHand,
    LeftHand_Hint,
    RightFoot,
    RightFoot_Hint,
    LeftFoot,
    LeftFoot_Hint,
};

inline engine::EnumInfo DescribeEnum(IKPart*) {
    return {"IKPart",
            {{"Head", 0},
             {"Hip", 1},
             {"RightHand", 2},
             {"RightHand_Hint", 3},
             {"LeftHand", 4},
             {"LeftHand_Hint", 5},
             {"RightFoot", 6},
             {"RightFoot_Hint", 7},
             {"LeftFoot", 8},
             {"LeftFoot_Hint", 9}}};
}

/// One limb of the doll held by a constraint: the transform its constraint reaches for, and how
/// much the constraint holds (0 leaves the seat pose, 1 reaches the target).
struct IKMapping {
    static void Describe(engine::Schema<IKMapping>& schema);
    IKPart Part = IKPart::Head;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::animation::TwoBoneConstraint> Constraint;
    float Weight = 1;
};

}  // namespace TamrokCode::Player
