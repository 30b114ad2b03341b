/*
 * Shows what a running dialogue asks for: a line typed out over time, or a choice as buttons
 * copied from a template. Requests arrive through shared events subscribed to in OnEnable, and the
 * callbacks they carry are kept until the player answers or time runs out. A callback is moved out
 * of its member before it is called, because the call may bring the next request into this panel
 * at once. OnUpdate drives the typing and the time limit. Typing counts visible characters, not
 * bytes, so mark-up and multi-byte characters are never cut in half.
 */
#include "engine/dialogue/DialoguePanel.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ModelPicture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPointerArea.h"

namespace engine::dialogue {

namespace {

/// Mark-up that the label draws rather than shows; typing skips over it whole.
bool TagAt(const std::string& text, size_t at, size_t& end) {
    if (text[at] != '<') return false;
    // Only these openings count as mark-up; any other '<', as in "<3", is typed like an ordinary
    // character.
    static const char* const kTags[] = {"<color=", "</color>", "<icon="};
    for (const char* tag : kTags)
        if (text.compare(at, std::char_traits<char>::length(tag), tag) == 0) {
            // `end` is the position of the closing '>', so callers go on at `end + 1`. An opening
            // without a '>' is not a tag and its characters are counted as visible.
            end = text.find('>', at);
            return end != std::string::npos;
        }
    return false;
}

/// The characters that show, mark-up not counted.
size_t VisibleLength(const std::string& text) {
    // "<color=red>Hi</color>" gives 2.
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = 0;
        if (TagAt(text, at, end)) {
            at = end + 1;
            continue;
        }
        auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
        // Steps over one whole code point, so a two-byte "é" counts once. The unchecked variant
        // expects valid UTF-8.
        utf8::unchecked::next(it);
        at = static_cast<size_t>(it - text.begin());
        ++count;
    }
    return count;
}

/// The first `visible` characters with the mark-up among them.
std::string VisiblePrefix(const std::string& text, size_t visible) {
    size_t count = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = 0;
        if (TagAt(text, at, end)) {
            at = end + 1;
            continue;
        }
        // Tested after the tag check, so mark-up directly behind the last visible character still
        // comes along: 2 characters of "<color=red>Hi</color>!" give "<color=red>Hi</color>",
        // while 1 gives "<color=red>H".
        if (count == visible) break;
        auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
        utf8::unchecked::next(it);
        at = static_cast<size_t>(it - text.begin());
        ++count;
    }
    return text.substr(0, at);
}

}  // namespace

void DialoguePanel::Describe(Schema<DialoguePanel>& schema) {
    schema.Field("card", &DialoguePanel::card)
        .Field("portraitFrame", &DialoguePanel::portraitFrame)
        .Field("portrait", &DialoguePanel::portrait)
        .Field("nameLabel", &DialoguePanel::nameLabel)
        .Field("lineLabel", &DialoguePanel::lineLabel)
        .Field("continueArea", &DialoguePanel::continueArea)
        .Field("continueHint", &DialoguePanel::continueHint)
        .Field("optionsParent", &DialoguePanel::optionsParent)
        .Field("optionTemplate", &DialoguePanel::optionTemplate)
        .Field("optionTextName", &DialoguePanel::optionTextName)
        .Field("charactersPerSecond", &DialoguePanel::charactersPerSecond)
        .Field("typingSoundInterval", &DialoguePanel::typingSoundInterval)
        .Event("OnStartInitializeOptionButtons", &DialoguePanel::OnStartInitializeOptionButtons)
        .Event("OnOptionButtonSpawned", &DialoguePanel::OnOptionButtonSpawned)
        .Event("OnFinishInitializeOptionButtons", &DialoguePanel::OnFinishInitializeOptionButtons)
        .Event("OnOptionButtonsCleared", &DialoguePanel::OnOptionButtonsCleared)
        .Event("OnShown", &DialoguePanel::OnShown)
        .Event("OnHidden", &DialoguePanel::OnHidden)
        .Property("IsShowing", &DialoguePanel::IsShowing)
        .Property("IsTyping", &DialoguePanel::IsTyping)
        .Property("ShownText", &DialoguePanel::ShownText)
        .Property("LineText", &DialoguePanel::LineText)
        .Property("SpeakerName", &DialoguePanel::SpeakerName)
        .Property("OptionCount", &DialoguePanel::OptionCount)
        .Property("OptionTexts", &DialoguePanel::OptionTexts)
        .Operation("Next", &DialoguePanel::Next)
        .Operation("SelectOption", &DialoguePanel::SelectOption);
}

