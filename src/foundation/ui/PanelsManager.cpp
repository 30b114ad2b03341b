/*
 * Spawns panels and reward cards from templates and decides when input goes back to play. The open
 * functions go through SpawnAs and Spawn, which copy a template under parentPanels, and fill the
 * copy through its own setup method when they have content for it. Open panels are tracked in
 * panelStored, oldest first, by AddPanelOpen and ClosePanel; the open functions do not append to
 * it themselves. Single reward cards are tracked apart in rewardCards_. Closing a panel starts a
 * delayed check, which releases the UI input only if panelStored is still empty by then.
 */
#include "foundation/ui/PanelsManager.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ActionMaps.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"
#include "foundation/ui/Panel_RewardList.h"
#include "foundation/ui/PopUp_ConfirmationYesNo.h"
#include "foundation/ui/PopUp_RewardCard.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/achievements/Panel_AchievementCompleted.h"
#include "progression/inventory/Panel_Inventory.h"
#include "progression/inventory/Panel_InventoryFiltered.h"
#include "progression/quests/QuestClass.h"
#include "progression/shop/Panel_Shop.h"
#include "progression/shop/Panel_Shop_BuyingCart.h"
#include "progression/skins/Panel_ChangeSkin.h"
#include "services/settings/Panel_Setting.h"

namespace TamrokCode {

// The quoted names are independent of the C++ ones: "OpenPanelShop" runs OpenShopFor, and
// "OpenPanelConfirmationYesNo" runs AskYesNo. Keep the string when renaming a function, or
// whatever binds to it by name loses it. Run-time state such as panelShopCurrency and rewardCards_
// is left out.
void PanelsManager::Describe(engine::Schema<PanelsManager>& schema) {
    schema.Field("parentPanels", &PanelsManager::parentPanels)
        .Field("panelPopUpSingleReward", &PanelsManager::panelPopUpSingleReward)
        .Field("panelRewardList", &PanelsManager::panelRewardList)
        .Field("panel_BuyDirectSingleItem", &PanelsManager::panel_BuyDirectSingleItem)
        .Field("panel_ConfirmationYesNo", &PanelsManager::panel_ConfirmationYesNo)
        .Field("panelSetting", &PanelsManager::panelSetting)
        .Field("panelQuest", &PanelsManager::panelQuest)
        .Field("panelRedeemCode", &PanelsManager::panelRedeemCode)
        .Field("panelAchievement", &PanelsManager::panelAchievement)
        .Field("panelAchievementCompleted", &PanelsManager::panelAchievementCompleted)
        .Field("shopTR", &PanelsManager::shopTR)
        .Field("npcShopTR", &PanelsManager::npcShopTR)
        .Field("shopSkin", &PanelsManager::shopSkin)
        .Field("npcShopSkin", &PanelsManager::npcShopSkin)
        .Field("shopStore", &PanelsManager::shopStore)
        .Field("npcShopStore", &PanelsManager::npcShopStore)
        .Field("shopBursaPegawai", &PanelsManager::shopBursaPegawai)
        .Field("npcShopBursaPegawai", &PanelsManager::npcShopBursaPegawai)
        .Field("panelInventory", &PanelsManager::panelInventory)
        .Field("panelEquipSkin", &PanelsManager::panelEquipSkin)
        .Field("panelInventory_Filtered", &PanelsManager::panelInventory_Filtered)
        .Field("panelShop", &PanelsManager::panelShop)
        .Field("panelBuyingCart", &PanelsManager::panelBuyingCart)
        .Field("panelShopHUD_TR", &PanelsManager::panelShopHUD_TR)
        .Field("panelShopHUD_Skin", &PanelsManager::panelShopHUD_Skin)
        .Field("panelShopSkinKuburan", &PanelsManager::panelShopSkinKuburan)
        .Field("panelShopSkinPallbearer", &PanelsManager::panelShopSkinPallbearer)
        .Field("panelBursaPegawai", &PanelsManager::panelBursaPegawai)
        .Property("openPanels", &PanelsManager::OpenCount)
        .Operation("OpenPanelConfirmationYesNo", &PanelsManager::AskYesNo)
        .Operation("OpenPopUpRewardItem", &PanelsManager::OpenPopUpRewardItem)
        .Operation("OpenPopUpRewardCurrency", &PanelsManager::OpenPopUpRewardCurrency)
        .Operation("OpenPopUpRewardList", &PanelsManager::OpenPopUpRewardList)
        .Operation("OpenPanelBuySingelItem", &PanelsManager::OpenBuySingleItemFor)
        .Operation("OpenPanelSetting", &PanelsManager::OpenPanelSetting)
        .Operation("OpenPanelQuest", &PanelsManager::OpenPanelQuest)
        .Operation("OpenPanelAchievement", &PanelsManager::OpenPanelAchievement)
        .Operation("OpenPanelRedeemCode", &PanelsManager::OpenPanelRedeemCode)
        .Operation("OpenPanelInventory", &PanelsManager::OpenPanelInventory)
        .Operation("OpenPanelEquipSkin", &PanelsManager::OpenPanelEquipSkin)
        .Operation("OpenPanelInventory_FilteredSkin", &PanelsManager::OpenInventoryFilteredSkin)
        .Operation("OpenPanelShopHUD_TR", &PanelsManager::OpenPanelShopHUD_TR)
        .Operation("OpenPanelShopHUD_Store", &PanelsManager::OpenPanelShopHUD_Store)
        .Operation("OpenPanelShopHUD_Skin", &PanelsManager::OpenPanelShopHUD_Skin)
        .Operation("OpenPanelShop", &PanelsManager::OpenShopFor)
        .Operation("OpenPanelShopSkinKuburan", &PanelsManager::OpenShopSkinKuburanFor)
        .Operation("OpenPanelShopSkinPallbearer", &PanelsManager::OpenShopSkinPallbearerFor)
        .Operation("OpenPanelShopBursaPegawai", &PanelsManager::OpenPanelShopBursaPegawai);
}

void PanelsManager::OnStart() {
    // Any quest completing closes every open panel, in the order they were opened.
    questCompleted_ = Quest::QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO*) {
        // The loop walks a copy because closing a panel can lead to ClosePanel below, which erases
        // from panelStored and would invalidate the iterators. A panel that is already gone by its
        // turn yields null and is skipped.
        for (const engine::Ref<PanelBase>& open : std::vector<engine::Ref<PanelBase>>(panelStored))
            if (PanelBase* panel = open.Get()) panel->ClosePanel();
    });
    achievementCompleted_ =
        AchievementClass::OnAchievementCompleted.Subscribe([this](AchievementStatus* status) {
            // The template field is a plain PanelBase reference, so the cast finds the type that
            // has Set. It gives nullptr both when no template is set and when the template is some
            // other kind of panel.
            auto* popUp = dynamic_cast<Panel_AchievementCompleted*>(OpenPanel(panelAchievementCompleted));
            if (popUp && status) popUp->Set(*status);
        });
}

