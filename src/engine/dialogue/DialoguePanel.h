#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::ui {
class ModelPicture;
class UiLabel;
class UiPointerArea;
}  // namespace engine::ui

namespace engine::dialogue {

/// The dialogue's interface: the speaker's portrait and name, the line typed out with the speaker's
/// typing sounds, and at a choice one button per option, made from a template. A press of the line
/// (or `Next`) first finishes the typing, then goes on. Option buttons are announced as they are made
/// and once they are gone, so that the game can give each its key and no key outlives its button.
class DialoguePanel : public Component {
public:
    static void Describe(Schema<DialoguePanel>& schema);
    void OnEnable() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;

    /// Shows the whole line when it is still typing; else goes on to what follows it. Nothing while
    /// options are shown.
    void Next();
    /// Chooses the option shown at `position` (0 first); nothing when there is no such option.
    void SelectOption(int position);

    bool IsShowing() const;
    bool IsTyping() const;
    /// The line as far as it has typed.
    std::string ShownText() const;
    const std::string& LineText() const { return line_; }
    const std::string& SpeakerName() const { return speaker_; }
    int OptionCount() const { return static_cast<int>(optionButtons_.size()); }
    /// The texts of the options shown, in order.
    std::vector<std::string> OptionTexts() const;

    /// Shown while a line or a choice is up.
    Ref<SceneObject> card;
    Ref<SceneObject> portraitFrame;
    Ref<ui::ModelPicture> portrait;
    Ref<ui::UiLabel> nameLabel;
    Ref<ui::UiLabel> lineLabel;
    /// Covers the line; a click on it is Next.
    Ref<ui::UiPointerArea> continueArea;
    /// Shown when a line has typed out and waits to go on.
    Ref<SceneObject> continueHint;
    Ref<SceneObject> optionsParent;
    /// An inactive option button; each option is a copy under `optionsParent`.
    Ref<SceneObject> optionTemplate;
    /// The name of the label in an option button that shows the option's line.
    std::string optionTextName = "Text";
    float charactersPerSecond = 45;
    /// A typing sound every so many characters typed.
    int typingSoundInterval = 2;

    EventSlot<> OnStartInitializeOptionButtons;
    EventSlot<Ref<SceneObject>, int> OnOptionButtonSpawned;
    EventSlot<> OnFinishInitializeOptionButtons;
    /// The option buttons of a choice are gone: the choice was made, timed out or the dialogue ended.
    EventSlot<> OnOptionButtonsCleared;
    EventSlot<> OnShown;
    EventSlot<> OnHidden;

private:
    void ShowLine(const SubtitlesRequest& request);
    void ShowChoice(const MultipleChoiceRequest& request);
    void ShowSpeaker(const Ref<DialogueActor>& speaker);
    void ClearOptions();
    void Hide();
    void SetShowing(bool showing);
    void TypeSound();

    Subscriptions requests_;
    Subscriptions clicks_;
    std::string line_;
    std::string speaker_;
    size_t lineCharacters_ = 0;
    float typed_ = 0;
    size_t soundedAt_ = 0;
    Ref<DialogueActor> speakerActor_;
    std::function<void()> continue_;
    std::vector<Ref<SceneObject>> optionButtons_;
    std::vector<int> optionIndices_;
    std::function<void(int)> select_;
    std::function<void()> timeOut_;
    float timeLeft_ = 0;
    bool showing_ = false;
};

}  // namespace engine::dialogue