void DialoguePanel::OnEnable() {
    requests_ += DialogueRequests::OnSubtitlesRequest.Subscribe(
        [this](const SubtitlesRequest& request) { ShowLine(request); });
    requests_ += DialogueRequests::OnMultipleChoiceRequest.Subscribe(
        [this](const MultipleChoiceRequest& request) { ShowChoice(request); });
    requests_ += DialogueRequests::OnDialogueClosed.Subscribe([this] { Hide(); });
    if (ui::UiPointerArea* area = continueArea.Get())
        requests_ += area->OnClick.Subscribe([this](Vec2) { Next(); });
    // Switched off directly instead of through SetShowing, so enabling the panel does not raise
    // OnHidden.
    if (SceneObject* shown = card.Get()) shown->SetActive(false);
    showing_ = false;
}

// Ending the subscriptions also detaches the click on the line. The callbacks are emptied so that
// nothing can call back into a dialogue this panel no longer follows.
void DialoguePanel::OnDisable() {
    requests_.Clear();
    ClearOptions();
    continue_ = nullptr;
    select_ = nullptr;
    timeOut_ = nullptr;
}

bool DialoguePanel::IsShowing() const {
    return showing_;
}

// `typed_` keeps fractions and is cut to whole characters here: 4.9 of 5 is still typing.
bool DialoguePanel::IsTyping() const {
    return showing_ && static_cast<size_t>(typed_) < lineCharacters_;
}

std::string DialoguePanel::ShownText() const {
    return VisiblePrefix(line_, std::min(lineCharacters_, static_cast<size_t>(typed_)));
}

// A button or label that cannot be found yields an empty text instead of being skipped, which
// keeps the list in step with the option positions.
std::vector<std::string> DialoguePanel::OptionTexts() const {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& button : optionButtons_) {
        SceneObject* object = button.Get();
        SceneObject* labelObject = object ? object->Find(optionTextName) : nullptr;
        ui::UiLabel* label = labelObject ? labelObject->GetComponent<ui::UiLabel>() : nullptr;
        texts.push_back(label ? label->Text() : std::string());
    }
    return texts;
}

// The card is set even when the state stays the same, but the events mark changes only: a second
// line after the first raises no further OnShown. `showing_` changes before the event, so a
// handler asking IsShowing gets the new answer.
void DialoguePanel::SetShowing(bool showing) {
    if (SceneObject* shown = card.Get()) shown->SetActive(showing);
    if (showing == showing_) return;
    showing_ = showing;
    if (showing)
        OnShown.Raise();
    else
        OnHidden.Raise();
}

// A missing actor clears the name and hides the portrait frame, so the previous speaker does not
// stay beside someone else's line.
void DialoguePanel::ShowSpeaker(const Ref<DialogueActor>& speaker) {
    speakerActor_ = speaker;
    DialogueActor* actor = speaker.Get();
    speaker_ = actor ? actor->actorName : std::string();
    if (ui::UiLabel* label = nameLabel.Get()) label->SetText(speaker_);
    const bool hasPortrait = actor && !actor->portrait.IsEmpty();
    if (SceneObject* frame = portraitFrame.Get()) frame->SetActive(hasPortrait);
    ui::ModelPicture* picture = portrait.Get();
    if (!picture || !hasPortrait) return;
    picture->model = actor->portrait.model;
    picture->figure = actor->portrait.figure;
    picture->yaw = actor->portrait.yaw;
    picture->pitch = actor->portrait.pitch;
    picture->zoom = actor->portrait.zoom;
    picture->height = actor->portrait.height;
}

