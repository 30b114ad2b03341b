#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/NPCProfileSO.h"
#include "foundation/data/RewardData.h"
#include "foundation/data/ShopData.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"
#include "foundation/ui/Panel_RewardList.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "foundation/ui/PopUp_RewardCard.h"

namespace TamrokCode {

class Panel_ChangeSkin;
class Panel_Inventory;
class Panel_InventoryFiltered;
class Panel_Shop;
class Panel_Shop_BuyingCart;
class Panel_Setting;
class ShopItemDataSO;

/// Opens panels from their templates, keeps the list of open ones and holds the "UI" input while
/// any is open; 0.2 s after the last closes (and no dialogue runs) the input returns to play.
class PanelsManager : public TRSingleton<PanelsManager> {
public:
    static void Describe(engine::Schema<PanelsManager>& schema);
    /// The "UI/Back" action (Escape) closes the panel opened last.
    void OnUpdate(float dt) override;

    /// A new panel from `panelTemplate` under `parentPanels`, registered on return; nullptr without
    /// a template.
    PanelBase* OpenPanel(const engine::Ref<PanelBase>& panelTemplate);
    PopUp_ConfirmationYesNo* OpenPanelConfirmationYesNo(const std::string& titleConfirmation,
                                                        const std::string& detailConfirmation,
                                                        std::function<void(bool)> OnConfirmed);
    Panel_RewardList* OpenPopUpReward(const std::vector<RewardData>& rewards);
    PopUp_RewardCard* OpenPopUpReward(const RewardData& reward);
    PopUp_RewardCard* OpenPopUpReward(const ItemData* item, int amount);
    PopUp_RewardCard* OpenPopUpReward(Currency currency);
    /// The pay-once panel; the caller calls its Set.
    Panel_BuyDirectSingleItem* OpenPanelBuySingelItem();
    /// The settings (Escape): nothing while another panel is open.
    Panel_Setting* OpenPanelSetting();
    PanelBase* OpenPanelQuest();
    PanelBase* OpenPanelAchievement();
    /// The card where a redeem code is typed.
    PanelBase* OpenPanelRedeemCode();
    Panel_Inventory* OpenPanelInventory();
    /// The wardrobe: the keeper's own skins and his eyelids.
    Panel_ChangeSkin* OpenPanelEquipSkin();
    /// The inventory of items of exactly the kind of `itemFiltered` (none: an empty panel), for the
    /// caller to subscribe to its OnSlotItemClicked and close.
    Panel_InventoryFiltered* OpenPanelInventory_Filtered(const ItemData* itemFiltered);
    /// The inventory of skins of `skinType`, handed back likewise.
    Panel_InventoryFiltered* OpenPanelInventory_FilteredSkin(SKIN_TYPE skinType);
    /// The money-for-diamonds shop; one open at a time: a second request closes the first.
    Panel_Shop* OpenPanelShopHUD_TR();
    /// The general store, as OpenPanelShop(shopStore, npcShopStore).
    Panel_Shop* OpenPanelShopHUD_Store();
    Panel_Shop* OpenPanelShop(const ShopData* shopData, const NPCProfileSO* npcProfile);
    /// The player-skin shop.
    Panel_Shop* OpenPanelShopHUD_Skin();
    Panel_Shop* OpenPanelShopSkinKuburan(const ShopData* shopData, const NPCProfileSO* npcProfile);
    Panel_Shop* OpenPanelShopSkinPallbearer(const ShopData* shopData, const NPCProfileSO* npcProfile);
    /// The worker market: the labour exchange's list with its keeper.
    Panel_Shop* OpenPanelShopBursaPegawai();
    /// The quantity cart of `shopItem`, whose shopkeeper's dialogue runs in it; without a profile the
    /// money shop's keeper stands in.
    Panel_Shop_BuyingCart* OpenPanelBuyingCart(const ShopItemDataSO* shopItem,
                                               const NPCProfileSO* npcProfile);
    /// From then on, any quest completing closes every open panel, and an achievement completing opens
    /// its pop-up, which claims it.
    void OnStart() override;

    void AddPanelOpen(PanelBase& panel);
    /// Unregisters `panel` when it is listed, then re-checks the input 0.2 s later.
    void ClosePanel(PanelBase& panel);
    bool IsAnyPanelActive() const { return !panelStored.empty(); }
    /// Dismisses the newest single reward card still on screen; false when none is. Such a card holds
    /// no input, so Escape over it goes to the settings, which ask this first.
    bool DismissRewardCard();
    const std::vector<engine::Ref<PanelBase>>& OpenPanels() const { return panelStored; }