// The order of the two checks matters, because DismissRewardCard has an effect. With a panel open
// the first check ends the test and the cards are left alone; with none open, one call removes one
// card and returns nullptr, and only a call that finds no card opens the settings.
Panel_Setting* PanelsManager::OpenPanelSetting() {
    // Escape closes the panel on top; only over the open grounds does it bring the settings.
    if (IsAnyPanelActive() || DismissRewardCard()) return nullptr;
    return SpawnAs(panelSetting);
}

PanelBase* PanelsManager::OpenPanelQuest() {
    return OpenPanel(panelQuest);
}

PanelBase* PanelsManager::OpenPanelAchievement() {
    return OpenPanel(panelAchievement);
}

PanelBase* PanelsManager::OpenPanelRedeemCode() {
    return OpenPanel(panelRedeemCode);
}

Panel_Inventory* PanelsManager::OpenPanelInventory() {
    return SpawnAs(panelInventory);
}

Panel_ChangeSkin* PanelsManager::OpenPanelEquipSkin() {
    return SpawnAs(panelEquipSkin);
}

// The filter is applied after the spawn, on the new copy, so the template keeps its own state. The
// caller gets nullptr when no template is set.
Panel_InventoryFiltered* PanelsManager::OpenPanelInventory_Filtered(const ItemData* itemFiltered) {
    Panel_InventoryFiltered* panel = SpawnAs(panelInventory_Filtered);
    if (panel) panel->SetupInventory(itemFiltered);
    return panel;
}

