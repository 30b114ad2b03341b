/*
 * Turns touch controls into player input and keeps the on-screen buttons in step with play. Each
 * Virtual method hands its value to CharacterInputs and drops it when that reference is empty.
 * Display works in two layers: PlayerInputClass events fade the whole canvas group through
 * ShowControls, while single buttons are switched through Show. The layers are independent, so a
 * button switched while the group is transparent has its new state when the group returns.
 */
#include "player/UICanvasControllerInput.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/CharacterInputs.h"

namespace TamrokCode::Player {

using Input::PlayerInputClass;

namespace {

// An unset reference is skipped, so callers can pass optional buttons without a check.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void UICanvasControllerInput::Describe(engine::Schema<UICanvasControllerInput>& schema) {
    using Self = UICanvasControllerInput;
    schema.Field("characterInputs", &Self::characterInputs)
        .Field("canvasGroup", &Self::canvasGroup)
        .Field("btnInteract", &Self::btnInteract)
        .Field("textHoverInteractName", &Self::textHoverInteractName)
        .Field("btnInteractSpecial", &Self::btnInteractSpecial)
        .Field("textHoverSpecialInteract", &Self::textHoverSpecialInteract)
        .Field("btnThrow", &Self::btnThrow)
        .Field("btnThrowJenazah", &Self::btnThrowJenazah)
        .Operation("VirtualMoveInput", &Self::VirtualMoveInput)
        .Operation("VirtualLookInput", &Self::VirtualLookInput)
        .Operation("VirtualJumpInput", &Self::VirtualJumpInput)
        .Operation("VirtualSprintInput", &Self::VirtualSprintInput)
        .Operation("VirtualToggleAimInput", &Self::VirtualToggleAimInput)
        .Operation("VirtualInteractInput", &Self::VirtualInteractInput)
        .Operation("VirtualSpecialInteractInput", &Self::VirtualSpecialInteractInput)
        .Operation("VirtualThrowRockInput", &Self::VirtualThrowRockInput)
        .Operation("VirtualThrowJenazah", &Self::VirtualThrowJenazah)
        .Operation("AnyInteractableFound", &Self::AnyInteractableFound)
        .Operation("InteractableHover", &Self::InteractableHover)
        .Operation("ToggleAimMode", &Self::ToggleAimMode);
}

void UICanvasControllerInput::OnCreate() {
    // Hidden until OnPlayerHoldJenazah reports a coffin in hand; the other buttons keep the state
    // they were given in the scene.
    Show(btnThrowJenazah, false);
}

void UICanvasControllerInput::OnStart() {
    // The handlers capture this, so they must not outlive the component; their subscriptions are
    // gathered in modes_. Nothing is shown or hidden at this point: the group keeps its look until
    // the first mode event.
    modes_ += PlayerInputClass::OnPlayerCharacterInput.Subscribe([this] { ShowControls(true); });
    modes_ += PlayerInputClass::OnDialogInput.Subscribe([this] { ShowControls(false); });
    modes_ += PlayerInputClass::OnPlayerUIInput.Subscribe([this] { ShowControls(false); });
    modes_ += PlayerInputClass::OnPlayerWhileAction.Subscribe([this] { ShowControls(false); });
    modes_ += PlayerInputClass::OnPlayerHoldJenazah.Subscribe(
        [this](bool holding) { Show(btnThrowJenazah, holding); });
}

// Changes the group only, never a button's active flag, so the buttons don't have to be restored
// after a dialog.
void UICanvasControllerInput::ShowControls(bool shown) {
    engine::ui::UiCanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksPointer = shown;
}

// A zero vector is forwarded like any other value, which lets a released stick stop the movement.
void UICanvasControllerInput::VirtualMoveInput(engine::Vec2 value) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->MoveInput(value);
}

void UICanvasControllerInput::VirtualLookInput(engine::Vec2 value) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->LookInput(value);
}

// Both edges are forwarded: true on press and false on release.
void UICanvasControllerInput::VirtualJumpInput(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->JumpInput(pressed);
}

void UICanvasControllerInput::VirtualSprintInput(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->SprintInput(pressed);
}

void UICanvasControllerInput::VirtualToggleAimInput(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->ToggleAimInput(pressed);
}

void UICanvasControllerInput::VirtualInteractInput(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->InteractInput(pressed);
}

void UICanvasControllerInput::VirtualSpecialInteractInput(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->SpecialInteractInput(pressed);
}

void UICanvasControllerInput::VirtualThrowRockInput(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->ThrowRockInputInput(pressed);
}

void UICanvasControllerInput::VirtualThrowJenazah(bool pressed) {
    if (CharacterInputs* inputs = characterInputs.Get()) inputs->ThrowJenazahInput(pressed);
}

void UICanvasControllerInput::AnyInteractableFound(bool isAny) {
    Show(btnInteract, isAny);
    // Finding a target doesn't bring the special button back, because only InteractableHover knows
    // whether that target offers a special action.
    if (!isAny) Show(btnInteractSpecial, false);
}

void UICanvasControllerInput::InteractableHover(engine::Ref<BaseInteractable> interactable) {
    const BaseInteractable* target = interactable.Get();
    // An empty target leaves the last text and buttons in place; clearing them is left to
    // AnyInteractableFound(false).
    if (!target) return;
    if (engine::ui::UiLabel* label = textHoverInteractName.Get()) label->text = target->GetHoveringText();
    Show(btnInteractSpecial, target->enableSpecialInteract);
    // The old special text stays in its label, unseen because the button was just hidden.
    if (!target->enableSpecialInteract) return;
    if (engine::ui::UiLabel* label = textHoverSpecialInteract.Get())
        label->text = target->GetSpecialInteractText();
}

// VirtualToggleAimInput only sends the request; this call is what changes the button.
void UICanvasControllerInput::ToggleAimMode(bool aiming) {
    Show(btnThrow, aiming);
}

}  // namespace TamrokCode::Player
