/*
 * Switches a walking character's body, collider, movement and interaction off for a ride and on
 * again after it. Mount and Dismount share one helper, and mounted_ lets it run only on a real
 * change of state. While mounted, the late update moves the character to the vehicle's position.
 */
#include "player/vehicle/Player_Riding.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Vehicle.h"
#include "engine/scene/SceneObject.h"
#include "player/Player_Interaction.h"
#include "player/ThirdPersonController.h"
#include "player/vehicle/CarControllManager.h"

namespace TamrokCode::Player {

void Player_Riding::Describe(engine::Schema<Player_Riding>& schema) {
    schema.Field("hidden", &Player_Riding::hidden)
        .Operation("Mount", &Player_Riding::Mount)
        .Operation("Dismount", &Player_Riding::Dismount);
}

void Player_Riding::Mount() {
    // A second pass would record the parts, already hidden, as not shown, and Dismount would then
    // leave them hidden.
    if (mounted_) return;
    mounted_ = true;
    SetWalkingParts(false);
}

void Player_Riding::Dismount() {
    if (!mounted_) return;
    mounted_ = false;
    SetWalkingParts(true);
}

void Player_Riding::SetWalkingParts(bool on) {
    // Each part comes back as it was: the body stays hidden in the first-person view.
    if (!on) wasShown_.clear();
    for (size_t i = 0; i < hidden.size(); ++i) {
        engine::SceneObject* part = hidden[i].Get();
        // An empty reference still adds an entry, so wasShown_[i] stays in step with hidden[i].
        // With recorded states true and false, Dismount shows the first part and leaves the second
        // hidden.
        if (!on) wasShown_.push_back(part && part->ActiveSelf());
        if (part) part->SetActive(on && i < wasShown_.size() && wasShown_[i]);
    }
    if (auto* collider = GetComponent<engine::physics::CharacterController>()) collider->SetEnabled(on);
    if (auto* legs = GetComponent<ThirdPersonController>()) legs->SetEnabled(on);
    if (auto* targeting = GetComponent<Player_Interaction>()) targeting->SetInteractionActive(on);
}

void Player_Riding::OnLateUpdate(float) {
    if (!mounted_) return;
    const CarControllManager* manager = CarControllManager::TryGetInstance();
    const engine::physics::Vehicle* vehicle = manager ? manager->Car.Get() : nullptr;
    if (vehicle) Object().SetPosition(vehicle->Object().Position());
}

}  // namespace TamrokCode::Player