Panel_InventoryFiltered* PanelsManager::OpenPanelInventory_FilteredSkin(SKIN_TYPE skinType) {
    Panel_InventoryFiltered* panel = SpawnAs(panelInventory_Filtered);
    if (panel) panel->SetupInventorySkinType(skinType);
    return panel;
}

// Common path of the shop functions: they differ only in the template and in where the data and
// keeper come from. Both pointers are handed to Set unchecked, so either may arrive there as null.
Panel_Shop* PanelsManager::OpenShopPanel(const engine::Ref<Panel_Shop>& source, const ShopData* shopData,
                                         const NPCProfileSO* npcProfile) {
    Panel_Shop* shop = SpawnAs(source);
    if (shop) shop->Set(shopData, npcProfile);
    return shop;
}

Panel_Shop* PanelsManager::OpenPanelShopHUD_TR() {
    // The earlier shop is closed before the new one is spawned, and the reference is replaced
    // afterwards. A shop the player has already closed and that no longer exists reads as null
    // here, so nothing is closed twice.
    if (Panel_Shop* open = panelShopCurrency.Get()) open->ClosePanel();
    Panel_Shop* shop = OpenShopPanel(panelShopHUD_TR, shopTR.Get(), npcShopTR.Get());
    panelShopCurrency = engine::Ref<Panel_Shop>(shop);
    return shop;
}

Panel_Shop* PanelsManager::OpenPanelShopHUD_Store() {
    return OpenPanelShop(shopStore.Get(), npcShopStore.Get());
}

// The general store comes through here too, so it shares the panelShop template with each shop
// opened by explicit data; a change to that template shows in both.
Panel_Shop* PanelsManager::OpenPanelShop(const ShopData* shopData, const NPCProfileSO* npcProfile) {
    return OpenShopPanel(panelShop, shopData, npcProfile);
}

Panel_Shop* PanelsManager::OpenPanelShopHUD_Skin() {
    return OpenShopPanel(panelShopHUD_Skin, shopSkin.Get(), npcShopSkin.Get());
}

Panel_Shop* PanelsManager::OpenPanelShopSkinKuburan(const ShopData* shopData,
                                                    const NPCProfileSO* npcProfile) {
    return OpenShopPanel(panelShopSkinKuburan, shopData, npcProfile);
}

Panel_Shop* PanelsManager::OpenPanelShopSkinPallbearer(const ShopData* shopData,
                                                       const NPCProfileSO* npcProfile) {
    return OpenShopPanel(panelShopSkinPallbearer, shopData, npcProfile);
}

Panel_Shop* PanelsManager::OpenPanelShopBursaPegawai() {
    return OpenShopPanel(panelBursaPegawai, shopBursaPegawai.Get(), npcShopBursaPegawai.Get());
}

Panel_Shop_BuyingCart* PanelsManager::OpenPanelBuyingCart(const ShopItemDataSO* shopItem,
                                                          const NPCProfileSO* npcProfile) {
    Panel_Shop_BuyingCart* cart = SpawnAs(panelBuyingCart);
    if (!cart) return nullptr;
    // A missing profile is replaced by the money shop's keeper, but that field may be unset as
    // well. The second null test, in the call to Set, is therefore still needed before
    // dialogueAsset is read.
    if (!npcProfile) {
        engine::log::Warn("NPC Profile is null, cannot open buying cart panel");
        npcProfile = npcShopTR.Get();
    }
    cart->Set(shopItem, npcProfile, npcProfile ? npcProfile->dialogueAsset.Get() : nullptr);
    return cart;
}

// Form for scene bindings: it turns asset references into the plain pointers the public function
// takes and drops the returned panel.
void PanelsManager::OpenShopFor(engine::AssetRef<ShopData> shopData,
                                engine::AssetRef<NPCProfileSO> npcProfile) {
    OpenPanelShop(shopData.Get(), npcProfile.Get());
}

void PanelsManager::OpenShopSkinKuburanFor(engine::AssetRef<ShopData> shopData,
                                           engine::AssetRef<NPCProfileSO> npcProfile) {
    OpenPanelShopSkinKuburan(shopData.Get(), npcProfile.Get());
}

