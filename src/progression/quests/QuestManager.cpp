/*
 * Holds one shared progress record for each quest and moves it from taken to completed.
 * SetInitialAllStatus has to fill allQuest first, since lookups, progress and loads work only on
 * the records found there. Progress comes in through AddProgressQuest, which passes a quest that
 * reaches its target to QuestClass; the CompleteQuest overloads run the timed sequence, with
 * completing_ marking the quests still inside it. A load writes into the same records, then
 * activates quests and finishes those already at their target. A completion activates quests
 * again, and both a completion and a claim save the game.
 */
#include "progression/quests/QuestManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/PlayerTransformClass.h"
#include "player/Player_JenazahHandler.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/QuestClass.h"
#include "services/save/SaveManager.h"

namespace TamrokCode::Quest {

void QuestManager::Describe(engine::Schema<QuestManager>& schema) {
    schema.Property("IsAnyCompletedQuestNotClaimedYet", &QuestManager::IsAnyCompletedQuestNotClaimedYet)
        .Operation("InitializeAllQuestActive", &QuestManager::InitializeAllQuestActive);
}

void QuestManager::OnStart() {
    subscriptions_ +=
        QuestClass::OnQuestTaken.Subscribe([this](const QuestDataSO* q) { QuestClass_OnQuestTaken(q); });
    subscriptions_ +=
        QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO* q) { OnQuestCompleted(q); });
    subscriptions_ +=
        QuestClass::OnQuestClaimed.Subscribe([this](const QuestDataSO* q) { QuestClass_OnQuestClaimed(q); });
    subscriptions_ += CurrencyEvent::OnCurrencyIncrease.Subscribe(
        [](Currency gained) { QuestClass::ProgressQuestCollectCurrency(gained); });
    subscriptions_ += CurrencyEvent::OnCurrencyDecrease.Subscribe(
        [](Currency spent) { QuestClass::ProgressQuestSpendCurrency(spent); });
    // The manager listens to its own transition events: interaction goes off when a completion
    // sequence starts and comes back when it ends, so each start raised needs its matching finish.
    subscriptions_ +=
        OnQuestCompleteTransitionStart.Subscribe([] { Input::PlayerInputClass::DisableAnyInteraction(); });
    subscriptions_ +=
        OnQuestCompleteTransitionFinished.Subscribe([] { Input::PlayerInputClass::EnableAnyInteraction(); });
    subscriptions_ += TRSave::OnLoadedAll.Subscribe([this] { SaveClass_OnLoadedAll(); });
}

void QuestManager::OnDestroy() {
    // The handlers capture this, and events such as those of QuestClass are static and outlive the
    // manager, so the subscriptions go before the base class tears the singleton down.
    subscriptions_.Clear();
    TRSingleton<QuestManager>::OnDestroy();
}

void QuestManager::SetInitialAllStatus(const std::vector<const QuestDataSO*>& questDatas) {
    // Clearing drops this list's share of the old records, so raw pointers obtained earlier from
    // GetQuestStatus or the list getters must not be kept across this call.
    allQuest.clear();
    for (const QuestDataSO* quest : questDatas) {
        auto status = std::make_shared<QuestStatus>();
        status->SetInitialize(quest);
        allQuest.push_back(std::move(status));
    }
}

QuestStatus* QuestManager::GetQuestStatus(const QuestDataSO* questData) {
    // Null leaves quietly here; the warning below reads questID and needs a real asset.
    if (!questData) return nullptr;
    for (const auto& status : allQuest)
        if (status->questID == questData->questID) return status.get();
    engine::log::Warn("Quest:{} Tidak Ada di Manager", questData->questID);
    return nullptr;
}

namespace {
// Returns plain pointers into the shared records in list order, without ownership. The filter gets
// a mutable status because questData() may fill its cache on the first read.
template <typename Keep>
std::vector<QuestStatus*> Select(const std::vector<std::shared_ptr<QuestStatus>>& all, Keep keep) {
    std::vector<QuestStatus*> selected;
    for (const auto& status : all)
        if (keep(*status)) selected.push_back(status.get());
    return selected;
}
// A status whose asset can't be found belongs to no type, so the queries by type leave it out.
bool OfType(QuestStatus& status, QUEST_TYPE type) {
    const QuestDataSO* quest = status.questData();
    return quest && quest->questType == type;
}
}  // namespace

