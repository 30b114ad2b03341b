/*
 * Keeps running totals of gained currency and items and turns them into progress on the
 * achievement statuses. Each gain changes a counter and raises OnAddCounter, whose handler passes
 * the totals to the statuses. That evaluation waits until a load has been handled, because the
 * load zeroes the counters and rebuilds them from the saved records. Statuses travel to and from
 * the save as quest records, and a claim refreshes which achievements are active.
 */
#include "progression/achievements/AchievementManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/data/AchievementDataSO.h"
#include "foundation/data/ItemData.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/quests/QuestStatus.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

void AchievementManager::Describe(engine::Schema<AchievementManager>& schema) {
    using Self = AchievementManager;
    schema.Field("isEnable", &Self::isEnable)
        .Field("collectedTRTotal", &Self::collectedTRTotal)
        .Field("collectedDiamondTotal", &Self::collectedDiamondTotal)
        .Property("isRestored", &Self::IsRestored)
        .Property("claimedCount", &Self::ClaimedCount)
        .Operation("UpdateAchievement", &Self::UpdateAchievement)
        .Operation("RefreshActiveAchievement", &Self::RefreshActiveAchievement)
        .Operation("CollectItem", &Self::CollectItem);
}

void AchievementManager::OnStart() {
    // A manager that is off at the start subscribes to nothing, so setting the flag later does not
    // by itself start the counting of currency.
    if (!isEnable) return;
    subscriptions_ += CurrencyEvent::OnCurrencyIncrease.Subscribe(
        [this](Currency gained) { CurrencyEvent_OnCurrencyIncrease(gained); });
    // The manager listens to its own event, so the Add methods need only raise it and do not call
    // the evaluation themselves.
    subscriptions_ += OnAddCounter.Subscribe([this] { AchievementManager_OnAnyProgress(); });
    subscriptions_ += TRSave::OnLoadedAll.Subscribe([this] { SaveClass_OnLoadedAll(); });
}

void AchievementManager::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    subscriptions_.Clear();
    TRSingleton<AchievementManager>::OnDestroy();
}

void AchievementManager::SetInitialAllStatus(const std::vector<const AchievementDataSO*>& assets) {
    allAchievementStatus.clear();
    for (const AchievementDataSO* asset : assets) {
        auto status = std::make_shared<AchievementStatus>();
        status->SetInitialize(asset);
        allAchievementStatus.push_back(std::move(status));
    }
    // The counters are rebuilt from the same assets, so each item achievement with an item set
    // finds a counter for it.
    SetInitialStatusProgressCounter(assets);
}

void AchievementManager::SetInitialStatusProgressCounter(
    const std::vector<const AchievementDataSO*>& assets) {
    collectedTRTotal = 0;
    collectedDiamondTotal = 0;
    collectSpecificItem.clear();
    for (const AchievementDataSO* asset : assets) {
        if (!asset || !asset->isItem() || !asset->item) continue;
        const std::string& id = asset->item->itemID;
        const bool counted = std::any_of(collectSpecificItem.begin(), collectSpecificItem.end(),
                                         [&](const AchievementSpecificItem& c) { return c.itemId == id; });
        // Achievements for the same item share one counter. With targets of 10 and 50 and a first
        // gain of 5, both are given 5, and a second counter would never be reached by the loops
        // that stop at the first match.
        if (!counted) collectSpecificItem.push_back({asset->item.Get(), id, 0});
    }
}

void AchievementManager::CurrencyEvent_OnCurrencyIncrease(Currency gained) {
    AddCurrencyCollected(gained);
}

void AchievementManager::AddCurrencyCollected(Currency gained) {
    // Gains in other currencies change no counter and raise no event.
    if (gained.currencyType == CURRENCY_TYPE::DIAMOND)
        AddDiamondCollected(gained.amount);
    else if (gained.currencyType == CURRENCY_TYPE::TR)
        AddTRCollected(gained.amount);
}

