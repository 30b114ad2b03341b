/*
 * Plays the part of the dialogue panel: it records each requested line or choice and keeps the
 * callback that answers it, so the dialogue stands still until the test calls Read() or Choose().
 * A test loads a tree from JSON with Tree(), runs it with Start(), and then compares the recorded
 * lines, options and results. TreeMistakes() works apart from the fixture and turns a refused load
 * into text.
 */
#pragma once
// A world with one talking character and a stand-in for the dialogue panel that records what it is
// asked to show and answers when the test says so.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/dialogue/DialogueTreeController.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace dialoguetest {

class DialogueTest : public testing::Test {
protected:
    DialogueTest() {
        engine::Assets::Get().Clear();
        speaker = &world.CreateObject("Keeper");
        actor = &speaker->AddComponent<engine::dialogue::DialogueActor>();
        actor->actorName = "Pak Darmo";
        controller = &speaker->AddComponent<engine::dialogue::DialogueTreeController>();
        using engine::dialogue::DialogueRequests;
        // Lines pile up over the whole test, while the callback kept is the one of the latest
        // line.
        subscriptions += DialogueRequests::OnSubtitlesRequest.Subscribe(
            [this](const engine::dialogue::SubtitlesRequest& request) {
                lines.push_back(request.statement.text);
                next = request.Continue;
            });
        subscriptions += DialogueRequests::OnMultipleChoiceRequest.Subscribe(
            [this](const engine::dialogue::MultipleChoiceRequest& request) {
                // Unlike the lines, the options are replaced, so the list shows the latest choice
                // alone.
                options.clear();
                for (const auto& option : request.options) options.push_back(option.statement.text);
                choice = request;
            });
        // The event is static and hears every controller, so dialogues run by a second controller
        // are recorded here too.
        subscriptions += engine::dialogue::DialogueTreeController::OnAnyDialogueFinished.Subscribe(
            [this](engine::dialogue::DialogueTreeController&, bool success) { finished.push_back(success); });
    }
    ~DialogueTest() override { engine::Assets::Get().Clear(); }

    const engine::dialogue::DialogueTree& Tree(const std::string& json,
                                               const std::string& path = "data/dialogue/test") {
        return dynamic_cast<const engine::dialogue::DialogueTree&>(
            engine::Assets::Get().Add(path, engine::Json::parse(json), "DialogueTree"));
    }
    void Start(const engine::dialogue::DialogueTree& tree) {
        controller->SetGraph(&tree);
        controller->StartDialogue();
    }
    /// The player has read the line on show.
    void Read() {
        // A failed ASSERT leaves this helper but not the calling test, which runs on.
        ASSERT_TRUE(next) << "no line is waiting";
        // Emptied before the call, because answering can show the next line at once and store a
        // new callback; clearing afterwards would throw that one away.
        auto go = std::move(next);
        next = nullptr;
        go();
    }
    void Choose(int index) {
        ASSERT_TRUE(choice.SelectOption) << "no choice is offered";
        auto select = choice.SelectOption;
        // Cleared before selecting for the same reason: the answer may lead straight to another
        // choice.
        choice = {};
        select(index);
    }

    engine::World world;
    engine::SceneObject* speaker = nullptr;
    engine::dialogue::DialogueActor* actor = nullptr;
    engine::dialogue::DialogueTreeController* controller = nullptr;
    std::vector<std::string> lines;
    std::vector<std::string> options;
    std::vector<bool> finished;
    std::function<void()> next;
    engine::dialogue::MultipleChoiceRequest choice;
    // Declared last and so destroyed first, which ends the handlers before the members they write
    // to are gone.
    engine::Subscriptions subscriptions;
};

/// The ContentError a tree's JSON raises, joined; empty when it loads.
inline std::string TreeMistakes(const std::string& json, const std::string& type = "DialogueTree") {
    try {
        // The fixed path appears in the messages, and tests look for it. Just ContentError is
        // caught; other exceptions reach the test.
        engine::Assets::Get().Add("data/dialogue/broken", engine::Json::parse(json), type);
    } catch (const engine::ContentError& e) {
        std::string all;
        for (const std::string& m : e.Mistakes()) all += m + "\n";
        return all;
    }
    return {};
}

}  // namespace dialoguetest
