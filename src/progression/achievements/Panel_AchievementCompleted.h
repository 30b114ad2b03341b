#pragma once

#include <memory>

#include "engine/scene/EventSlot.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class AchievementStatus;
class UIAchievementTrackItem;

/// The pop-up of a completed achievement: it shows the achievement and claims its reward at once.
class Panel_AchievementCompleted : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_AchievementCompleted>& schema);

    /// Raises OnEnablePanel, shows the status in its row, asks for the reward effect and claims.
    void Set(AchievementStatus& status);

    std::shared_ptr<AchievementStatus> achievementStatus;
    engine::Ref<UIAchievementTrackItem> uIAchievementTrackItem;
    engine::Ref<engine::SceneObject> uiRewardSpawnVFXBurst;
    engine::EventSlot<> OnEnablePanel;
};

}  // namespace TamrokCode
