/*
 * Fills one shop entry's button and decides what a click on it does. Set stores the entry and its
 * panel, then shows the card, the price and, for kinds sold one at a time, whether the item is
 * owned. From then on, a change in the inventory runs the ownership check again on whatever entry
 * the button holds. A click goes either straight to a transaction or to the quantity cart, which
 * gets the keeper of the panel given to Set.
 */
#include "progression/shop/Btn_ShopItem.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/economy/TransactionClass.h"
#include "foundation/core/feedback/TRIcon.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/workers/WorkerManager.h"
#include "progression/shop/Panel_Shop.h"
#include "progression/shop/ShopDevice.h"
#include "progression/skins/SkinInventoryManager.h"

namespace TamrokCode {

void Btn_ShopItem::Describe(engine::Schema<Btn_ShopItem>& schema) {
    using Self = Btn_ShopItem;
    schema.Base<Btn_Base>()
        .Field("btnBuy", &Self::btnBuy)
        .Field("uiItemCard", &Self::uiItemCard)
        .Field("imgIconCurrency", &Self::imgIconCurrency)
        .Field("textCost", &Self::textCost)
        .Field("alreadyOwnedCover", &Self::alreadyOwnedCover)
        .Field("isManualSet", &Self::isManualSet)
        .Field("shopItemData", &Self::shopItemData)
        .Field("panel_Shop", &Self::panel_Shop)
        .Property("isCanBuyOnlyOne", &Self::CanBuyOnlyOne)
        .Property("isOwned", &Self::ShownOwned);
}

void Btn_ShopItem::OnEnable() {
    // Runs on every enabling, so a hand-placed button reads its price and ownership afresh. The
    // other buttons are left to the panel that calls Set.
    if (isManualSet) Set(shopItemData.Get(), panel_Shop.Get());
}

void Btn_ShopItem::OnDestroy() {
    Btn_Base::OnDestroy();
    ownChanged_.Reset();
    isSubsToInvent = false;
}

bool Btn_ShopItem::IsSoldOneAtATime(const ItemData* item) {
    if (dynamic_cast<const ItemData_Worker*>(item) || dynamic_cast<const ItemData_Vehicle*>(item))
        return true;
    auto* skin = dynamic_cast<const ItemData_Skin*>(item);
    return skin && skin->skinType == SKIN_TYPE::PLAYER_CHARACTER;
}

// Each kind is looked up where its ownership is kept: workers in the roster, vehicles in the
// inventory, character skins in the skin inventory. Without the roster or skin manager the answer
// is false, as it is for every other kind, even one the player holds.
bool Btn_ShopItem::IsOwned(const ItemData* item) {
    if (const auto* worker = dynamic_cast<const ItemData_Worker*>(item)) {
        const WorkerManager* roster = WorkerManager::TryGetInstance();
        return roster && roster->IsWorkerOwned(worker);
    }
    if (dynamic_cast<const ItemData_Vehicle*>(item)) return PlayerInventory::GetItemAmount(item) > 0;
    auto* skin = dynamic_cast<const ItemData_Skin*>(item);
    if (!skin || skin->skinType != SKIN_TYPE::PLAYER_CHARACTER) return false;
    const SkinInventoryManager* skins = SkinInventoryManager::TryGetInstance();
    return skins && skins->IsOwned(item);
}

void Btn_ShopItem::Set(const ShopItemDataSO* entry, Panel_Shop* panel) {
    shopItem = engine::AssetRef<ShopItemDataSO>(entry);
    panelShop = engine::Ref<Panel_Shop>(panel);
    // The references are already replaced here, so a null entry leaves the old card and price on
    // show but makes a click do nothing.
    if (!entry) return;
    // A bundle has no single item, so its card shows the first reward instead, and it is never
    // taken for a kind sold one at a time.
    const ItemData* item = entry->isMultipleReward ? nullptr : entry->itemToBuy.Get();
    isCanBuyOnlyOne = entry->itemMaxAmountToBuy == 1 || IsSoldOneAtATime(item);
    if (UIItemCard* card = uiItemCard.Get()) {
        if (item)
            card->Set(item);
        else if (!entry->rewards.empty())
            card->Set(entry->rewards.front());
    }
    SetCost(entry->GetCostSingleCurrency(IsShopPlayedOnTouch()));
    CheckIfCannotBuyMore();
}

void Btn_ShopItem::SetCost(Currency cost) {
    if (engine::ui::UiIcon* icon = imgIconCurrency.Get()) {
        icon->SetIcon(TRIcon::GetCurrencyIcon(cost));
        icon->style = TRIcon::GetCurrencyIconStyle(cost);
    }
    if (engine::ui::UiLabel* label = textCost.Get())
        label->SetText(StringFormatClass::GetCurrencyString(cost));
}

void Btn_ShopItem::CheckIfCannotBuyMore() {
    if (!isCanBuyOnlyOne) return;
    // This method is its own event handler, so without the flag every ownership change would add
    // another subscription.
    if (!isSubsToInvent) {
        ownChanged_ = PlayerInventory::OnAnyItemOwnChanged.Subscribe([this] { CheckIfCannotBuyMore(); });
        isSubsToInvent = true;
    }
    const ItemData* item = shopItem && !shopItem->isMultipleReward ? shopItem->itemToBuy.Get() : nullptr;
    // An ordinary item with a limit of 1 passes the first test but stops here: IsOwned cannot
    // answer for it, so its cover and button stay untouched.
    if (!IsSoldOneAtATime(item)) return;
    const bool owned = IsOwned(item);
    if (engine::SceneObject* cover = alreadyOwnedCover.Get()) cover->SetActive(owned);
    if (engine::ui::UiButton* button = btnBuy.Get()) button->SetInteractable(!owned);
}

void Btn_ShopItem::OnClickAdditionFunction() {
    const ShopItemDataSO* entry = shopItem.Get();
    if (!entry) return;
    // A bundle skips the cart because its count is fixed at 1.
    if (entry->isMultipleReward) {
        TransactionClass::BuyItem(*entry, 1, IsShopPlayedOnTouch());
        return;
    }
    Panel_Shop* panel = panelShop.Get();
    PanelsManager::Instance().OpenPanelBuyingCart(entry, panel ? panel->currentNPCProfile.Get() : nullptr);
}

bool Btn_ShopItem::CanBuyOnlyOne() const {
    return isCanBuyOnlyOne;
}

bool Btn_ShopItem::ShownOwned() const {
    // Reads the answer back from the cover, so a button without a cover reports false whatever the
    // player owns.
    const engine::SceneObject* cover = alreadyOwnedCover.Get();
    return cover && cover->ActiveSelf();
}

}  // namespace TamrokCode