// Leftover options go first, since Next does nothing while buttons exist.
void DialoguePanel::ShowLine(const SubtitlesRequest& request) {
    ClearOptions();
    SetShowing(true);
    ShowSpeaker(request.actor);
    line_ = request.statement.text;
    lineCharacters_ = VisibleLength(line_);
    // A speed of 0 or less shows the line at once.
    typed_ = charactersPerSecond > 0 ? 0.f : static_cast<float>(lineCharacters_);
    soundedAt_ = 0;
    continue_ = request.Continue;
    if (ui::UiLabel* label = lineLabel.Get()) label->SetText(ShownText());
    // OnUpdate shows the hint only when it finishes typing, so a line that is complete from the
    // start, or empty, needs it here.
    if (SceneObject* hint = continueHint.Get()) hint->SetActive(!IsTyping());
    // ShowChoice switches the area off, so a line after a choice has to switch it back on.
    if (ui::UiPointerArea* area = continueArea.Get()) area->Object().SetActive(true);
    if (request.statement.audio)
        if (audio::SoundManager* sound = audio::SoundManager::Current())
            sound->PlayFlat(*request.statement.audio, audio::Track::Ui);
}

void DialoguePanel::ShowChoice(const MultipleChoiceRequest& request) {
    ClearOptions();
    SetShowing(true);
    // Otherwise the line said last stays above the options. It is shown whole further down, even
    // if it had not finished typing.
    if (!request.showLastStatement) line_.clear();
    if (request.actor) ShowSpeaker(request.actor);
    lineCharacters_ = VisibleLength(line_);
    typed_ = static_cast<float>(lineCharacters_);
    // The continuation belongs to the line before; a choice is answered through `select_` or
    // `timeOut_`.
    continue_ = nullptr;
    if (ui::UiLabel* label = lineLabel.Get()) label->SetText(line_);
    if (SceneObject* hint = continueHint.Get()) hint->SetActive(false);
    if (ui::UiPointerArea* area = continueArea.Get()) area->Object().SetActive(false);
    select_ = request.SelectOption;
    timeOut_ = request.TimeOut;
    // Has to follow ClearOptions, which resets the time. A value of 0 or less means no limit,
    // because OnUpdate only counts down from above 0.
    timeLeft_ = request.availableTime;
    SceneObject* source = optionTemplate.Get();
    SceneObject* parent = optionsParent.Get();
    OnStartInitializeOptionButtons.Raise();
    for (size_t i = 0; source && parent && i < request.options.size(); ++i) {
        SceneObject& copy = GetWorld().Instantiate(*source, parent);
        copy.SetName(source->Name() + std::to_string(i + 1));
        copy.SetActive(true);
        if (SceneObject* labelObject = copy.Find(optionTextName))
            if (ui::UiLabel* label = labelObject->GetComponent<ui::UiLabel>())
                label->SetText(request.options[i].statement.text);
        const int position = static_cast<int>(i);
        if (ui::UiButton* button = copy.GetComponent<ui::UiButton>())
            clicks_ += button->OnClick.Subscribe([this, position] { SelectOption(position); });
        optionButtons_.push_back(copy.Self());
        // Position and index differ when the dialogue left options out: with the second of three
        // missing, positions 0 and 1 hold indices 0 and 2. Both lists grow together, and before
        // the event, so a handler already finds the new button in OptionCount.
        optionIndices_.push_back(request.options[i].index);
        OnOptionButtonSpawned.Raise(copy.Self(), position);
    }
    OnFinishInitializeOptionButtons.Raise();
}

