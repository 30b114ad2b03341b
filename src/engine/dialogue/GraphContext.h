#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/dialogue/Statement.h"
#include "engine/scene/Ref.h"

namespace engine {
class Component;
class SceneObject;
class Random;
}  // namespace engine

namespace engine::dialogue {

class Blackboard;
class DialogueActor;
class DialogueTreeController;

/// A line to show as said by `actor`; the panel calls `Continue` once the player has read it.
struct SubtitlesRequest {
    Ref<DialogueActor> actor;
    Statement statement;
    std::function<void()> Continue;
};

/// One option of a choice: the line and the index the graph knows it by.
struct DialogueOption {
    Statement statement;
    int index = 0;
};

/// Options to offer; the panel calls `SelectOption` with the chosen option's index (an index not
/// offered does nothing), or, when `availableTime` (seconds, 0: no limit) runs out, `TimeOut`.
struct MultipleChoiceRequest {
    Ref<DialogueActor> actor;
    std::vector<DialogueOption> options;
    float availableTime = 0;
    /// Keep the line said before the choice on screen above the options.
    bool showLastStatement = true;
    std::function<void(int)> SelectOption;
    std::function<void()> TimeOut;
};

/// Where the dialogue panel hears what to show. Without a listener, lines continue at once and
/// choices end their dialogue.
struct DialogueRequests {
    static inline Event<const SubtitlesRequest&> OnSubtitlesRequest;
    static inline Event<const MultipleChoiceRequest&> OnMultipleChoiceRequest;
    /// The dialogue that asked for the lines on show stopped: the panel hides them.
    static inline Event<> OnDialogueClosed;
};

/// What a running graph offers the nodes and tasks it runs: the owner, its blackboard and actors,
/// the random source and the dialogue panel. Callbacks made with `Guard` are dropped once the graph
/// has stopped or moved on to another node, so a late answer never acts on a finished dialogue.
class GraphContext {
public:
    virtual ~GraphContext() = default;

    /// The object whose graph runs.
    virtual SceneObject* Agent() const = 0;
    /// The component whose timers the graph's waits use.
    virtual Component& Runner() const = 0;
    /// The owner's blackboard; every running graph has one.
    virtual Blackboard& GetBlackboard() const = 0;
    /// The participant of that name, or the owner's actor for an empty name; nullptr when none.
    virtual DialogueActor* ActorNamed(std::string_view name) const = 0;
    Random& GetRandom() const;

    /// Shows `statement` as said by `actor`; `done` runs once it has been read.
    virtual void RequestSubtitles(DialogueActor* actor, Statement statement, std::function<void()> done);

    /// True while the graph is still at the step it is at now; false once it stopped or moved on.
    virtual std::function<bool()> StillHere() const = 0;
    /// `callback` to run later: it does nothing once the graph has stopped or left the current step.
    template <typename... A, typename F>
    std::function<void(A...)> Guard(F callback) const {
        return [here = StillHere(), callback = std::move(callback)](A... args) {
            if (here()) callback(args...);
        };
    }
};

}  // namespace engine::dialogue
