/*
 * Ties the quest components to the names the engine's type registry knows them by. Nothing is
 * registered at load time: the work is done when `RegisterQuestTypes` is called, so that call must
 * come before anything looks one of these names up in the registry.
 */
#include "progression/quests/QuestTypes.h"

#include "engine/scene/Schema.h"
#include "progression/quests/LahanEventCheck.h"
#include "progression/quests/NPC_Quest.h"
#include "progression/quests/QuestCompassManager.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestEventCheck.h"
#include "progression/quests/QuestListener.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestObject_GraveyardProgression.h"
#include "progression/quests/QuestObject_ManualAddProgression.h"
#include "progression/quests/QuestObject_ManualCompletion.h"
#include "progression/quests/QuestTriggerCompletionCheck.h"
#include "progression/quests/VFX_QuestType.h"

namespace TamrokCode::Quest {

void RegisterQuestTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The name is a hand-written string that the compiler does not check against the class.
    // Renaming a class therefore leaves its registered name as it was, and a new component needs
    // its own line here as well as its include above.
    registry.Register<QuestManager>("QuestManager");
    registry.Register<QuestDatabase>("QuestDatabase");
    registry.Register<QuestListener>("QuestListener");
    registry.Register<QuestEventCheck>("QuestEventCheck");
    registry.Register<QuestTriggerCompletionCheck>("QuestTriggerCompletionCheck");
    registry.Register<LahanEventCheck>("LahanEventCheck");
    registry.Register<QuestObject_ManualAddProgression>("QuestObject_ManualAddProgression");
    registry.Register<QuestObject_ManualCompletion>("QuestObject_ManualCompletion");
    registry.Register<QuestObject_GraveyardProgression>("QuestObject_GraveyardProgression");
    registry.Register<NPC_Quest>("NPC_Quest");
    registry.Register<VFX_QuestType>("VFX_QuestType");
    registry.Register<QuestCompassManager>("QuestCompassManager");
}

}  // namespace TamrokCode::Quest