void PanelsManager::OpenShopSkinPallbearerFor(engine::AssetRef<ShopData> shopData,
                                              engine::AssetRef<NPCProfileSO> npcProfile) {
    OpenPanelShopSkinPallbearer(shopData.Get(), npcProfile.Get());
}

// Closes at most one panel per press. With panels A and B opened in that order, the first press
// closes B and the next one A. With no panel listed it returns before touching the input maps.
void PanelsManager::OnUpdate(float) {
    if (panelStored.empty()) return;
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    engine::ActionMaps& maps = running->Actions();
    const std::vector<std::string> names = maps.MapNames();
    // The map is looked up by name first, so IsEnabled and Get are asked only about a "UI" map
    // that exists. A disabled map ignores the press.
    if (std::find(names.begin(), names.end(), "UI") == names.end() || !maps.IsEnabled("UI")) return;
    if (!maps.Get("UI", "Back").WasPressed()) return;
    if (PanelBase* top = panelStored.back().Get()) top->ClosePanel();
}

// Without parentPanels the copy goes under the manager's own scene object, so a spawned panel has
// a parent either way.
engine::SceneObject& PanelsManager::Spawn(const engine::SceneObject& source) {
    engine::SceneObject* parent = parentPanels.Get();
    return TransformClass::Spawn(source, parent ? parent : &Object());
}

// Copies the whole scene object that carries the template component, then returns the same
// component type from the copy. Callers must test the result, since an unset template is logged
// and gives nullptr. The definition lives in this source file, so code elsewhere, inline header
// code included, cannot instantiate it.
template <typename T>
T* PanelsManager::SpawnAs(const engine::Ref<T>& source) {
    T* shape = source.Get();
    if (!shape) {
        engine::log::Error("{}: a panel template is not set", DebugName());
        return nullptr;
    }
    return Spawn(shape->Object()).template GetComponent<T>();
}

PanelBase* PanelsManager::OpenPanel(const engine::Ref<PanelBase>& panelTemplate) {
    return SpawnAs(panelTemplate);
}

// When no template is set the pop-up is not made and OnConfirmed is never called, so a caller must
// not count on getting an answer.
PopUp_ConfirmationYesNo* PanelsManager::OpenPanelConfirmationYesNo(const std::string& titleConfirmation,
                                                                   const std::string& detailConfirmation,
                                                                   std::function<void(bool)> OnConfirmed) {
    PopUp_ConfirmationYesNo* popUp = SpawnAs(panel_ConfirmationYesNo);
    if (popUp) popUp->SetConfirmation(titleConfirmation, detailConfirmation, std::move(OnConfirmed));
    return popUp;
}

Panel_RewardList* PanelsManager::OpenPopUpReward(const std::vector<RewardData>& rewards) {
    Panel_RewardList* list = SpawnAs(panelRewardList);
    if (list) list->Set(rewards);
    return list;
}

PopUp_RewardCard* PanelsManager::OpenPopUpReward(const RewardData& reward) {
    PopUp_RewardCard* card = SpawnRewardCard();
    if (card) card->Set(reward);
    return card;
}

PopUp_RewardCard* PanelsManager::OpenPopUpReward(const ItemData* item, int amount) {
    PopUp_RewardCard* card = SpawnRewardCard();
    if (card) card->Set(item, amount);
    return card;
}

PopUp_RewardCard* PanelsManager::OpenPopUpReward(Currency currency) {
    PopUp_RewardCard* card = SpawnRewardCard();
    if (card) card->Set(currency);
    return card;
}

// References to destroyed cards are removed before each spawn, which keeps the list from growing
// over a long session. New cards go to the back, the order DismissRewardCard relies on to find the
// newest.
PopUp_RewardCard* PanelsManager::SpawnRewardCard() {
    std::erase_if(rewardCards_, [](const engine::Ref<PopUp_RewardCard>& card) { return !card.Get(); });
    PopUp_RewardCard* card = SpawnAs(panelPopUpSingleReward);
    if (card) rewardCards_.emplace_back(card);
    return card;
}

