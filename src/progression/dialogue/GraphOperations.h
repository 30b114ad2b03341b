#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

class QuestDataSO;
class ItemData;

/// The game's static doors as operations that dialogue and behaviour graphs (and scene bindings) call
/// by name: the quest facade's node operations and the achievements' collected items. One stands in
/// the scene; a graph finds it by its type.
class GraphOperations : public engine::Component {
public:
    static void Describe(engine::Schema<GraphOperations>& schema);

    void SetReadyToProgressQuest(engine::AssetRef<QuestDataSO> quest);
    void AddProgressQuest(engine::AssetRef<QuestDataSO> quest, int amount);
    void CompleteQuest(engine::AssetRef<QuestDataSO> quest);
    /// Completes after `delay` seconds instead of the quest's own delay.
    void CompleteQuestAfter(engine::AssetRef<QuestDataSO> quest, float delay);
    void CompleteQuestWithActiveCheck(engine::AssetRef<QuestDataSO> quest);
    void EndDialogCompleteQuest(engine::AssetRef<QuestDataSO> quest);
    void CheckQuestProgressCompletion(engine::AssetRef<QuestDataSO> quest);
    void GiveItemToProgressQuest(engine::AssetRef<QuestDataSO> quest, int amount);
    void CheckItemBuyQuestRequirement(engine::AssetRef<ItemData> item, int amount);
    /// Takes `amount` units out of the inventory when the player holds that many.
    void GiveItem(engine::AssetRef<ItemData> item, int amount);
    void CollectItem(engine::AssetRef<ItemData> item, int amount);
};

}  // namespace TamrokCode
