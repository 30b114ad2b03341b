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
#include "progression/quests/QuestClass.h"

namespace TamrokCode {

void PanelsManager::Describe(engine::Schema<PanelsManager>& schema) {
    schema.Field("parentPanels", &PanelsManager::parentPanels)
        .Field("panelPopUpSingleReward", &PanelsManager::panelPopUpSingleReward)
        .Field("panelRewardList", &PanelsManager::panelRewardList)
        .Field("panel_BuyDirectSingleItem", &PanelsManager::panel_BuyDirectSingleItem)
        .Field("panel_ConfirmationYesNo", &PanelsManager::panel_ConfirmationYesNo)
        .Field("panelQuest", &PanelsManager::panelQuest)
        .Field("panelAchievement", &PanelsManager::panelAchievement)
        .Field("panelAchievementCompleted", &PanelsManager::panelAchievementCompleted)
        .Property("openPanels", &PanelsManager::OpenCount)
        .Operation("OpenPanelConfirmationYesNo", &PanelsManager::AskYesNo)
        .Operation("OpenPopUpRewardItem", &PanelsManager::OpenPopUpRewardItem)
        .Operation("OpenPopUpRewardCurrency", &PanelsManager::OpenPopUpRewardCurrency)
        .Operation("OpenPopUpRewardList", &PanelsManager::OpenPopUpRewardList)
        .Operation("OpenPanelBuySingelItem", &PanelsManager::OpenBuySingleItemFor)
        .Operation("OpenPanelQuest", &PanelsManager::OpenPanelQuest)
        .Operation("OpenPanelAchievement", &PanelsManager::OpenPanelAchievement);
}

void PanelsManager::OnStart() {
    // Any quest completing closes every open panel, in the order they were opened.
    questCompleted_ = Quest::QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO*) {
        for (const engine::Ref<PanelBase>& open : std::vector<engine::Ref<PanelBase>>(panelStored))
            if (PanelBase* panel = open.Get()) panel->ClosePanel();
    });
    achievementCompleted_ =
        AchievementClass::OnAchievementCompleted.Subscribe([this](AchievementStatus* status) {
            auto* popUp = dynamic_cast<Panel_AchievementCompleted*>(OpenPanel(panelAchievementCompleted));
            if (popUp && status) popUp->Set(*status);
        });
}

PanelBase* PanelsManager::OpenPanelQuest() {
    return OpenPanel(panelQuest);
}

PanelBase* PanelsManager::OpenPanelAchievement() {
    return OpenPanel(panelAchievement);
}

void PanelsManager::OnUpdate(float) {
    if (panelStored.empty()) return;
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    engine::ActionMaps& maps = running->Actions();
    const std::vector<std::string> names = maps.MapNames();
    if (std::find(names.begin(), names.end(), "UI") == names.end() || !maps.IsEnabled("UI")) return;
    if (!maps.Get("UI", "Back").WasPressed()) return;
    if (PanelBase* top = panelStored.back().Get()) top->ClosePanel();
}

engine::SceneObject& PanelsManager::Spawn(const engine::SceneObject& source) {
    engine::SceneObject* parent = parentPanels.Get();
    return TransformClass::Spawn(source, parent ? parent : &Object());
}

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
    PopUp_RewardCard* card = SpawnAs(panelPopUpSingleReward);
    if (card) card->Set(reward);
    return card;
}

PopUp_RewardCard* PanelsManager::OpenPopUpReward(const ItemData* item, int amount) {
    PopUp_RewardCard* card = SpawnAs(panelPopUpSingleReward);
    if (card) card->Set(item, amount);
    return card;
}

PopUp_RewardCard* PanelsManager::OpenPopUpReward(Currency currency) {
    PopUp_RewardCard* card = SpawnAs(panelPopUpSingleReward);
    if (card) card->Set(currency);
    return card;
}

Panel_BuyDirectSingleItem* PanelsManager::OpenPanelBuySingelItem() {
    return SpawnAs(panel_BuyDirectSingleItem);
}

void PanelsManager::AddPanelOpen(PanelBase& panel) {
    panelStored.emplace_back(&panel);
    Input::PlayerInputClass::ActivatePlayerUIInput(false);
}

void PanelsManager::ClosePanel(PanelBase& panel) {
    std::erase_if(panelStored,
                  [&](const engine::Ref<PanelBase>& listed) { return listed.Id() == panel.Id(); });
    if (IsActive()) Run(ReCheckInputPlayerCharacter());
}

engine::Routine PanelsManager::ReCheckInputPlayerCharacter() {
    co_await engine::Seconds(0.2);
    if (!panelStored.empty()) co_return;
    engine::Ref<Player::PlayerManager> hub = Player::PlayerManager::instance();
    if (hub && hub->anyDialogActive) co_return;
    Input::PlayerInputClass::CloseUIInput();
}

void PanelsManager::AskYesNo(const std::string& title, const std::string& detail) {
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

void PanelsManager::OpenPopUpRewardList(const std::string& rewards) {
    std::vector<RewardData> list;
    std::stringstream entries(rewards);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        const size_t colon = entry.find(':');
        const std::string name = entry.substr(0, colon);
        const int count = colon == std::string::npos ? 1 : std::atoi(entry.c_str() + colon + 1);
        RewardData reward;
        if (name == "TR" || name == "DIAMOND") {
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
