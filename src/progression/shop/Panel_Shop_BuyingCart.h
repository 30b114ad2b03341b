#pragma once

#include "engine/core/Math.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialogueTreeController.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "foundation/data/NPCProfileSO.h"
#include "foundation/data/ShopItemDataSO.h"
#include "foundation/ui/Btn_Purchase.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

/// The quantity cart of a single shop item: the shopkeeper talks while the player picks how many to
/// buy, from none up to the entry's most (one for what is granted once, such as a character skin),
/// and pays the total in one payment. The total never passes the largest sum of money.
class Panel_Shop_BuyingCart : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_Shop_BuyingCart>& schema);
    /// Listens to its own changes from the start, so a count set before the first frame shows.
    void OnCreate() override;
    void OnDisable() override;

    /// Shows `entry` with the shopkeeper `npc`, whose `dialogue` starts a frame later.
    void Set(const ShopItemDataSO* entry, const NPCProfileSO* npc,
             const engine::dialogue::DialogueTree* dialogue);
    /// Bound to the cart's buttons; each raises OnUpdateCart.
    void AddAmount(int amount);
    void DecreaseAmount(int amount);
    void ResetAmount();
    /// The purchase button's total, clickability, count text and colours.
    void UpdateButtonPurchase();
    /// Buys `currentAmount` for `cost`; bought, the cart closes; refused, it stays open.
    void BtnCost_OnButtonBuyClicked(Currency cost);
    /// The unit price for the device played on.
    Currency UnitPrice() const;
    /// The unit price times the count, held at the largest sum.
    Currency TotalPrice() const;

    engine::Color colorCodeMoneyA{1};
    engine::Color colorCodeMoneyB{1};
    engine::Color colorCodeDiamondA{1};
    engine::Color colorCodeDiamondB{1};
    engine::Ref<engine::ui::UiImage> btnPurchaseBgLight;
    engine::Ref<engine::ui::UiImage> btnPurchaseBgDark;
    engine::Ref<Btn_Purchase> btnPurchase;
    engine::Ref<engine::dialogue::DialogueActor> dialogueActor;
    engine::Ref<engine::dialogue::DialogueTreeController> dialogueTreeController;
    engine::Ref<UIItemCard> itemCard;
    engine::Ref<engine::ui::UiLabel> textAmountItemToBuy;
    engine::AssetRef<NPCProfileSO> npcShop;
    int currentAmount = 0;
    int maxAmountItemToBuy = 0;
    engine::AssetRef<ShopItemDataSO> shopItem;
    engine::Event<> OnUpdateCart;

    /// The purchase button's click, for bindings and the pilot.
    void Buy();

private:
    void Fill();
    engine::Routine StartTalk();
    int CurrentAmount() const { return currentAmount; }
    int MaxAmount() const { return maxAmountItemToBuy; }
    int TotalAmount() const;
    void ColourPurchase(const Currency& price);

    engine::Subscription updateCart_;
    engine::Subscription purchase_;
};

}  // namespace TamrokCode
