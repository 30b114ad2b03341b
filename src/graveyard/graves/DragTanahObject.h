#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Drags the clumps of a grave with the pointer while covering: press on a draggable clump to take
/// it, move to carry it over the ground, let go. A clump let go anywhere but in the hole goes back to
/// where it was taken from.
class DragTanahObject : public engine::Component {
public:
    static void Describe(engine::Schema<DragTanahObject>& schema);
    void OnUpdate(float dt) override;
    void OnDisable() override;

    /// A press along a world ray: takes the first draggable clump on it. True when one was taken.
    bool PressAlongRay(engine::Vec3 origin, engine::Vec3 direction);
    /// The pointer's ray while held: the clump follows it in x and z at the height it was taken.
    void HoldAlongRay(engine::Vec3 origin, engine::Vec3 direction);
    /// Let go: a clump that still exists returns to where it was taken.
    void Release();
    bool HasSelection() const { return selectedObject.Get() != nullptr; }

    engine::Ref<engine::SceneObject> selectedObject;
    engine::Vec3 offset{0};
    /// Height of the plane the clump is carried in.
    float zCoord = 0;
    engine::Vec3 tempPos{0};
};

}  // namespace TamrokCode
