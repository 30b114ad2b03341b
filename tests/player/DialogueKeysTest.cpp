// The dialogue panel answered by keys: the next-line key and the number keys against the option
// buttons the panel makes, in the order it made them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialogue/DialogueFixture.h"
#include "engine/dialogue/DialoguePanel.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/CharacterInputs.h"
#include "player/InputButtonOverride.h"
#include "player/InputDialogueListener.h"

namespace {

using namespace TamrokCode::Player;
using engine::dialogue::DialoguePanel;

// Drives a dialogue tree through key input and checks which line and options the panel shows. A
// key goes from the input receiver to the listener, which asks the panel for the next line or
// presses one of its registered buttons. The panel in turn tells the listener when it starts,
// spawns and clears option buttons, so the listener's list follows what is on screen. The fixture
// makes these connections itself, and its tree has one statement, one three-way choice and a
// closing statement per choice, whose text gives away which option was taken.
constexpr const char* kQuestion = R"({"nodes": [
  {"StatementNode": {"id": "hello", "statement": {"text": "Which grave?"}, "next": ["ask"]}},
  {"MultipleChoiceNode": {"id": "ask", "next": ["one", "two", "three"], "availableChoices": [
    {"statement": {"text": "The first"}}, {"statement": {"text": "The second"}}, {"statement": {"text": "The third"}}]}},
  {"StatementNode": {"id": "one", "statement": {"text": "1"}}},
  {"StatementNode": {"id": "two", "statement": {"text": "2"}}},
  {"StatementNode": {"id": "three", "statement": {"text": "3"}}}]})";

/// A real panel with an option template, the key listener on it, and the player's input receiver.
class DialogueKeys : public dialoguetest::DialogueTest {
protected:
    DialogueKeys() {
        // Whatever the base fixture subscribed in its own constructor is dropped, leaving just the
        // connections made below.
        subscriptions.Clear();
        engine::LoadContext palette("content/palette.json");
        engine::SetPalette(engine::ReadContentJson(FRANGIPANI_SOURCE_CONTENT "/palette.json"), palette);
        engine::Assets::Get().Add(
            "ui/theme", engine::ReadContentJson(FRANGIPANI_SOURCE_CONTENT "/ui/theme.json"), "Theme");
        auto& player = world.CreateObject("Player");
        player.AddComponent<PlayerManager>();
        inputs = &player.AddComponent<CharacterInputs>();

        auto& root = world.CreateObject("Dialogue");
        auto& card = world.CreateObject("Card", &root);
        line = &world.CreateObject("Line", &card).AddComponent<engine::ui::UiLabel>();
        auto& optionsParent = world.CreateObject("Options", &card);
        auto& option = world.CreateObject("Option", &optionsParent);
        option.AddComponent<engine::ui::UiButton>();
        auto& key = option.AddComponent<InputButtonOverride>();
        world.CreateObject("Text", &option).AddComponent<engine::ui::UiLabel>();
        key.textInput = &world.CreateObject("Key", &option).AddComponent<engine::ui::UiLabel>();
        // The template is hidden because it is a pattern and not a choice: the three-way question
        // must count three options, not four.
        option.SetActive(false);

        panel = &root.AddComponent<DialoguePanel>();
        panel->card = card.Self();
        panel->lineLabel = line;
        panel->optionsParent = optionsParent.Self();
        panel->optionTemplate = option.Self();
        listener = &root.AddComponent<InputDialogueListener>();
        // The listener has to empty its list before the first button arrives, otherwise the
        // numbering would go on from the previous choice.
        subscriptions += panel->OnStartInitializeOptionButtons.Subscribe(
            [this] { listener->OnStartInitializeOptionButtons(); });
        subscriptions += panel->OnOptionButtonSpawned.Subscribe(
            [this](engine::Ref<engine::SceneObject> button, int index) {
                listener->OptionButtonSpawned(button, index);
            });
        // Clearing uses the same handler as starting, since both must leave the listener without
        // buttons.
        subscriptions +=
            panel->OnOptionButtonsCleared.Subscribe([this] { listener->OnStartInitializeOptionButtons(); });
        subscriptions += listener->OnNextDialogue.Subscribe([this] { panel->Next(); });
        world.Frame(0.1f);
    }
    // Reads the listener's list instead of the panel's, so it checks both the order of
    // registration and the number written on each button.
    std::vector<std::string> KeyLabels() const {
        std::vector<std::string> labels;
        for (const auto& button : listener->optionButtons) labels.push_back(button->textInput->Text());
        return labels;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(0.1f);
    }

