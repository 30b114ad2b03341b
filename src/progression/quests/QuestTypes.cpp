#include "progression/quests/QuestTypes.h"

#include "engine/scene/Schema.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestManager.h"

namespace TamrokCode::Quest {

void RegisterQuestTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<QuestManager>("QuestManager");
    registry.Register<QuestDatabase>("QuestDatabase");
}

}  // namespace TamrokCode::Quest
