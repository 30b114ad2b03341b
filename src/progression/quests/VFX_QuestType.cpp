/*
 * Switches between two scene effects so that at most one of them is shown, tolerating references
 * that are unset.
 */
#include "progression/quests/VFX_QuestType.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode::Quest {

void VFX_QuestType::Describe(engine::Schema<VFX_QuestType>& schema) {
    schema.Field("mainQuest", &VFX_QuestType::mainQuest)
        .Field("sideQuest", &VFX_QuestType::sideQuest)
        .Operation("SetVfx", &VFX_QuestType::SetVfx)
        .Operation("DisableAll", &VFX_QuestType::DisableAll);
}

void VFX_QuestType::SetVfx(QUEST_TYPE type) {
    DisableAll();
    // Any type other than SIDE_QUEST picks the main effect. Both were hidden just before, so a
    // missing effect leaves nothing showing.
    engine::SceneObject* shown = (type == QUEST_TYPE::SIDE_QUEST ? sideQuest : mainQuest).Get();
    if (shown) shown->SetActive(true);
}

void VFX_QuestType::DisableAll() {
    if (engine::SceneObject* effect = mainQuest.Get()) effect->SetActive(false);
    if (engine::SceneObject* effect = sideQuest.Get()) effect->SetActive(false);
}

}  // namespace TamrokCode::Quest
