#include "graveyard/graves/DragTanahObject.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "graveyard/graves/DigObject.h"

namespace TamrokCode {

namespace {

/// Metres a press reaches: the whole grounds from any view.
constexpr float kPickRange = 1000;

/// Where the ray crosses the level plane at `height`; false when it runs along it or away.
bool OnPlane(engine::Vec3 origin, engine::Vec3 direction, float height, engine::Vec3& point) {
    if (std::abs(direction.y) < 1e-5f) return false;
    const float along = (height - origin.y) / direction.y;
    if (along < 0) return false;
    point = origin + direction * along;
    return true;
}

}  // namespace

void DragTanahObject::Describe(engine::Schema<DragTanahObject>& schema) {
    schema.Property("hasSelection", &DragTanahObject::HasSelection)
        .Operation("Release", &DragTanahObject::Release);
}

void DragTanahObject::OnUpdate(float) {
    engine::Vec3 origin, direction;
    if (!HasSelection()) {
        if (DigObject::PointerRay(origin, direction, true)) PressAlongRay(origin, direction);
        return;
    }
    if (DigObject::PointerRay(origin, direction, false))
        HoldAlongRay(origin, direction);
    else
        Release();
}

void DragTanahObject::OnDisable() {
    if (HasSelection()) Release();
}

bool DragTanahObject::PressAlongRay(engine::Vec3 origin, engine::Vec3 direction) {
    // The first draggable clump of this grave along the ray, so that the player's own body never hides
    // one. Another grave being covered at the same time (by a worker) drags its own clumps: taking one of
    // them too, it would put the clump back beside that grave when let go over this grave's hole.
    const DigObject* grave = GetComponent<DigObject>();
    for (const engine::physics::RaycastHit& hit :
         engine::physics::PhysicsWorld::Of(GetWorld()).RaycastAll(origin, direction, kPickRange)) {
        engine::SceneObject* clump = hit.object;
        auto* tanah = clump ? clump->GetComponent<TanahDragAble>() : nullptr;
        if (!tanah || !tanah->isCanBeDrag || tanah->digObject.Get() != grave || clump->Destroying()) continue;
        selectedObject = clump->Self();
        tempPos = clump->Position();
        zCoord = tempPos.y;
        engine::Vec3 pointer;
        offset = OnPlane(origin, direction, zCoord, pointer) ? tempPos - pointer : engine::Vec3(0);
        return true;
    }
    return false;
}

void DragTanahObject::HoldAlongRay(engine::Vec3 origin, engine::Vec3 direction) {
    engine::SceneObject* clump = selectedObject.Get();
    engine::Vec3 pointer;
    if (!clump || !OnPlane(origin, direction, zCoord, pointer)) return;
    const engine::Vec3 target = pointer + offset;
    clump->SetPosition({target.x, clump->Position().y, target.z});
}

void DragTanahObject::Release() {
    engine::SceneObject* clump = selectedObject.Get();
    selectedObject = {};
    if (!clump || clump->Destroying()) return;
    // Let go over the hole, the clump goes in; anywhere else it goes back to where it was taken.
    std::vector<DetectTanahDragable*> holes;
    Object().GetComponentsInChildren(holes);
    for (DetectTanahDragable* hole : holes)
        if (hole->Contains(clump->Position())) return hole->Accept(*clump);
    clump->SetPosition(tempPos);
}

}  // namespace TamrokCode