std::vector<QuestStatus*> QuestManager::GetAllQuestInType(QUEST_TYPE type) {
    return Select(allQuest, [type](QuestStatus& s) { return OfType(s, type); });
}

std::vector<QuestStatus*> QuestManager::GetActiveQuestInType(QUEST_TYPE type) {
    return Select(allQuest, [type](QuestStatus& s) { return OfType(s, type) && s.IsActiveOnUI(); });
}

std::vector<QuestStatus*> QuestManager::GetAllActiveQuest() {
    return Select(allQuest, [](QuestStatus& s) { return s.IsActiveOnUI(); });
}

std::vector<QuestStatus*> QuestManager::GetAllActiveQuestReadyToProgress() {
    return Select(allQuest, [](QuestStatus& s) { return s.IsActiveToProgress(); });
}

std::vector<QuestStatus*> QuestManager::GetAllNotTakenQuest() {
    return Select(allQuest, [](QuestStatus& s) { return !s.isActive; });
}

bool QuestManager::IsAnyCompletedQuestNotClaimedYet() const {
    for (const auto& status : allQuest)
        if (status->isCompleted && !status->isClaimed) return true;
    return false;
}

bool QuestManager::IsCompleting(const QuestDataSO* questData) const {
    return questData && completing_.contains(questData->questID);
}

void QuestManager::AddProgressQuest(const QuestDataSO* questData, int amount) {
    try {
        QuestStatus* status = GetQuestStatus(questData);
        // Only completion stops progress. A quest not yet taken still counts, and may even
        // complete from here.
        if (!status || status->isCompleted) return;
        // Progress during a completion under way must not start a second one.
        if (IsCompleting(questData)) return;
        // With progress 3, target 5 and an amount of 2, current becomes 5 and a quick-completed
        // quest is completed at once. Without isQuickCompleted it stays at 5 until something else
        // completes it. A quest without an amount has target 0, so for it any result of 0 or more
        // is enough.
        const int current = static_cast<int>(ClampedSum(status->currentProgress, amount));
        // Stored before the completion call, so that whatever reads the record during that call
        // sees the new count. SetProgression then writes the same value again and raises
        // OnAnyChanged.
        status->currentProgress = current;
        if (current >= status->targetProgress && questData->isQuickCompleted)
            QuestClass::CompleteQuest(questData);
        status->SetProgression(current, status->targetProgress);
    } catch (const std::exception& failure) {
        engine::log::Warn("AddProgressQuest: {}", failure.what());
    }
}

void QuestManager::SetReadyToProgressQuest(const QuestDataSO* questData) {
    try {
        QuestStatus* status = GetQuestStatus(questData);
        if (!status || status->isReadyToProgress) return;
        status->SetReadyToProgress();
    } catch (const std::exception& failure) {
        engine::log::Warn("SetReadyToProgressQuest: {}", failure.what());
    }
}

void QuestManager::CompleteQuest(QuestStatus& status, float delayTime, std::function<void()> onCompleted) {
    // isCompleted turns true only after the delay, so completing_ is what refuses a second call
    // during the wait.
    if (status.isCompleted || completing_.contains(status.questID)) return;
    // The reference is traced back to its shared pointer, so that the routine can share ownership
    // of the record. A status that isn't in allQuest starts nothing, and its onCompleted is not
    // called.
    for (const auto& held : allQuest) {
        if (held.get() != &status) continue;
        completing_.insert(status.questID);
        Run(DelayQuestCompletion(held, delayTime, std::move(onCompleted)));
        return;
    }
}

void QuestManager::CompleteQuest(const QuestDataSO* questData, float delayTime,
                                 std::function<void()> onCompleted) {
    if (QuestStatus* status = GetQuestStatus(questData))
        CompleteQuest(*status, delayTime, std::move(onCompleted));
}

