#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::dialogue {

class Blackboard;
class DialogueActor;
class DialogueNode;
class DialogueTree;
class DialogueTreeController;

/// A participant of a conversation other than the owner, by the name nodes use in `actor`.
struct DialogueParticipant {
    static void Describe(Schema<DialogueParticipant>& schema);

    std::string name;
    Ref<DialogueActor> actor;
};

/// One run of a dialogue tree: where it is and what its nodes may ask for. A node's callbacks go
/// through Guard, so they act only while the run is still at that node.
class DialogueRun : public GraphContext, public std::enable_shared_from_this<DialogueRun> {
public:
    DialogueRun(DialogueTreeController& controller, const DialogueTree& tree);

    const DialogueTree& Tree() const { return *tree_; }
    DialogueTreeController& Controller() const;
    /// The node being run; nullptr before the first and after the last.
    const DialogueNode* Current() const { return current_; }
    bool Running() const { return running_; }

    /// The actor who says `node`'s lines: the participant it names, else the owner's actor.
    DialogueActor* FinalActor(const DialogueNode& node) const;
    /// Goes on at output `index` of the current node; finishes with success where it leads nowhere.
    void Continue(int index = 0);
    /// Ends the dialogue now.
    void Stop(bool success);
    /// Logs `error` against the current node and ends the dialogue with failure.
    void Fail(const std::string& error);
    /// Offers `options`; `select` runs with the chosen option's index, and an index not among them is
    /// ignored. Without a listener, or when the time runs out, the dialogue ends with failure.
    void RequestMultipleChoice(DialogueActor* actor, std::vector<DialogueOption> options, float availableTime,
                               bool showLastStatement, std::function<void(int)> select);

    /// Runs `node` next; a node entered from inside another's run waits until that returns.
    void Enter(const DialogueNode* node);

    SceneObject* Agent() const override;
    Component& Runner() const override;
    Blackboard& GetBlackboard() const override;
    DialogueActor* ActorNamed(std::string_view name) const override;
    std::function<bool()> StillHere() const override;

private:
    Ref<DialogueTreeController> controller_;
    const DialogueTree* tree_;
    const DialogueNode* current_ = nullptr;
    const DialogueNode* pending_ = nullptr;
    bool running_ = true;
    /// Counts the nodes entered; a guarded callback made at another step does nothing.
    int step_ = 0;
    int depth_ = 0;
};

/// Runs a dialogue tree for its object: the lines go to the dialogue panel, the blackboard on the same
/// object holds the tree's variables. One dialogue runs at a time: starting one stops any other.
class DialogueTreeController : public Component {
public:
    static void Describe(Schema<DialogueTreeController>& schema);
    void OnCreate() override;
    void OnDisable() override;

    /// Any controller's dialogue started.
    static inline Event<DialogueTreeController&> OnAnyDialogueStarted;
    /// Any controller's dialogue finished, with whether it succeeded.
    static inline Event<DialogueTreeController&, bool> OnAnyDialogueFinished;
    /// The controller whose dialogue runs now, or absent.
    static Ref<DialogueTreeController> Running();

    /// Starts `graph` at its start node; one already running starts over.
    void StartDialogue();
    /// The same, with `onFinish` called once with whether the dialogue succeeded.
    void StartDialogue(std::function<void(bool)> onFinish);
    /// Ends the running dialogue with success; nothing when none runs.
    void StopDialogue();
    void StopDialogue(bool success);
    /// The tree the next StartDialogue runs.
    void SetGraph(const DialogueTree* tree);
    bool IsRunning() const { return run_ && run_->Running(); }
    /// The id of the node being run; empty when no dialogue runs.
    std::string CurrentNodeId() const;

    AssetRef<DialogueTree> graph;
    /// The owner's blackboard and actor; found on this object when it is created (a blackboard is
    /// added when there is none).
    Ref<Blackboard> blackboard;
    Ref<DialogueActor> actor;
    std::vector<DialogueParticipant> participants;
    EventSlot<> OnDialogueStarted;
    EventSlot<bool> OnDialogueFinished;

private:
    friend class DialogueRun;
    void Finished(bool success);

    std::shared_ptr<DialogueRun> run_;
    std::function<void(bool)> onFinish_;
};

}  // namespace engine::dialogue
