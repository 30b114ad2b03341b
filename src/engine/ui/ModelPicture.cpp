/*
 * Renders a single model or figure into an offscreen target, which painting then shows as a
 * picture. Each render call first compares the size, the object's address and the view with those
 * of the last drawing, and returns early when they match. Otherwise it fits a camera to the
 * object's bounds, lights it and draws one item. Rendering has to come before painting, which
 * shows nothing while there is no target.
 */
#include "engine/ui/ModelPicture.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

namespace {
constexpr int kLargest = 1024;
}

void ModelPicture::Describe(Schema<ModelPicture>& schema) {
    schema.Base<UiWidget>()
        .Field("model", &ModelPicture::model)
        .Field("figure", &ModelPicture::figure)
        .Field("yaw", &ModelPicture::yaw)
        .Field("pitch", &ModelPicture::pitch)
        .Field("fieldOfView", &ModelPicture::fieldOfView)
        .Field("margin", &ModelPicture::margin)
        .Field("zoom", &ModelPicture::zoom)
        .Field("height", &ModelPicture::height)
        .Field("spin", &ModelPicture::spin)
        .Field("tint", &ModelPicture::tint)
        .Field("radius", &ModelPicture::radius)
        .Operation("SetModel", &ModelPicture::SetModel)
        .Operation("SetYaw", &ModelPicture::SetYaw);
}

// Defined here, where RenderTarget is a complete type, as the unique_ptr member needs.
ModelPicture::ModelPicture() = default;
ModelPicture::~ModelPicture() = default;

// Frees the target while hidden; the next render call finds none and draws again.
void ModelPicture::OnDisable() {
    target_.reset();
    drawn_ = nullptr;
}

void ModelPicture::SetModel(const std::string& path) {
    model = AssetRef<render::Model>(Assets::Get().Find<render::Model>(path));
}

unsigned ModelPicture::Texture() const {
    return target_ ? target_->ColorTexture() : 0;
}

void ModelPicture::Render(IVec2 pixels, render::Renderer& renderer, double time) {
    const render::Model* shown = model.Get();
    // A model takes precedence; the figure is consulted only when there is no model.
    const render::SkinnedModel* posed = shown ? nullptr : figure.Get();
    if (!shown && !posed) return;
    const void* drawing = shown ? static_cast<const void*>(shown) : static_cast<const void*>(posed);
    // Clamped before the size comparison, so a request for 3000 pixels matches an existing target
    // of 1024. The lower limit also keeps the aspect ratio from dividing by zero.
    pixels = glm::clamp(pixels, IVec2{8}, IVec2{kLargest});
    // Wrapped in double before narrowing, so the angle stays precise after long running times: a
    // spin of 45 at 10 seconds is 450, wrapped to 90, and a yaw of -30 makes it 60.
    float turn = yaw + static_cast<float>(std::fmod(spin * time, 360.0));
    Vec4 view{turn, pitch, fieldOfView + margin, zoom + height};
    bool sized = target_ && target_->Size() == pixels;
    if (sized && drawn_ == drawing && view == drawnView_) return;
    if (!target_)
        target_ = std::make_unique<render::RenderTarget>(pixels);
    else if (!sized)
        target_->Resize(pixels);

    render::Bounds bounds;
    if (shown) {
        bounds = shown->LocalBounds();
    } else {
        for (const render::Bounds& b : posed->BoneBounds()) bounds.Add(b);
    }
    // Without geometry the bounds become a point at the origin; the 0.01 floor below then keeps
    // the distance positive.
    if (bounds.Empty()) bounds.Add(Vec3{0});
    Vec3 extent = bounds.Extent();
    // With the model's base at 0, its height 2 and `height` 0.85, the camera aims at 1.7.
    Vec3 centre = bounds.min + extent * Vec3{0.5f, height, 0.5f};
    // Half the diagonal, so the fit holds whichever way the model is turned.
    float reach = std::max(glm::length(extent) * 0.5f, 0.01f) * (1 + margin) / std::max(zoom, 0.01f);
    float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
    float halfFov = glm::radians(fieldOfView) * 0.5f;
    // The narrower direction decides: a picture half as wide as it is high doubles the distance.
    float fit = std::min(std::tan(halfFov), std::tan(halfFov) * aspect);
    // At the default margin, zoom and field of view, a diagonal of 2 in a square picture gives
    // 1.06 / 0.2126, about 5.
    float distance = reach / fit;
    Quat look = EulerDegrees({pitch, turn, 0});
    Vec3 eye = centre - look * kForward * distance;

    render::Frame frame;
    frame.camera = render::Camera::LookAt(eye, centre, fieldOfView);
    // Two diagonals either side of the centre enclose the model; the floor keeps the near plane in
    // front of the eye.
    frame.camera.nearClip = std::max(distance - glm::length(extent) * 2, 0.01f);
    frame.camera.farClip = distance + glm::length(extent) * 2;
    frame.environment = render::Environment::Day();
    frame.environment.shadows = false;
    frame.environment.fogDensity = 0;
    frame.environment.fogStart = 1e6f;
    // Turned with the camera, so the light falls from the same side of the picture at every yaw
    // and pitch.
    frame.environment.sunDirection = look * Vec3{0.5f, -0.8f, 0.6f};
    // Declared outside the branches because the frame's spans point at them until the render call
    // returns.
    render::DrawItem item;
    render::SkinnedDrawItem figureItem;
    if (shown) {
        item.mesh = &shown->GetMesh();
        item.tint = tint;
        item.castsShadow = false;
        frame.items = std::span<const render::DrawItem>(&item, 1);
    } else {
        // The rest pose: every bone carries the mesh's own space unchanged.
        restRows_.assign(posed->BoneNames().size() * 3, Vec4{0});
        // Three rows per bone, each with a 1 on the diagonal: an identity without its last row.
        for (size_t bone = 0; bone < posed->BoneNames().size(); ++bone)
            for (int row = 0; row < 3; ++row) restRows_[bone * 3 + row][row] = 1;
        figureItem.mesh = &posed->GetMesh();
        figureItem.boneRows = restRows_;
        figureItem.worldBounds = bounds;
        figureItem.tint = tint;
        figureItem.castsShadow = false;
        frame.skinned = std::span<const render::SkinnedDrawItem>(&figureItem, 1);
    }
    renderer.Render(frame, *target_, render::Background::Transparent);
    // Recorded only after drawing, so an exception on the way leaves the picture due for another
    // attempt.
    drawn_ = drawing;
    drawnView_ = view;
}

void ModelPicture::Paint(UiPainter& painter) const {
    if (!target_) return;
    const Rect& area = painter.Area();
    painter.Picture(target_->ColorTexture(), area, Color{1}, radius);
}

}  // namespace engine::ui
