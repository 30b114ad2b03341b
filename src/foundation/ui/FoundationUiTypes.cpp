/*
 * Enters the panels, widgets and effects in the engine's TypeRegistry, pairing each C++ type with
 * a string name. The strings are separate literals, so renaming a class does not rename its entry.
 */
#include "foundation/ui/FoundationUiTypes.h"

#include "engine/scene/Component.h"
#include "foundation/core/feedback/VFXManager.h"
#include "foundation/ui/Btn_Purchase.h"
#include "foundation/ui/PanelOpener.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"
#include "foundation/ui/Panel_RewardList.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "foundation/ui/PopUp_RewardCard.h"
#include "foundation/ui/TypingEffect.h"
#include "foundation/ui/UICurrencyItem.h"
#include "foundation/ui/UIEquippedInfo.h"
#include "foundation/ui/UIGuideDistance.h"
#include "foundation/ui/UIItemCard.h"
#include "foundation/ui/UIItemCardStatus.h"
#include "foundation/ui/UIProgressBar.h"
#include "foundation/ui/UIRarity.h"
#include "foundation/ui/UISnapToSlider.h"
#include "foundation/ui/VFXGetMoney.h"

namespace TamrokCode {

void RegisterFoundationUiTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    // PanelBase is registered beside types derived from it, such as Panel_RewardList, so the plain
    // base is available under its own name too.
    registry.Register<PanelBase>("PanelBase");
    registry.Register<PanelsManager>("PanelsManager");
    registry.Register<PanelOpener>("PanelOpener");
    registry.Register<PopUp_ConfirmationYesNo>("PopUp_ConfirmationYesNo");
    registry.Register<Panel_RewardList>("Panel_RewardList");
    registry.Register<PopUp_RewardCard>("PopUp_RewardCard");
    registry.Register<Panel_BuyDirectSingleItem>("Panel_BuyDirectSingleItem");
    // The hook in Btn_Base is an empty virtual, not a pure one, so the base can be created as a
    // button in its own right, next to Btn_Purchase.
    registry.Register<Btn_Base>("Btn_Base");
    registry.Register<Btn_Purchase>("Btn_Purchase");
    registry.Register<UICurrencyItem>("UICurrencyItem");
    registry.Register<UIItemCard>("UIItemCard");
    registry.Register<UIProgressBar>("UIProgressBar");
    registry.Register<UIRarity>("UIRarity");
    // The includes hold no header named after UIStarItem; its declaration arrives through another
    // one, so dropping an include that seems unused can break this line.
    registry.Register<UIStarItem>("UIStarItem");
    registry.Register<UIItemCardStatus>("UIItemCardStatus");
    registry.Register<TypingEffect>("TypingEffect");
    registry.Register<UIEquippedInfo>("UIEquippedInfo");
    registry.Register<UIGuideDistance>("UIGuideDistance");
    registry.Register<UISnapToSlider>("UISnapToSlider");
    registry.Register<VFXGetMoney>("VFXGetMoney");
    registry.Register<VFXManager>("VFXManager");
}

}  // namespace TamrokCode
