#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

class Panel_TokoBunga;
class TokoBungaManager;
class UICurrencyItem;
class UIItemCard;
struct ShopItemTokoBunga;

/// One shelf in the stall panel: the flower, its price, "stock/capacity" and a Sell button that is
/// interactable while the shelf holds a flower.
class UIShopItemTokoBunga : public engine::Component {
public:
    static void Describe(engine::Schema<UIShopItemTokoBunga>& schema);

    /// Shows shelf `shelfIndex` of the manager's list and follows its stock from then on.
    void Set(int shelfIndex, engine::Ref<Panel_TokoBunga> owner);
    void Refresh();
    /// Sells one to the front customer; raises OnSell when the sale went through.
    void Sell();
    /// The shelf shown, or nullptr (the list can be rebuilt by a load).
    ShopItemTokoBunga* CurrentShopItem() const;

    engine::Ref<TokoBungaManager> manager;
    engine::Ref<Panel_TokoBunga> panel;
    engine::Ref<UIItemCard> itemCard;
    engine::Ref<UICurrencyItem> priceBunga;
    engine::Ref<engine::ui::UiLabel> textStockBunga;
    engine::Ref<engine::ui::UiButton> btnSell;
    engine::Event<> OnSell;

private:
    int shelfIndex_ = -1;
    engine::Subscription stockChanged_;
    engine::Subscription sellClicked_;
};

}  // namespace TamrokCode
