/*
 * Drives a dialogue tree node by node and reports its start and end. StartDialogue creates a run,
 * records the controller in a shared slot, raises the start events and enters the start node.
 * Nodes then call Continue or Stop, and Stop leads back to Finished, which empties the slot and
 * raises the finish events. Listeners may start or stop dialogues from inside these calls, so run
 * state is updated before events are raised.
 */
#include "engine/dialogue/DialogueTreeController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::dialogue {

namespace {
/// Steps one run may take without waiting for the player before it counts as looping.
constexpr int kMaxStepsWithoutWaiting = 1000;

// The world is only compared with the current one, so an entry left from another world counts as
// no running dialogue.
struct RunningDialogue {
    const World* world = nullptr;
    Ref<DialogueTreeController> controller;
};
RunningDialogue& RunningNow() {
    static RunningDialogue running;
    return running;
}
}  // namespace

void DialogueParticipant::Describe(Schema<DialogueParticipant>& schema) {
    schema.Field("name", &DialogueParticipant::name).Field("actor", &DialogueParticipant::actor);
}

DialogueRun::DialogueRun(DialogueTreeController& controller, const DialogueTree& tree)
    : controller_(&controller), tree_(&tree) {}

DialogueTreeController& DialogueRun::Controller() const {
    return *controller_;
}

SceneObject* DialogueRun::Agent() const {
    DialogueTreeController* controller = controller_.Get();
    return controller ? &controller->Object() : nullptr;
}

Component& DialogueRun::Runner() const {
    return *controller_;
}

Blackboard& DialogueRun::GetBlackboard() const {
    return *controller_->blackboard;
}

// The first participant of that name decides, even when its actor is absent, so a listed name can
// still give null.
DialogueActor* DialogueRun::ActorNamed(std::string_view name) const {
    DialogueTreeController& controller = *controller_;
    if (name.empty()) return controller.actor.Get();
    for (const DialogueParticipant& participant : controller.participants)
        if (participant.name == name) return participant.actor.Get();
    return nullptr;
}

DialogueActor* DialogueRun::FinalActor(const DialogueNode& node) const {
    if (DialogueActor* named = ActorNamed(node.actor)) return named;
    if (!node.actor.empty())
        log::Warn("dialogue {}: node \"{}\" names the actor \"{}\", who is not in this conversation",
                  tree_->Path(), node.id, node.actor);
    return ActorNamed("");
}

// Holds the run weakly, so a callback kept by a panel neither keeps an old run alive nor touches a
// destroyed one. The step is copied now: a callback made at step 3 does nothing once Enter raises
// step_ to 4.
std::function<bool()> DialogueRun::StillHere() const {
    return [weak = std::weak_ptr<const DialogueRun>(shared_from_this()), step = step_] {
        auto self = weak.lock();
        return self && self->running_ && self->step_ == step;
    };
}

// Turns nested entries into a loop: a node that continues from inside its own OnExecute only sets
// pending_, and the outermost call picks it up, so long chains of nodes don't deepen the stack. A
// null node finishes with success.
void DialogueRun::Enter(const DialogueNode* node) {
    if (!running_) return;
    if (!node) return Stop(true);
    pending_ = node;
    if (depth_ > 0) return;
    // A node may restart the dialogue, which replaces the controller's run_; this reference keeps
    // the run alive until the loop ends.
    auto keep = shared_from_this();
    int steps = 0;
    while (pending_ && running_) {
        // The count belongs to one outermost call, so resuming from a later callback starts again
        // at zero. The 1001st entry in one call fails before its node executes.
        if (++steps > kMaxStepsWithoutWaiting) {
            pending_ = nullptr;
            return Fail("the dialogue goes round without waiting for the player");
        }
        current_ = pending_;
        pending_ = nullptr;
        ++step_;
        ++depth_;
        current_->OnExecute(*this);
        --depth_;
    }
}

// An index beyond the list counts like an empty id: with one entry in next, Continue(1) finishes
// with success. A non-empty id the tree lacks is a failure.
void DialogueRun::Continue(int index) {
    if (!running_ || !current_) return;
    const std::vector<std::string>& next = current_->next;
    const std::string id = index >= 0 && index < static_cast<int>(next.size()) ? next[index] : std::string();
    if (id.empty()) return Stop(true);
    const DialogueNode* node = tree_->Find(id);
    if (!node) return Fail("no node \"" + id + "\"");
    Enter(node);
}

void DialogueRun::Stop(bool success) {
    if (!running_) return;
    auto keep = shared_from_this();
    // Cleared before Finished raises its events, so a listener that stops the run again returns at
    // the first check and the finish is reported once.
    running_ = false;
    pending_ = nullptr;
    if (DialogueTreeController* controller = controller_.Get()) controller->Finished(success);
}

void DialogueRun::Fail(const std::string& error) {
    log::Error("dialogue {} at node \"{}\": {}", tree_->Path(), current_ ? current_->id : std::string(),
               error);
    Stop(false);
}

