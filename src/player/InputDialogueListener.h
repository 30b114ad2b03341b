#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::dialogue {
class DialoguePanel;
}

namespace TamrokCode::Player {

class PlayerManager;
class InputButtonOverride;

/// Lets the keys answer the dialogue panel it sits on: the next-line key raises OnNextDialogue (bound
/// to the panel's next line) and the number keys 1 to 5 press the option buttons in the order the
/// panel made them.
class InputDialogueListener : public engine::Component {
public:
    static void Describe(engine::Schema<InputDialogueListener>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// A new choice: forgets the buttons of the last one.
    void OnStartInitializeOptionButtons();
    /// The button made for option `optionIndex` (0 first): its label shows `optionIndex` + 1.
    void OptionButtonSpawned(engine::Ref<engine::SceneObject> button, int optionIndex);
    void OnFinishInitializeOptionButtons();
    /// Whether button `index` exists and is active in the scene.
    bool IsOptionButtonReady(int index) const;
    bool IsFirstOptionReady() const;
    /// Presses button `index` when it is ready.
    void SelectInputedButton(int index);

    engine::Ref<PlayerManager> playerManager;
    engine::Ref<engine::dialogue::DialoguePanel> dialogUI;
    std::vector<engine::Ref<InputButtonOverride>> optionButtons;
    engine::EventSlot<> OnNextDialogue;

private:
    engine::Subscriptions inputs_;
};

}  // namespace TamrokCode::Player
