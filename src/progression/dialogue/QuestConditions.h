#pragma once

#include <string>
#include <vector>

#include "engine/dialogue/ConditionTask.h"
#include "engine/scene/Asset.h"

namespace TamrokCode {

class QuestDataSO;
class ItemData;

enum class QUEST_CHECK { ACTIVE, COMPLETED, CLAIMED, TARGET_ACCOMPLISHED, READY_TO_PROGRESS, TAKEN };
inline engine::EnumInfo DescribeEnum(QUEST_CHECK*) {
    return {"QUEST_CHECK",
            {{"ACTIVE", 0},
             {"COMPLETED", 1},
             {"CLAIMED", 2},
             {"TARGET_ACCOMPLISHED", 3},
             {"READY_TO_PROGRESS", 4},
             {"TAKEN", 5}}};
}

/// Asks the quest facade about one quest: ACTIVE is taken and not completed, TAKEN is taken at all.
class CheckQuest : public engine::dialogue::ConditionTask {
public:
    static void Describe(engine::Schema<CheckQuest>& schema);
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    engine::AssetRef<QuestDataSO> quest;
    QUEST_CHECK check = QUEST_CHECK::ACTIVE;

protected:
    bool OnCheck(engine::dialogue::GraphContext& context) const override;
};

/// The player holds at least `amount` of an item.
class CheckItemAmount : public engine::dialogue::ConditionTask {
public:
    static void Describe(engine::Schema<CheckItemAmount>& schema);
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    engine::AssetRef<ItemData> item;
    int amount = 1;

protected:
    bool OnCheck(engine::dialogue::GraphContext& context) const override;
};

}  // namespace TamrokCode
