/*
 * Registers the component types of the menus, the intro and the heads-up display, then calls the
 * registration functions of the quest and achievement types. One call to RegisterProgressionTypes
 * therefore covers all three groups.
 */
#include "progression/ProgressionTypes.h"

#include "engine/scene/Component.h"
#include "progression/achievements/AchievementTypes.h"
#include "progression/quests/QuestTypes.h"
#include "progression/ui/CheckHasWatchedIntro.h"
#include "progression/ui/CrosshairHandler.h"
#include "progression/ui/HasWatchedIntro.h"
#include "progression/ui/KeyShortcut.h"
#include "progression/ui/MenuLanguageSelection.h"
#include "progression/ui/NotificationCaster.h"
#include "progression/ui/PanelInsertPlayerName.h"
#include "progression/ui/PanelToHighlight.h"
#include "progression/ui/Panel_Quest.h"
#include "progression/ui/UICompassQuestTracker.h"
#include "progression/ui/UICurrentTaskTracker.h"
#include "progression/ui/UIItemCompass.h"
#include "progression/ui/UINotifQuest.h"
#include "progression/ui/UIPlayerCurrency.h"
#include "progression/ui/UIPlayerHUD.h"
#include "progression/ui/UIQuestItem.h"

namespace TamrokCode {

void RegisterProgressionTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // Class and name are tied together only by these lines. A renamed class keeps its registered
    // name until the string is changed as well, and a new type for this group needs both its
    // header above and an entry here.
    registry.Register<CheckHasWatchedIntro>("CheckHasWatchedIntro");
    registry.Register<HasWatchedIntro>("HasWatchedIntro");
    registry.Register<MenuLanguageSelection>("MenuLanguageSelection");
    registry.Register<PanelInsertPlayerName>("PanelInsertPlayerName");
    registry.Register<UIPlayerCurrency>("UIPlayerCurrency");
    registry.Register<UIPlayerHUD>("UIPlayerHUD");
    registry.Register<CrosshairHandler>("CrosshairHandler");
    registry.Register<NotificationCaster>("NotificationCaster");
    registry.Register<PanelToHighlight>("PanelToHighlight");
    registry.Register<KeyShortcut>("KeyShortcut");
    registry.Register<UIQuestItem>("UIQuestItem");
    registry.Register<Panel_Quest>("Panel_Quest");
    registry.Register<UICurrentTaskTracker>("UICurrentTaskTracker");
    registry.Register<UINotifQuest>("UINotifQuest");
    registry.Register<UICompassQuestTracker>("UICompassQuestTracker");
    registry.Register<UIItemCompass>("UIItemCompass");
    // Quest and achievement types have registration functions of their own, so a new type in
    // either area belongs there and not in the list above. They are called last, after this
    // group's own types are in the registry.
    Quest::RegisterQuestTypes();
    RegisterAchievementTypes();
}

}  // namespace TamrokCode
