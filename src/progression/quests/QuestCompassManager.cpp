/*
 * Keeps the compass targets in one list per quest type, plus one active target for each type.
 * SetTransformQuest goes through AddTransform, which lists the target, raises OnCompassItemAdded
 * and then prunes both lists. UpdateQuestTrack sends the active targets down that same path again,
 * which drops those no longer shown.
 */
#include "progression/quests/QuestCompassManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode::Quest {

namespace {
bool Shown(const engine::Ref<engine::SceneObject>& target) {
    const engine::SceneObject* object = target.Get();
    return object && object->ActiveInHierarchy();
}
}  // namespace

void QuestCompassManager::Describe(engine::Schema<QuestCompassManager>& schema) {
    using Self = QuestCompassManager;
    schema.Field("transformActiveMainQuest", &Self::transformActiveMainQuest)
        .Field("transformActiveSideQuest", &Self::transformActiveSideQuest)
        .Field("mainQuest", &Self::mainQuest)
        .Field("sideQuest", &Self::sideQuest)
        .Operation("UpdateQuestTrack", &Self::UpdateQuestTrack)
        .Operation("RemoveAnyNullOrDeactiveMarker", &Self::RemoveAnyNullOrDeactiveMarker);
}

void QuestCompassManager::SetTransformQuest(engine::Ref<engine::SceneObject> target, QUEST_TYPE type) {
    AddTransform(target, type);
    // Any type other than SIDE_QUEST uses the main slot, the same split that ListOf makes.
    engine::Ref<engine::SceneObject>& active =
        type == QUEST_TYPE::SIDE_QUEST ? transformActiveSideQuest : transformActiveMainQuest;
    // A target that is not shown clears the slot; the previous active target is not kept.
    active = Shown(target) ? target : engine::Ref<engine::SceneObject>();
}

void QuestCompassManager::AddTransform(engine::Ref<engine::SceneObject> target, QUEST_TYPE type) {
    std::vector<engine::Ref<engine::SceneObject>>& list = ListOf(type);
    if (std::find(list.begin(), list.end(), target) == list.end()) {
        list.push_back(target);
        if (type == QUEST_TYPE::SIDE_QUEST) engine::log::Debug("TAMBAHKAN COMPASS sIDE quest");
    }
    // Also removes a target that was listed earlier and has since been hidden, not just one added
    // above.
    if (!Shown(target)) std::erase(list, target);
    OnCompassItemAdded.Raise(target, type);
    RemoveAnyNullOrDeactiveMarker();
}

void QuestCompassManager::RemoveTransformQuestMarker(engine::Ref<engine::SceneObject> target,
                                                     QUEST_TYPE type) {
    std::erase(ListOf(type), target);
    RemoveAnyNullOrDeactiveMarker();
}

void QuestCompassManager::RemoveAnyNullOrDeactiveMarker() {
    auto hidden = [](const engine::Ref<engine::SceneObject>& target) { return !Shown(target); };
    std::erase_if(mainQuest, hidden);
    std::erase_if(sideQuest, hidden);
}

void QuestCompassManager::UpdateQuestTrack() {
    // The target is passed by value, so SetTransformQuest can overwrite this same slot while still
    // working with its own copy.
    if (transformActiveMainQuest) SetTransformQuest(transformActiveMainQuest, QUEST_TYPE::STORY_MAIN_QUEST);
    if (transformActiveSideQuest) SetTransformQuest(transformActiveSideQuest, QUEST_TYPE::SIDE_QUEST);
}

}  // namespace TamrokCode::Quest
