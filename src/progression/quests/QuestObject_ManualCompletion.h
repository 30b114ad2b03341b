#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// A target that scene events, animations and dialogue call to complete one quest while it is active.
class QuestObject_ManualCompletion : public engine::Component {
public:
    static void Describe(engine::Schema<QuestObject_ManualCompletion>& schema);

    /// Only an active quest: at once with a delay of exactly 0, else after `delayBeforeComplete`
    /// seconds (the test is made before the wait only).
    void CompleteQuest();

    engine::AssetRef<TamrokCode::QuestDataSO> QuestDataSO;
    float delayBeforeComplete = 0;

private:
    engine::Task delayed_;
};

}  // namespace TamrokCode::Quest
