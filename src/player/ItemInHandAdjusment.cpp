/*
 * Writes the fitting fields over the object's local transform on request; the values replace the
 * current pose instead of adding to it, so repeated calls do not drift.
 */
#include "player/ItemInHandAdjusment.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode::Player {

void ItemInHandAdjusment::Describe(engine::Schema<ItemInHandAdjusment>& schema) {
    using Self = ItemInHandAdjusment;
    schema.Field("positionAdjust", &Self::positionAdjust)
        .Field("rotationAdjust", &Self::rotationAdjust)
        .Field("universalScale", &Self::universalScale)
        .Operation("SetModifierTransform", &Self::SetModifierTransform);
}

void ItemInHandAdjusment::SetModifierTransform() {
    Object().SetLocalPosition(positionAdjust);
    Object().SetLocalRotation(rotationAdjust);
    // A universalScale of 0.5 gives (0.5, 0.5, 0.5).
    Object().SetLocalScale(engine::Vec3(universalScale));
}

}  // namespace TamrokCode::Player
