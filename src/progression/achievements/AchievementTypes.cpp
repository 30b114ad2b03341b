/*
 * Enters the achievement manager, database, panels and list row in the engine's type registry, all
 * in one call.
 */
#include "progression/achievements/AchievementTypes.h"

#include "engine/scene/Component.h"
#include "progression/achievements/AchievementDatabase.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/Panel_Achievement.h"
#include "progression/achievements/Panel_AchievementCompleted.h"
#include "progression/achievements/UIAchievementTrackItem.h"

namespace TamrokCode {

void RegisterAchievementTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The string is a key of its own beside the C++ type: renaming the class leaves it unchanged,
    // and changing it changes the name the type is registered under.
    registry.Register<AchievementManager>("AchievementManager");
    registry.Register<AchievementDatabase>("AchievementDatabase");
    registry.Register<Panel_Achievement>("Panel_Achievement");
    registry.Register<Panel_AchievementCompleted>("Panel_AchievementCompleted");
    registry.Register<UIAchievementTrackItem>("UIAchievementTrackItem");
}

}  // namespace TamrokCode
