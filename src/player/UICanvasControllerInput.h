#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class UiCanvasGroup;
class UiLabel;
}  // namespace engine::ui

namespace TamrokCode {
class BaseInteractable;
}

namespace TamrokCode::Player {

class CharacterInputs;

/// The on-screen controls of touch play: feeds CharacterInputs from the stick, the look area and the
/// buttons, and shows the controls only while the player walks or drives.
class UICanvasControllerInput : public engine::Component {
public:
    static void Describe(engine::Schema<UICanvasControllerInput>& schema);
    void OnCreate() override;
    void OnStart() override;

    void VirtualMoveInput(engine::Vec2 value);
    /// Only while the on-screen look is enabled.
    void VirtualLookInput(engine::Vec2 value);
    void VirtualJumpInput(bool pressed);
    void VirtualSprintInput(bool pressed);
    void VirtualToggleAimInput(bool pressed);
    void VirtualInteractInput(bool pressed);
    void VirtualSpecialInteractInput(bool pressed);
    void VirtualThrowRockInput(bool pressed);
    void VirtualThrowJenazah(bool pressed);
    /// Shows the interact button when there is a target; without one the special button goes too.
    void AnyInteractableFound(bool isAny);
    /// The target's hover text, and the special button with its text when the target offers one.
    void InteractableHover(engine::Ref<BaseInteractable> interactable);
    /// The throw button is shown while aiming.
    void ToggleAimMode(bool aiming);

    engine::Ref<CharacterInputs> characterInputs;
    engine::Ref<engine::ui::UiCanvasGroup> canvasGroup;
    engine::Ref<engine::SceneObject> btnInteract;
    engine::Ref<engine::ui::UiLabel> textHoverInteractName;
    engine::Ref<engine::SceneObject> btnInteractSpecial;
    engine::Ref<engine::ui::UiLabel> textHoverSpecialInteract;
    engine::Ref<engine::SceneObject> btnThrow;
    engine::Ref<engine::SceneObject> btnThrowJenazah;

private:
    /// Fully shown and usable, or transparent and letting the pointer through.
    void ShowControls(bool shown);

    engine::Subscriptions modes_;
};

}  // namespace TamrokCode::Player
