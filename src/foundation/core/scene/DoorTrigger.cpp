/*
 * Swings a door between two stored poses as the player enters and leaves a trigger. The contact
 * handlers pick a pose and its completion event, and a routine then turns the door a little each
 * frame until it settles. Poses exist twice, as Euler angles for the scene and as quaternions for
 * the swing. The quaternions are filled at start, so the two forms must be changed together
 * afterwards.
 */
#include "foundation/core/scene/DoorTrigger.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace TamrokCode {

namespace {
constexpr const char* kPlayerTag = "Player";

bool IsPlayer(const engine::Contact& contact) {
    const engine::SceneObject* other = contact.other.Get();
    return other && other->tag == kPlayerTag;
}

/// The angle between two rotations, in degrees.
float DegreesBetween(engine::Quat a, engine::Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The clamp
    // keeps rounding above 1 from making acos return NaN. A dot product of 0.7071 gives 2 × 45 =
    // 90 degrees.
    return glm::degrees(2 * std::acos(std::clamp(std::abs(glm::dot(a, b)), 0.0f, 1.0f)));
}

/// The normalised linear interpolation of two rotations, along the shorter way.
engine::Quat Nlerp(engine::Quat from, engine::Quat to, float t) {
    // A negative dot product means the blend would take the long way round; negating one end keeps
    // the rotation and shortens the path.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}
}  // namespace

void DoorTrigger::Describe(engine::Schema<DoorTrigger>& schema) {
    schema.Field("door", &DoorTrigger::door)
        .Field("openSpeed", &DoorTrigger::openSpeed)
        .Field("closedRotation", &DoorTrigger::closedRotation)
        .Field("openRotation", &DoorTrigger::openRotation)
        .Event("OnOpened", &DoorTrigger::OnOpened)
        .Event("OnClosed", &DoorTrigger::OnClosed)
        .Property("isPlayerInRange", &DoorTrigger::IsPlayerInRange)
        .Operation("SetClosedRotation", &DoorTrigger::SetClosedRotation)
        .Operation("SetOpenRotation", &DoorTrigger::SetOpenRotation)
        .Operation("PreviewClosed", &DoorTrigger::PreviewClosed)
        .Operation("PreviewOpen", &DoorTrigger::PreviewOpen);
}

void DoorTrigger::OnStart() {
    closedQuat = engine::EulerDegrees(closedRotation);
    openQuat = engine::EulerDegrees(openRotation);
}

void DoorTrigger::OnContactEnter(const engine::Contact& contact) {
    if (!IsPlayer(contact)) return;
    isPlayerInRange = true;
    Swing(openQuat, OnOpened);
}

void DoorTrigger::OnContactExit(const engine::Contact& contact) {
    if (!IsPlayer(contact)) return;
    isPlayerInRange = false;
    Swing(closedQuat, OnClosed);
}

void DoorTrigger::Swing(engine::Quat target, engine::EventSlot<>& completed) {
    rotationRoutine = Start(Swinging(target, &completed));
}

engine::Routine DoorTrigger::Swinging(engine::Quat target, engine::EventSlot<>* completed) {
    // The door is looked up again every frame, so a door destroyed in mid-swing ends the routine
    // without its event.
    while (engine::SceneObject* swung = door.Get()) {
        const engine::Quat now = swung->Rotation();
        if (DegreesBetween(now, target) <= kSettleDegrees) {
            swung->SetRotation(target);
            completed->Raise();
            co_return;
        }
        // Moves by a share of the gap still left: at openSpeed 2 and a 0.02 s frame that is 0.04.
        // The steps shrink near the pose, which is why the swing ends on a threshold.
        swung->SetRotation(Nlerp(now, target, std::min(GetTime().delta * openSpeed, 1.0f)));
        co_await engine::NextFrame();
    }
}

void DoorTrigger::SetClosedRotation() {
    if (const engine::SceneObject* swung = door.Get()) {
        closedRotation = engine::ToEulerDegrees(swung->Rotation());
        // Updated along with the Euler field, since the conversion at start is not repeated. A
        // swing already under way keeps the target it was given.
        closedQuat = swung->Rotation();
    }
}

void DoorTrigger::SetOpenRotation() {
    if (const engine::SceneObject* swung = door.Get()) {
        openRotation = engine::ToEulerDegrees(swung->Rotation());
        openQuat = swung->Rotation();
    }
}

void DoorTrigger::PreviewClosed() {
    // Converts the Euler field directly, so a preview also works before the start has filled the
    // quaternions.
    if (engine::SceneObject* swung = door.Get()) swung->SetRotation(engine::EulerDegrees(closedRotation));
}

void DoorTrigger::PreviewOpen() {
    if (engine::SceneObject* swung = door.Get()) swung->SetRotation(engine::EulerDegrees(openRotation));
}

}  // namespace TamrokCode
