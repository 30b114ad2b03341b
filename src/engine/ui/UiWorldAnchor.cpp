/*
 * Turns a followed object's position, or a fixed point, into a screen position, giving up at the
 * first test that hides it.
 */
#include "engine/ui/UiWorldAnchor.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

void UiWorldAnchor::Describe(Schema<UiWorldAnchor>& schema) {
    schema.Field("target", &UiWorldAnchor::target)
        .Field("worldOffset", &UiWorldAnchor::worldOffset)
        .Field("screenOffset", &UiWorldAnchor::screenOffset)
        .Field("maxDistance", &UiWorldAnchor::maxDistance);
}

bool UiWorldAnchor::Project(Vec2& screen) const {
    render::SceneRenderer* scene = render::SceneRenderer::Current();
    if (!scene) return false;
    Vec3 point = worldOffset;
    if (!target.IsNull()) {
        SceneObject* followed = target.Get();
        // A target that was set but is gone or inactive hides the element, rather than letting the
        // offset count as a world point.
        if (!followed || !followed->ActiveInHierarchy()) return false;
        point += followed->Position();
    }
    const render::Camera& camera = scene->LastCamera();
    // The dot product is the depth along the view direction, so points behind the camera come out
    // negative and fail before projection.
    if (glm::dot(point - camera.position, camera.Forward()) <= camera.nearClip) return false;
    if (maxDistance > 0 && glm::distance(point, camera.position) > maxDistance) return false;
    return scene->WorldToScreen(point, screen);
}

}  // namespace engine::ui
