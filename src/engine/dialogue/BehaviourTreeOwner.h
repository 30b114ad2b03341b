#pragma once

#include <memory>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::dialogue {

class Blackboard;
class BehaviourTree;
class BehaviourRun;

/// Evaluates a behaviour graph for its object when asked. An evaluation asked for while one is still
/// under way (an action that waits) runs once more after it.
class BehaviourTreeOwner : public Component {
public:
    static void Describe(Schema<BehaviourTreeOwner>& schema);
    BehaviourTreeOwner();
    ~BehaviourTreeOwner() override;
    void OnCreate() override;
    void OnDisable() override;

    /// Ticks the graph's root once, through to its end.
    void Evaluate();
    bool IsEvaluating() const;
    /// How many evaluations have finished.
    int EvaluationCount() const { return evaluations_; }

    AssetRef<BehaviourTree> graph;
    /// Found on this object when it is created (added when there is none).
    Ref<Blackboard> blackboard;
    /// An evaluation finished, with whether the root succeeded.
    EventSlot<bool> OnEvaluated;

private:
    friend class BehaviourRun;
    void Finished(bool success);

    std::shared_ptr<BehaviourRun> run_;
    bool again_ = false;
    int evaluations_ = 0;
};

}  // namespace engine::dialogue
