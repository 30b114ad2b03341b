/*
 * Routes dialogue input while enabled: a next-line press raises OnNextDialogue, and a chosen
 * number presses an option button. The button list is rebuilt for each choice, cleared by
 * OnStartInitializeOptionButtons and then filled by OptionButtonSpawned, whose call order decides
 * which key reaches which button. Indices count from 0 in here, while keys and labels count from
 * 1.
 */
#include "player/InputDialogueListener.h"

#include "engine/core/Log.h"
#include "engine/dialogue/DialoguePanel.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/CharacterInputs.h"
#include "player/InputButtonOverride.h"

namespace TamrokCode::Player {

void InputDialogueListener::Describe(engine::Schema<InputDialogueListener>& schema) {
    using Self = InputDialogueListener;
    schema.Field("playerManager", &Self::playerManager)
        .Field("dialogUI", &Self::dialogUI)
        .Event("OnNextDialogue", &Self::OnNextDialogue)
        .Property("IsFirstOptionReady", &Self::IsFirstOptionReady)
        .Operation("OnStartInitializeOptionButtons", &Self::OnStartInitializeOptionButtons)
        .Operation("OptionButtonSpawned", &Self::OptionButtonSpawned)
        .Operation("OnFinishInitializeOptionButtons", &Self::OnFinishInitializeOptionButtons)
        .Operation("SelectInputedButton", &Self::SelectInputedButton);
}

void InputDialogueListener::OnEnable() {
    if (!playerManager) playerManager = PlayerManager::instance();
    PlayerManager* hub = playerManager.Get();
    CharacterInputs* inputs = hub ? hub->playerInput.Get() : nullptr;
    // The hub's playerInput field wins, with a component on the hub's object as the fallback. With
    // neither, nothing is subscribed until the next enable.
    if (!inputs && hub) inputs = hub->GetComponent<CharacterInputs>();
    if (!inputs) return;
    // Both subscriptions go into inputs_ so OnDisable can drop them together; otherwise each
    // re-enable would add another pair and one press would act twice.
    inputs_ += inputs->OnNextDialogueInput.Subscribe([this](bool pressed) {
        if (pressed) OnNextDialogue.Raise();
    });
    // Option 1 becomes index 0; an option of 0 would become -1, which IsOptionButtonReady refuses.
    inputs_ +=
        inputs->OnDialogueOptionSelected.Subscribe([this](int option) { SelectInputedButton(option - 1); });
}

void InputDialogueListener::OnDisable() {
    inputs_.Clear();
}

void InputDialogueListener::OnStartInitializeOptionButtons() {
    optionButtons.clear();
}

void InputDialogueListener::OptionButtonSpawned(engine::Ref<engine::SceneObject> button, int optionIndex) {
    engine::SceneObject* object = button.Get();
    InputButtonOverride* key = object ? object->GetComponent<InputButtonOverride>() : nullptr;
    if (key) key->SetInputKeyboard(optionIndex + 1);
    // An empty entry is stored too, so later buttons keep their places: if the second of three has
    // no InputButtonOverride, key 3 still reaches index 2.
    optionButtons.push_back(key);
}

void InputDialogueListener::OnFinishInitializeOptionButtons() {}

bool InputDialogueListener::IsOptionButtonReady(int index) const {
    if (index < 0 || index >= static_cast<int>(optionButtons.size())) return false;
    InputButtonOverride* key = optionButtons[static_cast<size_t>(index)].Get();
    if (!key) {
        engine::log::Warn("{}: option button {} is gone", DebugName(), index + 1);
        return false;
    }
    return key->Object().ActiveInHierarchy();
}

bool InputDialogueListener::IsFirstOptionReady() const {
    return IsOptionButtonReady(0);
}

void InputDialogueListener::SelectInputedButton(int index) {
    if (optionButtons.empty() || !IsOptionButtonReady(index)) return;
    optionButtons[static_cast<size_t>(index)]->RunButtonClick();
}

}  // namespace TamrokCode::Player
