#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// Raises a scene event `checkInterval` seconds after one quest completes.
class QuestTriggerCompletionCheck : public engine::Component {
public:
    static void Describe(engine::Schema<QuestTriggerCompletionCheck>& schema);
    void OnStart() override;

    engine::AssetRef<QuestDataSO> questDataSO;
    float checkInterval = 0.5f;
    engine::EventSlot<> OnQuestCompletedEvent;

private:
    engine::Subscription completed_;
};

}  // namespace TamrokCode::Quest
