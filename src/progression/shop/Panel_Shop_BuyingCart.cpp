/*
 * Runs the quantity cart for one shop entry. Set stores the entry and keeper, and Fill works out
 * the largest count and shows a first price before the talk begins. The count buttons change
 * currentAmount within 0 and maxAmountItemToBuy and raise OnUpdateCart, whose handler redraws the
 * total, the count and the colours. A purchase recomputes the total from the same state and closes
 * the cart only when the transaction succeeds.
 */
#include "progression/shop/Panel_Shop_BuyingCart.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ActionMaps.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/TransactionClass.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "progression/shop/Btn_ShopItem.h"
#include "progression/shop/ShopDevice.h"

namespace TamrokCode {

void Panel_Shop_BuyingCart::Describe(engine::Schema<Panel_Shop_BuyingCart>& schema) {
    using Self = Panel_Shop_BuyingCart;
    schema.Base<PanelBase>()
        .Field("colorCodeMoneyA", &Self::colorCodeMoneyA)
        .Field("colorCodeMoneyB", &Self::colorCodeMoneyB)
        .Field("colorCodeDiamondA", &Self::colorCodeDiamondA)
        .Field("colorCodeDiamondB", &Self::colorCodeDiamondB)
        .Field("btnPurchaseBgLight", &Self::btnPurchaseBgLight)
        .Field("btnPurchaseBgDark", &Self::btnPurchaseBgDark)
        .Field("btnPurchase", &Self::btnPurchase)
        .Field("dialogueActor", &Self::dialogueActor)
        .Field("dialogueTreeController", &Self::dialogueTreeController)
        .Field("itemCard", &Self::itemCard)
        .Field("textAmountItemToBuy", &Self::textAmountItemToBuy)
        .Property("currentAmount", &Self::CurrentAmount)
        .Property("maxAmountItemToBuy", &Self::MaxAmount)
        .Property("total", &Self::TotalAmount)
        .Operation("AddAmount", &Self::AddAmount)
        .Operation("DecreaseAmount", &Self::DecreaseAmount)
        .Operation("ResetAmount", &Self::ResetAmount)
        .Operation("Buy", &Self::Buy);
}

void Panel_Shop_BuyingCart::OnCreate() {
    updateCart_ = OnUpdateCart.Subscribe([this] { UpdateButtonPurchase(); });
}

void Panel_Shop_BuyingCart::OnDisable() {
    PanelBase::OnDisable();
    if (engine::dialogue::DialogueTreeController* talk = dialogueTreeController.Get()) talk->StopDialogue();
    // Fill subscribes to the purchase button again, so a cart that is shown anew needs Set to be
    // called before its button buys.
    purchase_.Reset();
}

void Panel_Shop_BuyingCart::Set(const ShopItemDataSO* entry, const NPCProfileSO* npc,
                                const engine::dialogue::DialogueTree* dialogue) {
    shopItem = engine::AssetRef<ShopItemDataSO>(entry);
    npcShop = engine::AssetRef<NPCProfileSO>(npc);
    // Without a keeper the actor keeps the name, sounds and portrait it had.
    if (engine::dialogue::DialogueActor* actor = dialogueActor.Get(); actor && npc) {
        actor->actorName = npc->GetLocalizedNpcName();
        actor->typingSounds = npc->typingSounds;
        actor->portrait = npc->npcSprite;
    }
    if (engine::dialogue::DialogueTreeController* talk = dialogueTreeController.Get())
        talk->SetGraph(dialogue);
    // The cart is filled before the talk is started, so price and count do not wait for the
    // dialogue.
    Fill();
    if (dialogue) Run(StartTalk());
}

void Panel_Shop_BuyingCart::Fill() {
    const ShopItemDataSO* entry = shopItem.Get();
    const ItemData* item = entry ? entry->itemToBuy.Get() : nullptr;
    if (UIItemCard* card = itemCard.Get()) card->Set(item);
    const int unit = UnitPrice().amount;
    // What is granted once whatever the count is sold one at a time, and no count may take the total
    // past the largest sum of money.
    int most = entry ? std::max(entry->itemMaxAmountToBuy, 1) : 0;
    if (Btn_ShopItem::IsSoldOneAtATime(item)) most = std::min(most, 1);
    // Integer division gives the largest count whose total still fits. At a unit price of
    // 1,000,000,000 it is 2147483647 / 1000000000 = 2, so a limit of 10 becomes 2. A free item
    // skips this, which also avoids dividing by zero.
    if (unit > 0) most = std::min(most, std::numeric_limits<int32_t>::max() / unit);
    maxAmountItemToBuy = most;
    // Starts at one, or at zero when there is no entry.
    currentAmount = std::min(1, maxAmountItemToBuy);
    if (Btn_Purchase* button = btnPurchase.Get()) {
        purchase_ =
            button->OnClickPurchase.Subscribe([this](Currency cost) { BtnCost_OnButtonBuyClicked(cost); });
    }
    // Called directly rather than through OnUpdateCart, so other listeners of that event hear only
    // later count changes.
    UpdateButtonPurchase();
}

engine::Routine Panel_Shop_BuyingCart::StartTalk() {
    co_await engine::NextFrame();
    // Looked up after the wait, because the controller may have gone or the cart may have closed
    // during that frame.
    engine::dialogue::DialogueTreeController* talk = dialogueTreeController.Get();
    if (!talk || IsClosed()) co_return;
    // The callback holds a reference it can test instead of a bare this, since the talk may end
    // after the cart is gone.
    engine::Ref<Panel_Shop_BuyingCart> self(this);
    talk->StartDialogue([self](bool) {
        // The talk switched the input to the dialogue keys. Its end, whether the cart stays open or
        // is closed mid-sentence over the shop, gives the panels' keys back: the keeper's own come
        // back once no panel is left open.
        if (self.Get()) Input::PlayerInputClass::ActivatePlayerUIInput(false);
    });
    // The panels' keys stay on beside the dialogue keys while the shopkeeper talks.
    if (engine::Engine* running = engine::Engine::Current()) {
        // Must follow StartDialogue, whose switch to the dialogue keys would otherwise come last.
        // The map is looked for by name first, so a setup without it is left as it is.
        engine::ActionMaps& maps = running->Actions();
        const std::vector<std::string> names = maps.MapNames();
        if (std::find(names.begin(), names.end(), "UI") != names.end()) maps.Enable("UI");
    }
}

void Panel_Shop_BuyingCart::AddAmount(int amount) {
    // The sum is taken in 64 bits so that a huge step cannot overflow before it is capped. With a
    // most of 5, a count of 4 plus 10 gives 14 and is held at 5. A negative step is caught by the
    // floor of zero below.
    currentAmount = static_cast<int>(std::min<int64_t>(int64_t{currentAmount} + amount, maxAmountItemToBuy));
    currentAmount = std::max(currentAmount, 0);
    OnUpdateCart.Raise();
}

void Panel_Shop_BuyingCart::DecreaseAmount(int amount) {
    // Taking 5 from a count of 3 gives -2, which is held at 0.
    currentAmount = static_cast<int>(std::max<int64_t>(int64_t{currentAmount} - amount, 0));
    currentAmount = std::min(currentAmount, maxAmountItemToBuy);
    OnUpdateCart.Raise();
}

void Panel_Shop_BuyingCart::ResetAmount() {
    currentAmount = 0;
    OnUpdateCart.Raise();
}

Currency Panel_Shop_BuyingCart::UnitPrice() const {
    const ShopItemDataSO* entry = shopItem.Get();
    return entry ? entry->GetCostSingleCurrency(IsShopPlayedOnTouch()) : Currency{};
}

Currency Panel_Shop_BuyingCart::TotalPrice() const {
    const Currency unit = UnitPrice();
    return {unit.currencyType, ClampedProduct(unit.amount, currentAmount)};
}

void Panel_Shop_BuyingCart::UpdateButtonPurchase() {
    const Currency total = TotalPrice();
    if (Btn_Purchase* button = btnPurchase.Get()) {
        button->SetCost(total);
        // A count of zero is allowed in the cart but cannot be bought.
        button->SetClickable(currentAmount > 0);
    }
    if (engine::ui::UiLabel* label = textAmountItemToBuy.Get()) label->SetText(std::to_string(currentAmount));
    ColourPurchase(total);
}

void Panel_Shop_BuyingCart::ColourPurchase(const Currency& price) {
    // Every currency other than diamonds gets the money colours.
    const bool diamond = price.currencyType == CURRENCY_TYPE::DIAMOND;
    if (engine::ui::UiImage* light = btnPurchaseBgLight.Get())
        light->SetColor(diamond ? colorCodeDiamondA : colorCodeMoneyA);
    if (engine::ui::UiImage* dark = btnPurchaseBgDark.Get())
        dark->SetColor(diamond ? colorCodeDiamondB : colorCodeMoneyB);
}

void Panel_Shop_BuyingCart::BtnCost_OnButtonBuyClicked(Currency) {
    const ShopItemDataSO* entry = shopItem.Get();
    // Checked again here because Buy reaches this without the button, whose clickable state would
    // otherwise be the only guard against an empty count.
    if (!entry || !entry->itemToBuy || currentAmount <= 0 || IsClosed()) return;
    // The total is the cart's own, not what a button was last told.
    if (TransactionClass::BuyItem(entry->itemToBuy.Get(), currentAmount, TotalPrice(),
                                  entry->isShowPopUpRewards))
        ClosePanel();
}

void Panel_Shop_BuyingCart::Buy() {
    BtnCost_OnButtonBuyClicked(TotalPrice());
}

int Panel_Shop_BuyingCart::TotalAmount() const {
    return TotalPrice().amount;
}

}  // namespace TamrokCode