    engine::Ref<engine::SceneObject> parentPanels;
    engine::Ref<PopUp_RewardCard> panelPopUpSingleReward;
    engine::Ref<Panel_RewardList> panelRewardList;
    engine::Ref<Panel_BuyDirectSingleItem> panel_BuyDirectSingleItem;
    engine::Ref<PopUp_ConfirmationYesNo> panel_ConfirmationYesNo;
    engine::Ref<Panel_Setting> panelSetting;
    engine::Ref<PanelBase> panelQuest;
    engine::Ref<PanelBase> panelAchievement;
    engine::Ref<PanelBase> panelAchievementCompleted;
    engine::Ref<PanelBase> panelRedeemCode;
    /// Shops with their keepers: money for diamonds, the player's skins and the general store.
    engine::AssetRef<ShopData> shopTR;
    engine::AssetRef<NPCProfileSO> npcShopTR;
    engine::AssetRef<ShopData> shopSkin;
    engine::AssetRef<NPCProfileSO> npcShopSkin;
    engine::AssetRef<ShopData> shopStore;
    engine::AssetRef<NPCProfileSO> npcShopStore;
    engine::AssetRef<ShopData> shopBursaPegawai;
    engine::AssetRef<NPCProfileSO> npcShopBursaPegawai;
    engine::Ref<Panel_Inventory> panelInventory;
    engine::Ref<Panel_ChangeSkin> panelEquipSkin;
    engine::Ref<Panel_InventoryFiltered> panelInventory_Filtered;
    engine::Ref<Panel_Shop> panelShop;
    engine::Ref<Panel_Shop_BuyingCart> panelBuyingCart;
    engine::Ref<Panel_Shop> panelShopHUD_TR;
    engine::Ref<Panel_Shop> panelShopHUD_Skin;
    engine::Ref<Panel_Shop> panelShopSkinKuburan;
    engine::Ref<Panel_Shop> panelShopSkinPallbearer;
    engine::Ref<Panel_Shop> panelBursaPegawai;
    /// The money shop that is open, or none.
    engine::Ref<Panel_Shop> panelShopCurrency;

private:
    engine::SceneObject& Spawn(const engine::SceneObject& source);
    template <typename T>
    T* SpawnAs(const engine::Ref<T>& source);
    engine::Routine ReCheckInputPlayerCharacter();
    PopUp_RewardCard* SpawnRewardCard();

    // Scene-bound forms of the open operations.
    void AskYesNo(const std::string& title, const std::string& detail);
    void OpenPopUpRewardItem(const std::string& itemID, int amount);
    void OpenPopUpRewardCurrency(CURRENCY_TYPE type, int amount);
    /// The pay-once panel for `itemID` at `price` TR, granting nothing itself.
    void OpenBuySingleItemFor(const std::string& itemID, int price);
    /// `rewards` lists "itemID:count" or "TR:amount" / "DIAMOND:amount", separated by commas.
    void OpenPopUpRewardList(const std::string& rewards);
    void OpenShopFor(engine::AssetRef<ShopData> shopData, engine::AssetRef<NPCProfileSO> npcProfile);
    void OpenShopSkinKuburanFor(engine::AssetRef<ShopData> shopData,
                                engine::AssetRef<NPCProfileSO> npcProfile);
    void OpenShopSkinPallbearerFor(engine::AssetRef<ShopData> shopData,
                                   engine::AssetRef<NPCProfileSO> npcProfile);
    void OpenInventoryFilteredSkin(SKIN_TYPE skinType) { OpenPanelInventory_FilteredSkin(skinType); }
    /// A shop panel from `source`, filled with `shopData` and its keeper.
    Panel_Shop* OpenShopPanel(const engine::Ref<Panel_Shop>& source, const ShopData* shopData,
                              const NPCProfileSO* npcProfile);
    int OpenCount() const { return static_cast<int>(panelStored.size()); }

    std::vector<engine::Ref<PanelBase>> panelStored;
    std::vector<engine::Ref<PopUp_RewardCard>> rewardCards_;
    engine::Subscription questCompleted_;
    engine::Subscription achievementCompleted_;
};

}  // namespace TamrokCode