// The parameters are taken by value because they live on in the routine across the wait: the
// status survives even if allQuest is refilled meanwhile.
engine::Routine QuestManager::DelayQuestCompletion(std::shared_ptr<QuestStatus> status, float delayTime,
                                                   std::function<void()> onCompleted) {
    OnQuestCompleteTransitionStart.Raise();
    FadeQuestComplete(status->questData());
    co_await engine::Seconds(delayTime);
    // A quest completed before it was taken counts as taken, so that its reward can be claimed.
    status->isActive = true;
    // The record is completed before its id leaves completing_, so at no moment do both guards let
    // a second completion through. The callback and the finish event come last and find the quest
    // completed.
    status->CompleteQuest();
    completing_.erase(status->questID);
    if (onCompleted) onCompleted();
    OnQuestCompleteTransitionFinished.Raise();
}

void QuestManager::FadeQuestComplete(const QuestDataSO* questData) {
    // isAnyCompleteDoneFollowAction switches off fade and teleport together, whatever the other
    // flags say.
    if (!questData || !questData->isAnyCompleteDoneFollowAction) return;
    // Position, rotation and flag are copied because the fade is handed this function to call.
    // With a fade but no teleport, it does nothing.
    auto teleport = [position = questData->teleportPosition, rotation = questData->teleportRoatation,
                     isTeleport = questData->isTeleportPlayer] {
        if (isTeleport) Player::PlayerTransformClass::MovePlayerTo(position, rotation);
    };
    if (questData->isFadeBlack)
        ScreenCanvasManager::Instance().ScreenFadeBlack(teleport, {});
    else
        teleport();
}

void QuestManager::InitializeAllQuestActive() {
    // Activating a quest runs other code, so the loop goes by index, reads the size anew on each
    // pass and holds its own share of the status.
    for (size_t i = 0; i < allQuest.size(); ++i) {
        std::shared_ptr<QuestStatus> status = allQuest[i];
        QuestClass::ActivateQuest(status->questData());
    }
}

// Works depth first. If A requires B and C, and both require D, the order is D, B, C, A; the
// second visit to D stops at completedQuests.
void QuestManager::CompleteQuestRecursive(const QuestDataSO* quest) {
    if (!quest || completedQuests.contains(quest)) return;
    for (const auto& requirement : quest->questRequirement) CompleteQuestRecursive(requirement.Get());
    CompleteQuestDebug(quest);
}

void QuestManager::CompleteQuestDebug(const QuestDataSO* quest) {
    if (!quest || completedQuests.contains(quest)) return;
    completedQuests.insert(quest);
    engine::log::Info("Quest completed: {}", quest->questID);
    QuestClass::CompleteQuest(quest);
}

std::vector<std::shared_ptr<QuestStatus>> QuestManager::SavedStatuses() const {
    // Copies the pointers, not the records, so the returned list shares its quest statuses with
    // allQuest.
    std::vector<std::shared_ptr<QuestStatus>> records = allQuest;
    if (const AchievementManager* achievements = AchievementManager::TryGetInstance()) {
        std::vector<std::shared_ptr<QuestStatus>> own = achievements->SavedStatuses();
        records.insert(records.end(), own.begin(), own.end());
    }
    return records;
}

bool QuestManager::IsQuestGuideFree() {
    engine::Ref<Player::PlayerManager> player = Player::PlayerManager::instance();
    const Player::PlayerManager* hub = player.Get();
    // Without a player or a coffin handler, nothing can be carried and the guide counts as free.
    const auto* coffin = hub ? hub->GetComponent<Player::Player_JenazahHandler>() : nullptr;
    return !coffin || !coffin->isHoldingJenazah;
}