// One press does one thing: it completes a line still typing, and only a further press goes on.
void DialoguePanel::Next() {
    if (!showing_ || !optionButtons_.empty()) return;
    if (IsTyping()) {
        typed_ = static_cast<float>(lineCharacters_);
        if (ui::UiLabel* label = lineLabel.Get()) label->SetText(line_);
        if (SceneObject* hint = continueHint.Get()) hint->SetActive(true);
        return;
    }
    if (!continue_) return;
    // Cleared before the call because `go` may lead straight to ShowLine, which stores the next
    // continuation; clearing afterwards would wipe that one.
    std::function<void()> go = std::move(continue_);
    continue_ = nullptr;
    go();
}

void DialoguePanel::SelectOption(int position) {
    if (position < 0 || position >= static_cast<int>(optionButtons_.size()) || !select_) return;
    // Read before ClearOptions empties the list.
    const int index = optionIndices_[static_cast<size_t>(position)];
    std::function<void(int)> select = std::move(select_);
    select_ = nullptr;
    // A choice is answered once, by selection or by time-out, so choosing drops the time-out too.
    timeOut_ = nullptr;
    ClearOptions();
    select(index);
}

void DialoguePanel::ClearOptions() {
    clicks_.Clear();
    timeLeft_ = 0;
    // Without buttons there is nothing to announce, so OnOptionButtonsCleared is raised once per
    // set of buttons even though several paths call this.
    if (optionButtons_.empty()) return;
    for (const Ref<SceneObject>& button : optionButtons_)
        if (SceneObject* object = button.Get()) {
            object->SetActive(false);
            object->Destroy();
        }
    // Emptied before the event, so a handler sees an OptionCount of 0.
    optionButtons_.clear();
    optionIndices_.clear();
    OnOptionButtonsCleared.Raise();
}

// Line and callbacks are reset before SetShowing, so OnHidden handlers find the panel already
// empty.
void DialoguePanel::Hide() {
    ClearOptions();
    continue_ = nullptr;
    select_ = nullptr;
    timeOut_ = nullptr;
    line_.clear();
    lineCharacters_ = 0;
    typed_ = 0;
    SetShowing(false);
}

void DialoguePanel::TypeSound() {
    DialogueActor* actor = speakerActor_.Get();
    audio::SoundManager* sound = audio::SoundManager::Current();
    // An actor without typing sounds types silently; the random pick below needs a list that is
    // not empty.
    if (!actor || !sound || actor->typingSounds.empty()) return;
    const auto& pick = actor->typingSounds[static_cast<size_t>(
        GetRandom().Range(0, static_cast<int>(actor->typingSounds.size())))];
    if (pick) sound->PlayFlat(*pick, audio::Track::Ui);
}

void DialoguePanel::OnUpdate(float dt) {
    if (!showing_) return;
    if (timeLeft_ > 0 && !optionButtons_.empty()) {
        timeLeft_ -= dt;
        if (timeLeft_ <= 0 && timeOut_) {
            // Moved out first, as in Next. The return matters as well: the callback may have
            // started another line or hidden the panel, and this frame's typing must not run on
            // that new state.
            std::function<void()> timeOut = std::move(timeOut_);
            timeOut_ = nullptr;
            timeOut();
            return;
        }
    }
    if (!IsTyping()) return;
    // Fractions carry over between frames: at 45 characters per second a frame of 0.1 s adds 4.5,
    // which shows 4 characters, and the next such frame brings it to 9.
    typed_ = std::min(static_cast<float>(lineCharacters_), typed_ + dt * charactersPerSecond);
    const size_t shown = static_cast<size_t>(typed_);
    if (ui::UiLabel* label = lineLabel.Get()) label->SetText(ShownText());
    // At most one sound a frame, however many characters appeared. With an interval of 2, going
    // from 0 to 5 characters sounds once and the next sound is due at 7.
    if (typingSoundInterval > 0 && shown >= soundedAt_ + static_cast<size_t>(typingSoundInterval)) {
        soundedAt_ = shown;
        TypeSound();
    }
    // Typing was still going at the check above, so this is the frame in which the line became
    // complete.
    if (!IsTyping())
        if (SceneObject* hint = continueHint.Get()) hint->SetActive(true);
}

}  // namespace engine::dialogue
