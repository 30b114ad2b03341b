/*
 * Shows one of two crosshair objects and hides the other, following the player's aim event from
 * OnStart on.
 */
#include "progression/ui/CrosshairHandler.h"

#include "engine/scene/SceneObject.h"
#include "player/PlayerActionClass.h"

namespace TamrokCode {

void CrosshairHandler::Describe(engine::Schema<CrosshairHandler>& schema) {
    schema.Field("aimMode", &CrosshairHandler::aimMode)
        .Field("normalMode", &CrosshairHandler::normalMode)
        .Operation("SetAiming", &CrosshairHandler::SetAiming);
}

void CrosshairHandler::OnCreate() {
    // Sets a known state before the first event arrives, whatever the scene left active.
    SetAiming(false);
}

void CrosshairHandler::OnStart() {
    aim_ =
        Player::PlayerActionClass::OnToggleAimMode.Subscribe([this](bool isAiming) { SetAiming(isAiming); });
}

void CrosshairHandler::SetAiming(bool isAiming) {
    // Each object is tested separately, so a scene with only one of them still works.
    if (engine::SceneObject* aim = aimMode.Get()) aim->SetActive(isAiming);
    if (engine::SceneObject* normal = normalMode.Get()) normal->SetActive(!isAiming);
}

}  // namespace TamrokCode
