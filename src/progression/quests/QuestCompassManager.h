#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/data/QuestDataSO.h"

namespace TamrokCode::Quest {

/// The targets of the compass bar: one list per quest type, without duplicates, and the last target
/// set per type. A target whose object is gone or not active in the scene is dropped.
class QuestCompassManager : public TRSingleton<QuestCompassManager> {
public:
    static void Describe(engine::Schema<QuestCompassManager>& schema);

    /// Adds the target; it becomes the active one of its type while its object is active.
    void SetTransformQuest(engine::Ref<engine::SceneObject> target, QUEST_TYPE type);
    /// Adds the target unless listed and announces it in every case (the bar drops a marker whose
    /// target is not active in the next frame).
    void AddTransform(engine::Ref<engine::SceneObject> target, QUEST_TYPE type);
    void RemoveTransformQuestMarker(engine::Ref<engine::SceneObject> target, QUEST_TYPE type);
    void RemoveAnyNullOrDeactiveMarker();
    /// Sets the active targets again.
    void UpdateQuestTrack();

    engine::Ref<engine::SceneObject> transformActiveMainQuest;
    engine::Ref<engine::SceneObject> transformActiveSideQuest;
    std::vector<engine::Ref<engine::SceneObject>> mainQuest;
    std::vector<engine::Ref<engine::SceneObject>> sideQuest;
    engine::Event<engine::Ref<engine::SceneObject>, QUEST_TYPE> OnCompassItemAdded;

private:
    std::vector<engine::Ref<engine::SceneObject>>& ListOf(QUEST_TYPE type) {
        return type == QUEST_TYPE::SIDE_QUEST ? sideQuest : mainQuest;
    }
};

}  // namespace TamrokCode::Quest
