#include "engine/camera/ViewTracker.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine::camera {

void ViewTracker::Describe(Schema<ViewTracker>&) {}

void ViewTracker::OnUpdate(float) {
    const render::SceneRenderer* renderer = render::SceneRenderer::Current();
    if (!renderer) return;
    const render::Camera& view = renderer->LastCamera();
    // The view matrix takes world to view space; its rotation part inverted is the view's turn.
    Quat turn = glm::normalize(glm::quat_cast(glm::transpose(glm::mat3(view.view))));
    Object().SetPositionAndRotation(view.position, turn);
}

}  // namespace engine::camera
