#include "progression/ProgressionTypes.h"

#include "engine/scene/Component.h"
#include "progression/quests/QuestTypes.h"
#include "progression/ui/CheckHasWatchedIntro.h"
#include "progression/ui/CrosshairHandler.h"
#include "progression/ui/HasWatchedIntro.h"
#include "progression/ui/KeyShortcut.h"
#include "progression/ui/MenuLanguageSelection.h"
#include "progression/ui/NotificationCaster.h"
#include "progression/ui/PanelInsertPlayerName.h"
#include "progression/ui/PanelToHighlight.h"
#include "progression/ui/UIPlayerCurrency.h"
#include "progression/ui/UIPlayerHUD.h"

namespace TamrokCode {

void RegisterProgressionTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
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
    Quest::RegisterQuestTypes();
}

}  // namespace TamrokCode
