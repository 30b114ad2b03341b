/*
 * Builds the list of open achievements by cloning a template row for each status that may be
 * shown. Starting the panel builds the list once and subscribes to claims, and each claim then
 * throws all rows away and builds them anew. Between claims the rows follow their own status, so
 * progress alone needs no rebuild.
 */
#include "progression/achievements/Panel_Achievement.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/UIAchievementTrackItem.h"

namespace TamrokCode {

void Panel_Achievement::Describe(engine::Schema<Panel_Achievement>& schema) {
    using Self = Panel_Achievement;
    schema.Base<PanelBase>()
        .Field("achievementManager", &Self::achievementManager)
        .Field("parentContent", &Self::parentContent)
        .Field("templateTrackItem", &Self::templateTrackItem)
        .Field("emptyNotice", &Self::emptyNotice)
        .Operation("GenerateUITrackItem", &Self::GenerateUITrackItem);
}

void Panel_Achievement::OnStart() {
    Set();
}

void Panel_Achievement::Set() {
    // A manager set on the panel wins; the current one is only the fallback, and it must be found
    // before the rows are generated.
    if (!achievementManager) achievementManager = AchievementManager::Current();
    GenerateUITrackItem();
    claims_ = AchievementClass::OnAchievementClaimed.Subscribe(
        [this](AchievementStatus*) { GenerateUITrackItem(); });
}

void Panel_Achievement::GenerateUITrackItem() {
    // Clearing first makes this method repeatable: a second call replaces the rows instead of
    // adding duplicates.
    DestroyAll();
    const AchievementManager* manager = achievementManager.Get();
    const UIAchievementTrackItem* shape = templateTrackItem.Get();
    engine::SceneObject* parent = parentContent.Get();
    if (manager && shape && parent) {
        for (const auto& status : manager->allAchievementStatus) {
            if (!status->isCanShowInUITracker()) continue;
            engine::SceneObject& row = TransformClass::Spawn(shape->Object(), parent);
            auto* item = row.GetComponent<UIAchievementTrackItem>();
            // The true makes the row listen to its status and redraw itself when the counter
            // moves.
            item->SetInitial(status, true);
            achievementTrackItems.emplace_back(item);
        }
    }
    // Decided by the rows really made, so the notice also appears when the manager, template or
    // parent is unset.
    if (engine::SceneObject* notice = emptyNotice.Get()) notice->SetActive(achievementTrackItems.empty());
}

void Panel_Achievement::DestroyAll() {
    // A row's object may already be gone or on its way out, so only live ones are destroyed; the
    // list is emptied either way.
    for (const auto& row : achievementTrackItems)
        if (UIAchievementTrackItem* item = row.Get(); item && !item->Object().Destroying())
            item->Object().Destroy();
    achievementTrackItems.clear();
}

}  // namespace TamrokCode