void AchievementManager::AddTRCollected(int amount) {
    collectedTRTotal = ClampedSum(collectedTRTotal, amount);
    // Raised after the total has changed, since the handler reads the total and gets no amount.
    OnAddCounter.Raise();
}

void AchievementManager::AddDiamondCollected(int amount) {
    collectedDiamondTotal = ClampedSum(collectedDiamondTotal, amount);
    OnAddCounter.Raise();
}

void AchievementManager::AddItemCollected(const ItemData* item, int amount) {
    AddSpecificItem(item, amount);
}

void AchievementManager::AddSpecificItem(const ItemData* item, int amount) {
    if (item) {
        for (AchievementSpecificItem& counter : collectSpecificItem) {
            // Items are matched by ID, not by address. An item without a counter belongs to no
            // achievement and is passed over.
            if (counter.itemId != item->itemID) continue;
            counter.amount = ClampedSum(counter.amount, amount);
            break;
        }
    }
    // This is raised even when nothing was counted; the evaluation then passes on the same totals
    // as before.
    OnAddCounter.Raise();
}

void AchievementManager::CollectItem(const std::string& itemID, int amount) {
    const ItemData* item = ItemClass::GetItemByID(itemID);
    if (!item) {
        engine::log::Warn("{}: no item {} to count", DebugName(), itemID);
        return;
    }
    // Going through AchievementClass applies the isEnable check, which AddItemCollected does not
    // make itself.
    AchievementClass::OnCollectItem(item, amount);
}

void AchievementManager::AchievementManager_OnAnyProgress() {
    // Counters from before the saved game was restored are replaced by it; evaluating them would
    // complete, and pay, achievements already claimed.
    if (!restored_) return;
    // A failing evaluation is logged here, so it does not travel back into the code that reported
    // the gain.
    try {
        UpdateAchievement();
    } catch (const std::exception& failure) {
        engine::log::Warn("UpdateAchievement: {}", failure.what());
    }
}

void AchievementManager::UpdateAchievement() {
    // A claim can rebuild lists that observers hold; the statuses themselves stay.
    const std::vector<std::shared_ptr<AchievementStatus>> statuses = allAchievementStatus;
    for (const auto& status : statuses) {
        const AchievementDataSO* asset = status->achievementData;
        if (!asset) continue;
        if (asset->isCurrency()) {
            // The whole total is handed over, not the latest gain: after gains of 20 and 30 TR,
            // the status is given 50. Repeating the evaluation therefore adds nothing twice. A
            // currency other than DIAMOND is measured by the TR total.
            const int total =
                asset->currencyType == CURRENCY_TYPE::DIAMOND ? collectedDiamondTotal : collectedTRTotal;
            status->SetProgression(total, status->targetProgress);
        } else if (asset->isItem() && asset->item) {
            for (const AchievementSpecificItem& counter : collectSpecificItem) {
                if (counter.itemId != asset->item->itemID) continue;
                status->SetProgression(counter.amount, status->targetProgress);
                break;
            }
        }
    }
}

AchievementStatus* AchievementManager::GetAchievementStatus(const AchievementDataSO* asset) const {
    // A status may have no asset, and a null argument would otherwise match it.
    if (!asset) return nullptr;
    for (const auto& status : allAchievementStatus)
        if (status->achievementData == asset) return status.get();
    return nullptr;
}

void AchievementManager::ClaimAchievement(AchievementStatus& status) {
    status.Claim();
    // Other achievements may depend on this one, so their active flags are worked out again.
    RefreshActiveAchievement();
}

void AchievementManager::RefreshActiveAchievement() {
    for (const auto& status : allAchievementStatus) {
        const AchievementDataSO* asset = status->achievementData;
        // An achievement without requirements is active while the manager is enabled. One that
        // requires A and B stays inactive until both are completed; they need not be claimed.
        status->SetActiveAchievement(asset &&
                                     AchievementClass::IsAchievementAlreadyAchieved(asset->requirements));
    }
}