void DialogueRun::RequestMultipleChoice(DialogueActor* actor, std::vector<DialogueOption> options,
                                        float availableTime, bool showLastStatement,
                                        std::function<void(int)> select) {
    if (!DialogueRequests::OnMultipleChoiceRequest.HasSubscribers())
        return Fail("nothing shows the choice (no dialogue panel in the scene)");
    MultipleChoiceRequest request;
    if (actor) request.actor = actor;
    // Collected before options is moved away. These are the graph's own indices, not positions in
    // the list: with 0 and 2 offered, 1 is ignored.
    std::vector<int> offered;
    for (const DialogueOption& option : options) offered.push_back(option.index);
    request.options = std::move(options);
    request.availableTime = availableTime;
    request.showLastStatement = showLastStatement;
    // An option left out (its condition failed) or never there leads nowhere: the choice still waits.
    request.SelectOption = Guard<int>([offered = std::move(offered), select = std::move(select)](int index) {
        if (std::find(offered.begin(), offered.end(), index) != offered.end()) select(index);
    });
    request.TimeOut = Guard([this] { Stop(false); });
    DialogueRequests::OnMultipleChoiceRequest.Raise(request);
}

void DialogueTreeController::Describe(Schema<DialogueTreeController>& schema) {
    schema.Field("graph", &DialogueTreeController::graph)
        .Field("blackboard", &DialogueTreeController::blackboard)
        .Field("actor", &DialogueTreeController::actor)
        .Field("participants", &DialogueTreeController::participants)
        .Event("OnDialogueStarted", &DialogueTreeController::OnDialogueStarted)
        .Event("OnDialogueFinished", &DialogueTreeController::OnDialogueFinished)
        .Property("IsRunning", &DialogueTreeController::IsRunning)
        .Property("CurrentNodeId", &DialogueTreeController::CurrentNodeId)
        .Operation("StartDialogue",
                   static_cast<void (DialogueTreeController::*)()>(&DialogueTreeController::StartDialogue))
        .Operation("StopDialogue",
                   static_cast<void (DialogueTreeController::*)()>(&DialogueTreeController::StopDialogue));
}

Ref<DialogueTreeController> DialogueTreeController::Running() {
    const RunningDialogue& running = RunningNow();
    if (!World::HasCurrent() || running.world != &World::Current()) return {};
    DialogueTreeController* controller = running.controller.Get();
    return controller && controller->IsRunning() ? running.controller : Ref<DialogueTreeController>();
}

void DialogueTreeController::OnCreate() {
    // References already set are kept. The actor may stay empty, but the blackboard may not,
    // because StartDialogue dereferences it.
    if (!blackboard) blackboard = Object().GetComponent<Blackboard>();
    if (!blackboard) blackboard = &Object().AddComponent<Blackboard>();
    if (!actor) actor = Object().GetComponent<DialogueActor>();
}

void DialogueTreeController::OnDisable() {
    StopDialogue(false);
}

void DialogueTreeController::SetGraph(const DialogueTree* tree) {
    graph = AssetRef<DialogueTree>(tree);
}

std::string DialogueTreeController::CurrentNodeId() const {
    return IsRunning() && run_->Current() ? run_->Current()->id : std::string();
}

void DialogueTreeController::StartDialogue() {
    StartDialogue(nullptr);
}

void DialogueTreeController::StartDialogue(std::function<void(bool)> onFinish) {
    // This can be the controller's own run, whose onFinish then gets false before onFinish_ is
    // overwritten below. The stop happens even when there turns out to be no tree.
    if (Ref<DialogueTreeController> other = Running()) other->StopDialogue(false);
    const DialogueTree* tree = graph.Get();
    if (!tree) {
        log::Error("{}: no dialogue tree to start", DebugName());
        if (onFinish) onFinish(false);
        return;
    }
    blackboard->AddMissing(tree->variables);
    onFinish_ = std::move(onFinish);
    run_ = std::make_shared<DialogueRun>(*this, *tree);
    RunningNow() = {&GetWorld(), Ref<DialogueTreeController>(this)};
    OnDialogueStarted.Raise();
    OnAnyDialogueStarted.Raise(*this);
    // A start listener may already have stopped the run, and then no node is entered. A tree
    // without nodes gives a null start node, which finishes at once with success.
    if (run_ && run_->Running()) run_->Enter(tree->StartNode());
}

void DialogueTreeController::StopDialogue() {
    StopDialogue(true);
}

void DialogueTreeController::StopDialogue(bool success) {
    if (run_) run_->Stop(success);
}

void DialogueTreeController::Finished(bool success) {
    RunningDialogue& running = RunningNow();
    if (running.controller.Id() == Id()) running = {};
    // Taken out before the events: a listener may start a new dialogue here, whose own callback
    // must stay in onFinish_ and not be called for this finish.
    std::function<void(bool)> onFinish = std::move(onFinish_);
    onFinish_ = nullptr;
    DialogueRequests::OnDialogueClosed.Raise();
    OnDialogueFinished.Raise(success);
    OnAnyDialogueFinished.Raise(*this, success);
    if (onFinish) onFinish(success);
}

}  // namespace engine::dialogue
