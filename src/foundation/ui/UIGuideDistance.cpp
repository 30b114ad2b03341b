/*
 * Guides from one scene object to another: SetGuideDistance stores both ends and raises a flag,
 * and each update while the flag is up rewrites the distance and turns the arrow. Deactivating the
 * object ends the guide through OnDisable, so StopGuide does not lower the flag itself. Both ends
 * are resolved again at each update, and if either is gone the text and arrow stay as they were.
 */
#include "foundation/ui/UIGuideDistance.h"

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode {

void UIGuideDistance::Describe(engine::Schema<UIGuideDistance>& schema) {
    schema.Field("arrowTransform", &UIGuideDistance::arrowTransform)
        .Field("textDistance", &UIGuideDistance::textDistance)
        .Field("warningNoLahat", &UIGuideDistance::warningNoLahat)
        .Field("sourceTransform", &UIGuideDistance::sourceTransform)
        .Field("targetTransform", &UIGuideDistance::targetTransform)
        .Operation("SetGuideDistance", &UIGuideDistance::SetGuideDistance)
        .Operation("StopGuide", &UIGuideDistance::StopGuide)
        .Operation("SetGuideWarningNoLahat", &UIGuideDistance::SetGuideWarningNoLahat);
}

void UIGuideDistance::OnUpdate(float) {
    if (hasSet) SetGuide();
}

void UIGuideDistance::OnDisable() {
    hasSet = false;
}

void UIGuideDistance::SetGuideDistance(engine::Ref<engine::SceneObject> target,
                                       engine::Ref<engine::SceneObject> source, bool isPlayerAsSource) {
    Object().SetActive(true);
    targetTransform = target;
    hasSet = true;
    if (!isPlayerAsSource) {
        sourceTransform = source;
        return;
    }
    engine::Ref<Player::PlayerManager> player = Player::PlayerManager::instance();
    // Without a player the source becomes an empty reference: the guide counts as set, but
    // SetGuide returns early.
    sourceTransform =
        player ? engine::Ref<engine::SceneObject>(&player->Object()) : engine::Ref<engine::SceneObject>();
}

void UIGuideDistance::StopGuide() {
    Object().SetActive(false);
    if (engine::SceneObject* warning = warningNoLahat.Get()) warning->SetActive(false);
}

void UIGuideDistance::SetGuideWarningNoLahat() {
    if (engine::SceneObject* warning = warningNoLahat.Get()) warning->SetActive(true);
}

void UIGuideDistance::SetGuide() {
    engine::SceneObject* target = targetTransform.Get();
    engine::SceneObject* source = sourceTransform.Get();
    if (!target || !source) return;
    const engine::Vec3 way = target->Position() - source->Position();
    const float distance = glm::length(way);
    if (engine::ui::UiLabel* label = textDistance.Get())
        label->SetText(NumberFormatter::FormatFloat(distance, 0) + "m");
    // Ends before the division below, which needs a length above zero.
    if (distance <= 0.00001f) return;
    engine::Vec3 direction = way / distance;
    // Height counts in the distance but not in the arrow's heading. With the target 5 units
    // straight above, the text reads "5m", the flattened direction is zero, and the arrow keeps
    // its rotation because a zero vector has no heading.
    direction.y = 0;
    if (engine::SceneObject* arrow = arrowTransform.Get(); arrow && glm::length(direction) > 0)
        arrow->SetRotation(engine::LookRotation(direction));
}

}  // namespace TamrokCode
