#pragma once

#include <vector>

#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class AchievementManager;
class UIAchievementTrackItem;

/// The list of open achievements (K): one row for each that is active and not yet completed, rebuilt
/// whenever one is claimed.
class Panel_Achievement : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_Achievement>& schema);
    void OnStart() override;

    void Set();
    void GenerateUITrackItem();
    void DestroyAll();

    engine::Ref<AchievementManager> achievementManager;
    engine::Ref<engine::SceneObject> parentContent;
    engine::Ref<UIAchievementTrackItem> templateTrackItem;
    std::vector<engine::Ref<UIAchievementTrackItem>> achievementTrackItems;
    /// Shown when no row is.
    engine::Ref<engine::SceneObject> emptyNotice;

private:
    engine::Subscription claims_;
};

}  // namespace TamrokCode
