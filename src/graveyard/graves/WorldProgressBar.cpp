/*
 * Shows a share as the scaled and shifted fill of a bar and turns the bar toward the view in the
 * late update. The clamped share is stored first, so Ratio is right even without a fill object.
 */
#include "graveyard/graves/WorldProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/ViewTracker.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace TamrokCode {

void WorldProgressBar::Describe(engine::Schema<WorldProgressBar>& schema) {
    schema.Base<ProgressDisplay>()
        .Field("fill", &WorldProgressBar::fill)
        .Field("length", &WorldProgressBar::length)
        .Property("ratio", &WorldProgressBar::Ratio);
}

void WorldProgressBar::SetProgress(float current, float max) {
    ratio_ = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0;
    engine::SceneObject* bar = fill.Get();
    if (!bar) return;
    bar->SetLocalScale({std::max(ratio_, 0.001f), 1, 1});
    // The shift holds the left end still while the scale shrinks the fill: with length 2 and ratio
    // 0.25 the centre moves to -0.75, so the fill spans -1 to -0.5.
    bar->SetLocalPosition({-length / 2 * (1 - ratio_), bar->LocalPosition().y, bar->LocalPosition().z});
}

void WorldProgressBar::OnLateUpdate(float) {
    // Turns about the vertical axis only, so the bar never tips over.
    const auto* view = GetWorld().FindComponent<engine::camera::ViewTracker>();
    if (!view) return;
    const engine::Vec3 toView = view->Object().Position() - Object().Position();
    // With the view straight above or below there is no horizontal direction to face, so the last
    // rotation stays.
    if (std::hypot(toView.x, toView.z) < 1e-3f) return;
    Object().SetRotation(glm::angleAxis(std::atan2(toView.x, toView.z), engine::Vec3(0, 1, 0)));
}

}  // namespace TamrokCode
