/*
 * Keeps the compass markers in step with the quest targets. The compass manager's event spawns a
 * marker for a new target, and each late update places the home marker and the quest markers,
 * dropping those whose target no longer counts. Placement turns the camera's position and heading
 * and the target's position into a signed horizontal angle, scales it by the field of view and
 * writes it as an offset along the bar. Distances are measured from playerTransform and not from
 * the camera, so the texts stay empty until OnStart has found the player hub.
 */
#include "progression/ui/UICompassQuestTracker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "progression/quests/QuestCompassManager.h"
#include "progression/ui/UIItemCompass.h"

namespace TamrokCode {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void UICompassQuestTracker::Describe(engine::Schema<UICompassQuestTracker>& schema) {
    using Self = UICompassQuestTracker;
    schema.Field("questCompassManager", &Self::questCompassManager)
        .Field("mainCam", &Self::mainCam)
        .Field("fieldOfView", &Self::fieldOfView)
        .Field("home", &Self::home)
        .Field("compassBar", &Self::compassBar)
        .Field("parentItemCompass", &Self::parentItemCompass)
        .Field("templateMainQuest", &Self::templateMainQuest)
        .Field("templateSideQuest", &Self::templateSideQuest)
        .Field("objectiveMarkerTransformHome", &Self::objectiveMarkerTransformHome)
        .Field("textDistanceHome", &Self::textDistanceHome)
        .Operation("UpdateMarkerPosision", &Self::UpdateMarkerPosision);
}

void UICompassQuestTracker::OnStart() {
    if (!questCompassManager) questCompassManager = engine::Ref(&Quest::QuestCompassManager::Instance());
    added_ = questCompassManager->OnCompassItemAdded.Subscribe(
        [this](engine::Ref<engine::SceneObject> target, QUEST_TYPE type) {
            OnCompassItemAdded(target, type);
        });
    playerManager = Player::PlayerManager::instance();
    if (Player::PlayerManager* hub = playerManager.Get()) playerTransform = hub->Object().Self();
}

void UICompassQuestTracker::OnCompassItemAdded(engine::Ref<engine::SceneObject> target, QUEST_TYPE type) {
    // A target announced again keeps the marker it has, even if the second announcement gives
    // another quest type.
    for (const auto& marker : currentCompassItem)
        if (const UIItemCompass* item = marker.Get(); item && item->compassTargetTransform == target) return;
    // Every type other than SIDE_QUEST gets the main-quest template.
    const UIItemCompass* shape =
        (type == QUEST_TYPE::SIDE_QUEST ? templateSideQuest : templateMainQuest).Get();
    engine::SceneObject* parent = parentItemCompass.Get();
    if (!shape || !parent) return;
    auto* marker = TransformClass::Spawn(shape->Object(), parent).GetComponent<UIItemCompass>();
    marker->SetTarget(target);
    currentCompassItem.emplace_back(marker);
}

void UICompassQuestTracker::OnLateUpdate(float) {
    // The home marker is not part of currentCompassItem, so the target checks in
    // UpdateMarkerPosision never remove it.
    if (engine::ui::UiRect* marker = objectiveMarkerTransformHome.Get(); marker && home) {
        SetMarkerPosition(*marker, home);
        if (engine::ui::UiLabel* text = textDistanceHome.Get()) text->SetText(DistaceFromPlayer(home));
    }
    UpdateMarkerPosision();
}

void UICompassQuestTracker::UpdateMarkerPosision() {
    // The loop walks a copy because markers are erased from currentCompassItem on the way, which
    // would invalidate a loop over the member itself. The value given to erase also lives in the
    // copy and so stays valid while the member shrinks.
    const std::vector<engine::Ref<UIItemCompass>> markers = currentCompassItem;
    for (const auto& marker : markers) {
        UIItemCompass* item = marker.Get();
        if (!item) {
            std::erase(currentCompassItem, marker);
            continue;
        }
        const engine::SceneObject* target = item->compassTargetTransform.Get();
        // A load can leave a giver standing whose quest is no longer taken: its target was withdrawn.
        if (!target || !target->ActiveInHierarchy() || !IsTarget(item->compassTargetTransform)) {
            // Hiding comes before Destroy, so the marker is out of sight even if its object is
            // removed later.
            item->Object().SetActive(false);
            std::erase(currentCompassItem, marker);
            item->Object().Destroy();
            continue;
        }
        item->Object().SetActive(true);
        if (engine::ui::UiRect* rect = item->rectSelf.Get())
            SetMarkerPosition(*rect, item->compassTargetTransform);
        item->SetDistanceText(DistaceFromPlayer(item->compassTargetTransform));
    }
}

bool UICompassQuestTracker::IsTarget(const engine::Ref<engine::SceneObject>& target) const {
    const Quest::QuestCompassManager* manager = questCompassManager.Get();
    // Without a manager nothing counts as a target, so the next update removes all quest markers.
    if (!manager) return false;
    auto listed = [&](const std::vector<engine::Ref<engine::SceneObject>>& targets) {
        return std::find(targets.begin(), targets.end(), target) != targets.end();
    };
    return listed(manager->mainQuest) || listed(manager->sideQuest);
}

void UICompassQuestTracker::SetMarkerPosition(engine::ui::UiRect& marker,
                                              engine::Ref<engine::SceneObject> target) {
    if (const engine::SceneObject* object = target.Get()) SetMarkerPosition(marker, object->Position());
}

// Both vectors hold world x in x and world z in y. The dot product gives the size of the angle and
// the cross product its side: with forward (0, 1), a target at (1, 0) gives acos(0) = 90 and a
// cross product of 1, so +90, while (-1, 0) gives -90. A target exactly behind has a cross product
// of 0 and counts as right, +180.
float UICompassQuestTracker::SignedAngle(engine::Vec2 toTarget, engine::Vec2 forward) {
    const float lengths = glm::length(toTarget) * glm::length(forward);
    // A zero length, as with a target straight above the camera, would make the division below
    // yield NaN.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1 or -1, where acos returns NaN; the clamp
    // prevents that.
    const float angle =
        std::acos(std::clamp(glm::dot(toTarget, forward) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
    return toTarget.x * forward.y - toTarget.y * forward.x >= 0 ? angle : -angle;
}

void UICompassQuestTracker::SetMarkerPosition(engine::ui::UiRect& marker, engine::Vec3 worldPosition) {
    const engine::SceneObject* view = mainCam.Get();
    if (!view) return;
    const engine::Vec3 from = view->Position();
    const engine::Vec3 heading = view->Forward();
    // Height is left out, so a target's elevation does not move its marker sideways.
    const float angle =
        SignedAngle({worldPosition.x - from.x, worldPosition.z - from.z}, {heading.x, heading.z});
    const engine::ui::UiRect* bar = compassBar.Get();
    float width = bar ? bar->Area().Size().x : 0;
    // A bar whose area has no width yet falls back to the size set on its rect. With no bar at all
    // the width stays 0 and the marker is put at offset 0.
    if (bar && width <= 0) width = bar->size.x;
    // With a field of view of 52 and a bar 400 wide, a target 13 degrees to the right gives 2 * 13
    // / 52 = 0.5 and so x = 100; from 26 degrees on the clamp holds it at 200.
    const float x = std::clamp(2 * angle / VerticalFieldOfView(), -1.0f, 1.0f) * (width * 0.5f);
    marker.SetOffset({x, 0});
}

// Follows the last drawn camera, so the marker spacing changes with its field of view. A drawn
// value of 0 or less is replaced by the fieldOfView setting, because SetMarkerPosition divides by
// the result.
float UICompassQuestTracker::VerticalFieldOfView() const {
    const engine::render::SceneRenderer* renderer = engine::render::SceneRenderer::Current();
    const float fov = renderer ? renderer->LastCamera().fovDegrees : fieldOfView;
    return fov > 0 ? fov : fieldOfView;
}

std::string UICompassQuestTracker::DistaceFromPlayer(engine::Ref<engine::SceneObject> target) const {
    const engine::SceneObject* to = target.Get();
    const engine::SceneObject* player = playerTransform.Get();
    if (!to || !player) return {};
    // Unlike the angle, the distance counts height: a target 3 metres across and 4 up is 5 away.
    const float metres = glm::length(to->Position() - player->Position());
    return NumberFormatter::FormatNumber(static_cast<int>(std::nearbyint(metres))) + "m";
}

}  // namespace TamrokCode
