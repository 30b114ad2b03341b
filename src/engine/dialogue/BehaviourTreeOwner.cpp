/*
 * Runs an object's behaviour graph on request and raises an event with the result. Each evaluation
 * is a BehaviourRun, the context that gives nodes their agent, blackboard and routine runner. The
 * `running` flag ties them together: it is cleared when the root answers or the owner is disabled,
 * and late callbacks check it. A request made during a run is remembered and served once that run
 * finishes.
 */
#include "engine/dialogue/BehaviourTreeOwner.h"

#include "engine/core/Log.h"
#include "engine/dialogue/BehaviourTree.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/SceneObject.h"

namespace engine::dialogue {

/// One evaluation of an owner's graph.
class BehaviourRun : public GraphContext, public std::enable_shared_from_this<BehaviourRun> {
public:
    explicit BehaviourRun(BehaviourTreeOwner& owner) : owner_(&owner) {}

    // Null once the owner is gone; Runner and GetBlackboard dereference it and need it alive.
    SceneObject* Agent() const override {
        BehaviourTreeOwner* owner = owner_.Get();
        return owner ? &owner->Object() : nullptr;
    }
    Component& Runner() const override { return *owner_; }
    Blackboard& GetBlackboard() const override { return *owner_->blackboard; }
    DialogueActor* ActorNamed(std::string_view name) const override {
        return name.empty() ? owner_->Object().GetComponent<DialogueActor>() : nullptr;
    }
    std::function<bool()> StillHere() const override {
        // Held weakly, so a pending callback that asks this does not itself keep the run alive.
        return [weak = std::weak_ptr<const BehaviourRun>(shared_from_this())] {
            auto self = weak.lock();
            return self && self->running;
        };
    }

    void Start(const BehaviourNode& root) {
        auto self = shared_from_this();
        root.Tick(*this, Guard<bool>([self](bool success) {
            // Cleared before Finished, which may call Evaluate; with the flag still set, that call
            // would only queue itself again.
            self->running = false;
            if (BehaviourTreeOwner* owner = self->owner_.Get()) owner->Finished(success);
        }));
    }

    bool running = true;

private:
    Ref<BehaviourTreeOwner> owner_;
};

BehaviourTreeOwner::BehaviourTreeOwner() = default;
BehaviourTreeOwner::~BehaviourTreeOwner() = default;

void BehaviourTreeOwner::Describe(Schema<BehaviourTreeOwner>& schema) {
    schema.Field("graph", &BehaviourTreeOwner::graph)
        .Field("blackboard", &BehaviourTreeOwner::blackboard)
        .Event("OnEvaluated", &BehaviourTreeOwner::OnEvaluated)
        .Property("IsEvaluating", &BehaviourTreeOwner::IsEvaluating)
        .Property("EvaluationCount", &BehaviourTreeOwner::EvaluationCount)
        .Operation("Evaluate", &BehaviourTreeOwner::Evaluate);
}

void BehaviourTreeOwner::OnCreate() {
    // A blackboard already assigned wins, then one on this object, then a new one, so evaluation
    // can dereference it.
    if (!blackboard) blackboard = Object().GetComponent<Blackboard>();
    if (!blackboard) blackboard = &Object().AddComponent<Blackboard>();
}

void BehaviourTreeOwner::OnDisable() {
    // Pending callbacks may still hold the run, so dropping the pointer alone would not stop them.
    if (run_) run_->running = false;
    run_.reset();
    again_ = false;
}

bool BehaviourTreeOwner::IsEvaluating() const {
    return run_ && run_->running;
}

void BehaviourTreeOwner::Evaluate() {
    if (IsEvaluating()) {
        // Several requests during one run collapse into a single further evaluation.
        again_ = true;
        return;
    }
    const BehaviourTree* tree = graph.Get();
    if (!tree || !tree->root) {
        log::Error("{}: no behaviour graph to evaluate", DebugName());
        return;
    }
    // Values left by earlier evaluations are kept; only absent variables are added.
    blackboard->AddMissing(tree->variables);
    run_ = std::make_shared<BehaviourRun>(*this);
    // A graph that ends at once can re-enter Evaluate and replace `run_` during Start; this copy
    // keeps the current run alive until Start returns.
    auto run = run_;
    run->Start(*tree->root);
}

void BehaviourTreeOwner::Finished(bool success) {
    ++evaluations_;
    OnEvaluated.Raise(success);
    if (!again_) return;
    again_ = false;
    Evaluate();
}

}  // namespace engine::dialogue