bool QuestManager::Overlay(const std::vector<std::shared_ptr<QuestStatus>>* saved) {
    // A missing list is a failure, while an empty one succeeds and changes nothing.
    if (!saved) return false;
    for (const auto& entry : *saved) {
        // Achievements keep their records in the same list; they restore their own.
        if (!entry || entry->IsAchievementRecord()) continue;
        for (const auto& status : allQuest) {
            // The try sits inside both loops, so one entry that throws is logged and the remaining
            // ones are still restored.
            try {
                const QuestDataSO* savedQuest = entry->questData();
                // Matching is by asset, so an entry whose quest no longer resolves is passed over.
                // If two entries name the same quest, the later one wins.
                if (savedQuest && savedQuest == status->questData()) status->CopyProgressFrom(*entry);
            } catch (const std::exception& failure) {
                engine::log::Warn("Error loading quest data: {}| {}", failure.what(), status->questID);
            }
        }
    }
    return true;
}

void QuestManager::LoadInitialization(const std::vector<std::shared_ptr<QuestStatus>>& saved) {
    // Unlike SaveClass_OnLoadedAll, this doesn't reset first: a quest without a saved entry keeps
    // the progress it had.
    if (!Overlay(&saved)) {
        engine::log::Warn("LOAD GAGAL");
        return;
    }
    InitializeAllQuestActive();
}

void QuestManager::SaveClass_OnLoadedAll() {
    // A load replaces the progress held: every quest starts as new, then takes what was saved of it.
    for (const auto& status : allQuest) {
        // Fresh values are copied into the existing record instead of replacing it, so pointers to
        // it stay valid.
        QuestStatus fresh;
        fresh.SetInitialize(status->questData());
        status->CopyProgressFrom(fresh);
    }
    // The debug guard would otherwise refuse quests that the load has just reopened.
    completedQuests.clear();
    const SaveManager* save = SaveManager::TryGetInstance();
    // A missing list only logs a warning; the quests then stay as new, and the event and the
    // activation still follow.
    if (!Overlay(save ? save->loaded_QuestStatus.get() : nullptr)) engine::log::Warn("LOAD QUEST GAGAL");
    OnQuestStatusesLoaded.Raise();
    Run(WaitForSecondsHelper::WaitForSecondsWithCallback(kActivationDelay, [this] {
        // Activation comes first because CompleteQuestsAtTarget passes over quests that aren't
        // active.
        InitializeAllQuestActive();
        CompleteQuestsAtTarget();
    }));
}

void QuestManager::CompleteQuestsAtTarget() {
    // Saved between its last count and its completion, a counted quest would wait for a count that may
    // never come (the last plot, once bought, is never bought again).
    for (const auto& status : allQuest) {
        // An active quest saved at 5 of 5 is completed here, while one at 4 of 5 waits for its
        // last count. The test for a target above 0 keeps an uncounted 0 of 0 from passing as
        // done.
        const QuestDataSO* quest = status->questData();
        if (quest && quest->useAmount() && quest->isQuickCompleted && status->isActive &&
            !status->isCompleted && status->targetProgress > 0 &&
            status->currentProgress >= status->targetProgress)
            QuestClass::CompleteQuest(quest);
    }
}

// Toasts show their text as written, so the quest's name goes in without its colour mark-up.
void QuestManager::QuestClass_OnQuestTaken(const QuestDataSO* quest) {
    if (quest && quest->isShowNotifOnTaken)
        TRNotification::ShowNotification(UIText("New Quest:") + " " + quest->GetQuestName(),
                                         NOTIF_TYPE::BASIC);
}

void QuestManager::OnQuestCompleted(const QuestDataSO* quest) {
    if (quest && quest->isShowNotifOnCompleted)
        TRNotification::ShowNotification(UIText("Quest Completed:") + " " + quest->GetQuestName(),
                                         NOTIF_TYPE::BASIC);
    // The completion may have met another quest's requirement. Activating before saving puts the
    // newly taken quests into the same save.
    InitializeAllQuestActive();
    TRSave::SaveAllByButton();
}

void QuestManager::QuestClass_OnQuestClaimed(const QuestDataSO*) {
    TRSave::SaveAllByButton();
}

}  // namespace TamrokCode::Quest