bool PanelsManager::DismissRewardCard() {
    for (auto card = rewardCards_.rbegin(); card != rewardCards_.rend(); ++card) {
        PopUp_RewardCard* shown = card->Get();
        // A dismissed card can stay listed while it pops out. Skipping it lets a quick second call
        // reach the next older card: with A then B shown, two calls dismiss B and then A.
        if (!shown || shown->IsDismissed()) continue;
        shown->Dismiss();
        return true;
    }
    return false;
}

Panel_BuyDirectSingleItem* PanelsManager::OpenPanelBuySingelItem() {
    return SpawnAs(panel_BuyDirectSingleItem);
}

// Appending keeps the newest panel at the back, where OnUpdate looks for the one to close.
void PanelsManager::AddPanelOpen(PanelBase& panel) {
    panelStored.emplace_back(&panel);
    Input::PlayerInputClass::ActivatePlayerUIInput(false);
}

void PanelsManager::ClosePanel(PanelBase& panel) {
    // Matching by Id removes each entry for this panel wherever it stands, so panels may close out
    // of order. A panel that is not listed changes nothing here, yet the input check still runs.
    std::erase_if(panelStored,
                  [&](const engine::Ref<PanelBase>& listed) { return listed.Id() == panel.Id(); });
    if (IsActive()) Run(ReCheckInputPlayerCharacter());
}

// The wait covers one panel replacing another: if A closes at 0 s and B opens at 0.1 s, the check
// at 0.2 s finds B listed and leaves the input alone. Each close starts its own check, so the
// conditions are read after the wait, not before. Without a PlayerManager the dialogue test is
// skipped.
engine::Routine PanelsManager::ReCheckInputPlayerCharacter() {
    co_await engine::Seconds(0.2);
    if (!panelStored.empty()) co_return;
    engine::Ref<Player::PlayerManager> hub = Player::PlayerManager::instance();
    if (hub && hub->anyDialogActive) co_return;
    Input::PlayerInputClass::CloseUIInput();
}

void PanelsManager::AskYesNo(const std::string& title, const std::string& detail) {
    // The empty callback is allowed: either answer then just closes the pop-up.
    OpenPanelConfirmationYesNo(title, detail, nullptr);
}

void PanelsManager::OpenPopUpRewardItem(const std::string& itemID, int amount) {
    OpenPopUpReward(ItemClass::GetItemByID(itemID), amount);
}

void PanelsManager::OpenBuySingleItemFor(const std::string& itemID, int price) {
    if (Panel_BuyDirectSingleItem* panel = OpenPanelBuySingelItem())
        panel->Set(ItemClass::GetItemByID(itemID), {CURRENCY_TYPE::TR, price}, nullptr);
}

void PanelsManager::OpenPopUpRewardCurrency(CURRENCY_TYPE type, int amount) {
    OpenPopUpReward(Currency{type, amount});
}

// Reads entries in order, so "TR:500,hat:2,cap" gives 500 TR, two of item "hat" and one of "cap".
// Spaces are not trimmed and names are case-sensitive, so " TR:5" is looked up as an item. An
// empty string still opens the list, with no rewards.
void PanelsManager::OpenPopUpRewardList(const std::string& rewards) {
    std::vector<RewardData> list;
    std::stringstream entries(rewards);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        const size_t colon = entry.find(':');
        // Without a colon, find returns npos and substr takes the whole entry as the name, with a
        // count of 1. After a colon, atoi gives 0 for text that does not start with a number.
        const std::string name = entry.substr(0, colon);
        const int count = colon == std::string::npos ? 1 : std::atoi(entry.c_str() + colon + 1);
        RewardData reward;
        if (name == "TR" || name == "DIAMOND") {
            // rewardType is not set in this branch. PopUp_RewardCard reads currencyReward only for
            // CURRENCY, so this relies on that being the default in RewardData.
            reward.currencyReward = {name == "TR" ? CURRENCY_TYPE::TR : CURRENCY_TYPE::DIAMOND, count};
        } else {
            reward.rewardType = REWARD_TYPE::ITEM;
            reward.itemReward = engine::AssetRef<ItemData>(ItemClass::GetItemByID(name));
            reward.amount = count;
        }
        list.push_back(reward);
    }
    OpenPopUpReward(list);
}

}  // namespace TamrokCode
