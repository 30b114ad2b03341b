/*
 * Answers questions about quests and passes changes on to the quest manager; the records
 * themselves stay with the manager. Queries fetch a record through GetQuestStatus, which gives
 * null for a null quest, an absent manager or an unknown quest, so they fall back to false or 0.
 * The completion calls all end in the overload that takes a QuestStatus, which hands the manager a
 * callback that raises OnQuestCompleted. Claiming a reward comes last, because it needs a record
 * already marked completed.
 */
#include "progression/quests/QuestClass.h"

#include "engine/core/Log.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/UIGuideDistance.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestManager.h"

namespace TamrokCode::Quest {

namespace {
// Can be null, so each caller tests the result before using it.
QuestManager* Manager() {
    return QuestManager::TryGetInstance();
}
}  // namespace

QuestStatus* QuestClass::GetQuestStatus(const QuestDataSO* quest) {
    if (!quest) return nullptr;
    QuestManager* manager = Manager();
    return manager ? manager->GetQuestStatus(quest) : nullptr;
}

bool QuestClass::IsQuestActive(const QuestDataSO* quest) {
    const QuestStatus* status = GetQuestStatus(quest);
    // Both flags are tested, so a completed quest counts as not active even if its isActive flag
    // is still set.
    return status && status->isActive && !status->isCompleted;
}

bool QuestClass::IsQuestAlreadyCompleted(const QuestDataSO* quest) {
    const QuestStatus* status = GetQuestStatus(quest);
    return status && status->isCompleted;
}

bool QuestClass::IsQuestAlreadyCompleted(const std::vector<const QuestDataSO*>& quests) {
    // A null entry has no record and therefore makes the whole list count as not completed.
    for (const QuestDataSO* quest : quests)
        if (!IsQuestAlreadyCompleted(quest)) return false;
    return true;
}

int QuestClass::GetQuestCurrentProgress(const QuestDataSO* quest) {
    const QuestStatus* status = GetQuestStatus(quest);
    // A result of 0 can mean no progress yet or no record at all; the caller cannot tell the two
    // apart.
    return status ? status->currentProgress : 0;
}

int QuestClass::GetQuestTargetProgress(const QuestDataSO* quest) {
    const QuestStatus* status = GetQuestStatus(quest);
    return status ? status->targetProgress : 0;
}

bool QuestClass::IsQuestTargetAccomplished(const QuestDataSO* quest) {
    const QuestStatus* status = GetQuestStatus(quest);
    return status && status->IsProgressDone();
}

bool QuestClass::IsAlreadyReadyToProgress(const QuestDataSO* quest) {
    const QuestStatus* status = GetQuestStatus(quest);
    return status && status->isReadyToProgress;
}

std::string QuestClass::GetQuestName(const QuestDataSO* quest) {
    // A null quest still gives the opening and closing tags with nothing between them, so the
    // result is never an empty string.
    return "<color=red>" + (quest ? quest->GetQuestName() : std::string()) + "</color>";
}

const QuestDataSO* QuestClass::GetQuestDataSO(const std::string& questID) {
    const QuestDatabase* database = QuestDatabase::TryGetInstance();
    const QuestDataSO* quest = database ? database->GetQuestData(questID) : nullptr;
    // With a database present, an unknown id is logged twice, there and here; without one, this is
    // the only report.
    if (!quest) engine::log::Error("Quest with ID {} not found!", questID);
    return quest;
}

std::vector<QuestStatus*> QuestClass::GetAllActiveQuestReadyToProgress() {
    QuestManager* manager = Manager();
    return manager ? manager->GetAllActiveQuestReadyToProgress() : std::vector<QuestStatus*>{};
}

void QuestClass::ActivateQuest(const QuestDataSO* quest) {
    QuestStatus* status = GetQuestStatus(quest);
    // A quest that is already active or completed leaves here, so OnQuestTaken is not raised for
    // it again. Past this line the quest is known to be non-null, since a record was found for it.
    if (!status || status->isActive || status->isCompleted) return;
    // The first requirement not completed ends the call with the record untouched. An empty
    // requirement slot counts as not completed and so blocks the quest too.
    for (const auto& requirement : quest->questRequirement)
        if (!IsQuestAlreadyCompleted(requirement.Get())) return;
    // The record changes before the event goes out, so listeners that query the quest see it after
    // the change.
    status->SetActiveQuest();
    OnQuestTaken.Raise(quest);
}

void QuestClass::AddProgressQuest(const QuestDataSO* quest, int amountProgressToAdd) {
    if (QuestManager* manager = Manager()) manager->AddProgressQuest(quest, amountProgressToAdd);
}

void QuestClass::SetReadyToProgressQuest(const QuestDataSO* quest) {
    if (QuestManager* manager = Manager()) manager->SetReadyToProgressQuest(quest);
}

void QuestClass::CompleteQuest(const QuestDataSO* quest) {
    // The null test has to come first here, because reading the delay already dereferences the
    // quest.
    if (quest) CompleteQuest(quest, quest->delayCompleteTime());
}

void QuestClass::CompleteQuest(const QuestDataSO* quest, float customDelayTime) {
    if (QuestStatus* status = GetQuestStatus(quest)) CompleteQuest(*status, customDelayTime);
}

void QuestClass::CompleteQuest(QuestStatus& status, float delayTime) {
    QuestManager* manager = Manager();
    if (!manager) return;
    // While the keeper carries a coffin the arrow guides him to its grave and stops when he lets go.
    if (engine::Ref<Player::PlayerManager> player = Player::PlayerManager::instance();
        player && QuestManager::IsQuestGuideFree())
        if (UIGuideDistance* guide = player->questUIGuideDistance.Get()) guide->StopGuide();
    // The callback may run after this function has returned, so it captures the quest pointer by
    // value and not the `status` reference.
    const QuestDataSO* quest = status.questData();
    manager->CompleteQuest(status, delayTime, [quest] { OnQuestCompleted.Raise(quest); });
}

void QuestClass::CompleteQuestWithActiveCheck(const QuestDataSO* quest) {
    // A null quest is not active either, so it ends in this branch and is shown with an empty
    // name.
    if (!IsQuestActive(quest)) {
        TRNotification::ShowNotification("Quest: " + (quest ? quest->GetQuestName() : std::string()) +
                                             " Is Not Active or Already Completed!",
                                         NOTIF_TYPE::BASIC);
        return;
    }
    CompleteQuest(quest);
}

void QuestClass::EndDialogCompleteQuest(const QuestDataSO* quest) {
    if (!quest) {
        engine::log::Warn("KOSONG BOSS, ISI DULU!");
        return;
    }
    // A quest with any other questTodo is passed over without a message.
    if (quest->questTodo == QUEST_TODO::DIALOG_COMPLETE) CompleteQuest(quest);
}

void QuestClass::CheckQuestProgressCompletion(const QuestDataSO* quest) {
    if (!quest) {
        engine::log::Warn("KOSONG BOSS, ISI DULU!");
        return;
    }
    if (IsQuestTargetAccomplished(quest)) CompleteQuest(quest);
}

void QuestClass::ClaimQuestReward(const QuestDataSO* quest) {
    QuestStatus* status = GetQuestStatus(quest);
    if (!status || !status->isCompleted || status->isClaimed) return;
    // The grant comes before the claimed mark: if it fails, isClaimed stays unset and the claim
    // can be tried again. Once the record is marked, the test above stops a second payout.
    if (!RewardClass::GetReward(quest->questReward, true)) return;
    status->ClaimReward();
    OnQuestClaimed.Raise(quest);
}

void QuestClass::GiveItem(const ItemData* item, int amount, bool& success) {
    // The tests run left to right and stop at the first failure. Holding 3 with an amount of 5, 3
    // >= 5 is false, so DecreaseItem is not called and `success` becomes false.
    success =
        item && PlayerInventory::GetItemAmount(item) >= amount && PlayerInventory::DecreaseItem(item, amount);
}

void QuestClass::GiveItemToProgressQuest(const QuestDataSO* quest, int itemAmountToGive) {
    if (!quest) {
        engine::log::Warn("KOSONG BOSS, ISI DULU!");
        return;
    }
    bool given = false;
    GiveItem(quest->itemData.Get(), itemAmountToGive, given);
    if (!given) {
        engine::log::Warn("GA CUKUP, KASIH PENGECEKAN DI ATAS NODE NYA");
        return;
    }
    // Reached only after the items have left the inventory; the progress added equals the number
    // given, so handing over 3 adds 3.
    AddProgressQuest(quest, itemAmountToGive);
}

void QuestClass::CheckItemBuyQuestRequirement(const ItemData* itemBought, int amount) {
    QuestManager* manager = Manager();
    if (!manager || !itemBought) return;
    for (QuestStatus* status : manager->GetAllActiveQuestReadyToProgress()) {
        const QuestDataSO* quest = status->questData();
        // Items are matched by pointer, so it must be the very same asset. Each matching quest
        // gets the full amount: buying 4 adds 4 to two quests that both ask for the item.
        if (quest && quest->questWithSpecificItemRelated() && quest->itemData.Get() == itemBought)
            manager->AddProgressQuest(quest, amount);
    }
}

namespace {
// Kind and currency must both match. Gaining 50 of one currency adds 50 to each ready collect
// quest in that currency and leaves spend quests and other currencies alone.
void ProgressMoneyQuests(QUEST_TODO todo, Currency money) {
    for (QuestStatus* status : QuestClass::GetAllActiveQuestReadyToProgress()) {
        const QuestDataSO* quest = status->questData();
        if (quest && quest->questTodo == todo && quest->currencyQuest.currencyType == money.currencyType)
            QuestClass::AddProgressQuest(quest, money.amount);
    }
}
}  // namespace

void QuestClass::ProgressQuestCollectCurrency(Currency gained) {
    ProgressMoneyQuests(QUEST_TODO::COLLECT_CURRENCY, gained);
}

void QuestClass::ProgressQuestSpendCurrency(Currency spent) {
    ProgressMoneyQuests(QUEST_TODO::SPEND_CURRENCY, spent);
}

std::string QuestClass::GetItemGiveQuestProgress(const QuestDataSO*) {
    engine::log::Warn("BELOM");
    return "Belom";
}

void QuestClass::GetItemGiveQuest(const QuestDataSO*) {
    engine::log::Warn("BELOM");
}
void QuestClass::GetItemGiveQuestName(const QuestDataSO*) {
    engine::log::Warn("BELOM");
}
void QuestClass::GetItemGiveTargetInfo(const QuestDataSO*) {
    engine::log::Warn("BELOM");
}

}  // namespace TamrokCode::Quest
