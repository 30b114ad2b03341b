#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/data/QuestDataSO.h"

namespace TamrokCode::Quest {

class QuestManager;

/// Every quest of the game, in a fixed order: the graveyard hub counts accepted customers on the quest
/// at position 1 and scripted coverings on the one at position 2.
class QuestDatabase : public TRSingleton<QuestDatabase> {
public:
    static constexpr size_t kCustomerAcceptedQuest = 1;
    static constexpr size_t kGraveCoveredQuest = 2;

    static void Describe(engine::Schema<QuestDatabase>& schema);
    /// Gives the manager one fresh status per quest when the scene holds none yet.
    void OnStart() override;

    /// The manager's statuses become one fresh status per quest, in database order.
    void InitializeQuestDatabase();
    /// The first quest of that id; none with an error.
    const QuestDataSO* GetQuestData(const std::string& questID) const;
    /// The quest at `position`, or none when the database is shorter.
    const QuestDataSO* QuestAt(size_t position) const;

    engine::Ref<QuestManager> questManager;
    std::vector<engine::AssetRef<QuestDataSO>> allQuestData;
};

}  // namespace TamrokCode::Quest
