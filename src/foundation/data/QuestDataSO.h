#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {

enum class QUEST_TYPE { STORY_MAIN_QUEST = 0, SIDE_QUEST = 1 };

inline engine::EnumInfo DescribeEnum(QUEST_TYPE*) {
    return {"QUEST_TYPE", {{"STORY_MAIN_QUEST", 0}, {"SIDE_QUEST", 1}}};
}

/// What completes a quest.
enum class QUEST_TODO {
    MANUAL_COMPLETE = 0,
    DIALOG_COMPLETE = 1,
    BUY_ITEM = 2,
    COLLECT_CURRENCY = 3,
    SPEND_CURRENCY = 4,
    MANUAL_ADD_PROGRESSION = 5,
};

inline engine::EnumInfo DescribeEnum(QUEST_TODO*) {
    return {"QUEST_TODO",
            {{"MANUAL_COMPLETE", 0},
             {"DIALOG_COMPLETE", 1},
             {"BUY_ITEM", 2},
             {"COLLECT_CURRENCY", 3},
             {"SPEND_CURRENCY", 4},
             {"MANUAL_ADD_PROGRESSION", 5}}};
}

enum class BUY_TYPE_ITEM { SPECIFIC_ITEM = 0 };

inline engine::EnumInfo DescribeEnum(BUY_TYPE_ITEM*) {
    return {"BUY_TYPE_ITEM", {{"SPECIFIC_ITEM", 0}}};
}

/// One quest: its texts, the quests it waits for, what completes it, what happens to the player then,
/// and its reward.
class QuestDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<QuestDataSO>& schema);
    /// A quest without an id, a buy quest without its item (it could never progress) or a reward that
    /// cannot be granted is a content error.
    void OnLoaded() override;

    /// The localised name with `useLocalizationQuestName`, else `overrideQuestNames`.
    std::string GetQuestName() const;
    std::string GetQuestDetails() const;
    /// Seconds between the completion and its announcement: 1 behind a black screen, else 0.
    float delayCompleteTime() const { return isFadeBlack ? 1.0f : 0.0f; }
    bool isQuestBuyItem() const { return questTodo == QUEST_TODO::BUY_ITEM; }
    bool questWithSpecificItemRelated() const {
        return isQuestBuyItem() && questBuyType == BUY_TYPE_ITEM::SPECIFIC_ITEM;
    }
    /// The quest has a numeric target.
    bool useAmount() const;
    bool isRelatedWithCurrency() const {
        return questTodo == QUEST_TODO::COLLECT_CURRENCY || questTodo == QUEST_TODO::SPEND_CURRENCY;
    }
    /// A quest has no icon of its own: always "" (callers show its reward's).
    std::string GetQuestIcon() const { return {}; }

    std::string questID;
    bool useLocalizationQuestName = false;
    std::string overrideQuestNames;
    engine::text::LocalizedString questName;
    bool useLocalizationQuestDetails = false;
    std::string overrideQuestDetails;
    engine::text::LocalizedString questDetails;
    /// Quests that must be completed before this one can be taken.
    std::vector<engine::AssetRef<QuestDataSO>> questRequirement;
    bool isHideFromQuestPanel = false;
    QUEST_TYPE questType = QUEST_TYPE::STORY_MAIN_QUEST;
    bool isShowNotifOnTaken = false;
    bool isShowNotifOnCompleted = false;
    /// Completes as soon as the progress reaches the target.
    bool isQuickCompleted = true;
    bool isAnyCompleteDoneFollowAction = false;
    bool isFadeBlack = false;
    bool isTeleportPlayer = false;
    engine::Vec3 teleportPosition{0};
    engine::Quat teleportRoatation{1, 0, 0, 0};
    /// The quest giver starts its dialogue by itself.
    bool isAutoStartDialog = false;
    QUEST_TODO questTodo = QUEST_TODO::MANUAL_COMPLETE;
    BUY_TYPE_ITEM questBuyType = BUY_TYPE_ITEM::SPECIFIC_ITEM;
    /// The item a buy quest is about.
    engine::AssetRef<ItemData> itemData;
    /// The currency a money quest counts.
    Currency currencyQuest;
    /// The target.
    int amount = 0;
    RewardData questReward;
};

}  // namespace TamrokCode