int AchievementManager::ClaimedCount() const {
    return static_cast<int>(std::count_if(allAchievementStatus.begin(), allAchievementStatus.end(),
                                          [](const auto& status) { return status->isClaimed; }));
}

std::vector<std::shared_ptr<Quest::QuestStatus>> AchievementManager::SavedStatuses() const {
    std::vector<std::shared_ptr<Quest::QuestStatus>> records;
    if (!restored_) {
        // Never restored (switched off, or no load yet): the loaded records go back as they came, so a
        // save cannot replace claimed achievements with fresh ones that would complete and pay again.
        const SaveManager* save = SaveManager::TryGetInstance();
        if (const auto* loaded = save ? save->loaded_QuestStatus.get() : nullptr)
            for (const auto& entry : *loaded)
                if (entry && entry->IsAchievementRecord()) records.push_back(entry);
        return records;
    }
    // After a restore the live statuses are the source, and each one gives a record, with or
    // without progress.
    for (const auto& status : allAchievementStatus) records.push_back(status->ToQuestStatus());
    return records;
}

bool AchievementManager::RestoreFrom(const std::vector<std::shared_ptr<Quest::QuestStatus>>* saved) {
    // Everything is zeroed before the records are read, so progress from before the load cannot
    // mix with them. This also happens when there is no list at all.
    collectedTRTotal = 0;
    collectedDiamondTotal = 0;
    for (AchievementSpecificItem& counter : collectSpecificItem) counter.amount = 0;
    for (const auto& status : allAchievementStatus) {
        status->isActive = status->isCompleted = status->isClaimed = false;
        status->currentProgress = 0;
    }
    // False means that there was no list. An empty list returns true and leaves everything at
    // zero.
    if (!saved) return false;
    const std::string_view prefix = Quest::QuestStatus::kAchievementPrefix;
    for (const auto& entry : *saved) {
        if (!entry || !entry->IsAchievementRecord()) continue;
        // Cutting off the prefix leaves the ID that is compared with achivementID below.
        const std::string id = entry->questID.substr(prefix.size());
        for (const auto& status : allAchievementStatus) {
            const AchievementDataSO* asset = status->achievementData;
            if (status->achivementID != id || !asset) continue;
            status->CopyProgressFrom(*entry);
            // Every evaluation gives each status its counter's value, so the counters are the
            // largest progress of their achievements.
            const int progress = entry->currentProgress;
            // Saved progress of 100 and 250 on two TR achievements restores a total of 250, in
            // whichever order the records come. Adding them would count the same gains twice.
            if (asset->isCurrency() && asset->currencyType == CURRENCY_TYPE::DIAMOND)
                collectedDiamondTotal = std::max(collectedDiamondTotal, progress);
            else if (asset->isCurrency())
                collectedTRTotal = std::max(collectedTRTotal, progress);
            else if (asset->isItem() && asset->item)
                for (AchievementSpecificItem& counter : collectSpecificItem)
                    if (counter.itemId == asset->item->itemID)
                        counter.amount = std::max(counter.amount, progress);
        }
    }
    return true;
}

void AchievementManager::SaveClass_OnLoadedAll() {
    const SaveManager* save = SaveManager::TryGetInstance();
    // A missing list is only a warning: the manager still counts as restored, so a game without
    // saved records can start collecting.
    if (!RestoreFrom(save ? save->loaded_QuestStatus.get() : nullptr)) engine::log::Warn("LOAD GAGAL");
    // This must be set before the next call, which returns at once while it is false.
    restored_ = true;
    AchievementManager_OnAnyProgress();
    // The delayed refresh comes after the evaluation above, so achievements completed by it
    // already count as met requirements.
    refresh_ = Start(WaitForSecondsHelper::WaitForSecondsWithCallback(
        kRefreshDelay, [this] { RefreshActiveAchievement(); }));
}

}  // namespace TamrokCode