    CharacterInputs* inputs = nullptr;
    DialoguePanel* panel = nullptr;
    InputDialogueListener* listener = nullptr;
    engine::ui::UiLabel* line = nullptr;
};

TEST_F(DialogueKeys, TheNextKeyFirstFinishesTheLineThenGoesOnAndItsReleaseDoesNothing) {
    // One character per 0.1 s frame: five frames type exactly "Which", leaving the line unfinished
    // for the key to complete.
    panel->charactersPerSecond = 10;
    Start(Tree(kQuestion));
    Frames(5);
    EXPECT_TRUE(panel->IsTyping());
    EXPECT_EQ(line->Text(), "Which");
    inputs->OnNextDialogue(true);
    EXPECT_EQ(line->Text(), "Which grave?");
    inputs->OnNextDialogue(false);
    EXPECT_EQ(panel->OptionCount(), 0) << "the release went on";
    // The line is complete by now, so this second press moves on to the choice.
    inputs->OnNextDialogue(true);
    EXPECT_EQ(panel->OptionTexts(), (std::vector<std::string>{"The first", "The second", "The third"}));
    EXPECT_EQ(KeyLabels(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(DialogueKeys, ANumberKeyPressesItsOptionAndAKeyWithoutAShownOptionDoesNothing) {
    // Zero shows the line whole at once, so a single Next reaches the options.
    panel->charactersPerSecond = 0;
    Start(Tree(kQuestion));
    panel->Next();
    ASSERT_EQ(panel->OptionCount(), 3);
    // Keys count from 1 while the list counts from 0: key 4 would be index 3, one past the last
    // button.
    inputs->OnDialogueOption(4, true);
    EXPECT_EQ(panel->OptionCount(), 3);
    listener->optionButtons[1]->Object().SetActive(false);
    inputs->OnDialogueOption(2, true);
    EXPECT_EQ(panel->OptionCount(), 3) << "a hidden option was pressed";
    // Key 3 presses index 2, which leads to the node "three" with the text "3".
    inputs->OnDialogueOption(3, true);
    EXPECT_EQ(panel->OptionCount(), 0);
    EXPECT_EQ(panel->LineText(), "3");
    // A number key during the line after the choice finds no buttons left and leaves the line up.
    Frames(1);
    EXPECT_TRUE(listener->optionButtons.empty());
    inputs->OnDialogueOption(1, true);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->LineText(), "3");
    panel->Next();
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_FALSE(controller->IsRunning());
}

TEST_F(DialogueKeys, ANewChoiceNumbersItsButtonsAfresh) {
    panel->charactersPerSecond = 0;
    const auto& tree = Tree(kQuestion);
    Start(tree);
    panel->Next();
    // Stops while the options are still up, so the second start meets buttons left from the first.
    controller->StopDialogue();
    EXPECT_FALSE(panel->IsShowing());
    Start(tree);
    panel->Next();
    EXPECT_EQ(KeyLabels(), (std::vector<std::string>{"1", "2", "3"}));
    Frames(1);
    // The index here starts at 0: 2 is the third button, and 3 would exist if old buttons were
    // still listed.
    EXPECT_TRUE(listener->IsOptionButtonReady(2));
    EXPECT_FALSE(listener->IsOptionButtonReady(3));
}

}  // namespace
