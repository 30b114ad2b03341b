#pragma once

#include "engine/scene/Component.h"
#include "foundation/data/QuestDataSO.h"

namespace TamrokCode::Quest {

/// The effect over a quest giver that tells a main quest from a side quest.
class VFX_QuestType : public engine::Component {
public:
    static void Describe(engine::Schema<VFX_QuestType>& schema);

    /// Shows the effect of `type` only.
    void SetVfx(QUEST_TYPE type);
    void DisableAll();

    engine::Ref<engine::SceneObject> mainQuest;
    engine::Ref<engine::SceneObject> sideQuest;
};

}  // namespace TamrokCode::Quest
