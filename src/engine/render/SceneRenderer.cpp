/*
 * Keeps lists of registered scene components and turns them into one Frame per Draw. Draw first
 * settles the camera, then brings changed static items up to date and rebuilds their batches, and
 * last gathers the other meshes, lines, emitters, environment and lamps. The lists hold plain
 * pointers, so a component must be removed before it is destroyed. camera_ is the shared result:
 * UpdateCamera writes it, and Draw and WorldToScreen read it, so screen positions follow the last
 * update.
 */
#include "engine/render/SceneRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::render {

namespace {
SceneRenderer* g_current = nullptr;

Camera CameraOf(const VirtualCamera& virtualCamera) {
    const SceneObject& object = virtualCamera.Object();
    Camera camera;
    camera.position = object.Position();
    Quat rotation = object.Rotation();
    camera.view = glm::lookAtLH(camera.position, camera.position + rotation * kForward, rotation * kUp);
    camera.fovDegrees = virtualCamera.fieldOfView;
    camera.nearClip = virtualCamera.nearClip;
    camera.farClip = virtualCamera.farClip;
    return camera;
}

// Clamps, then eases with zero slope at both ends, so a blend starts and stops gently: 0.25 gives
// 0.0625 * 2.5 = 0.156.
float SmoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The camera part of the way from `a` to `b`: position and orientation interpolated, lens blended.
Camera Blend(const Camera& a, const Camera& b, float t) {
    // The inverse of a view matrix turns camera space into world space, so its rotation is the
    // camera's orientation.
    Quat ra = glm::quat_cast(glm::inverse(a.view));
    Quat rb = glm::quat_cast(glm::inverse(b.view));
    Quat r = glm::slerp(ra, rb, t);
    // Starting from b carries over whatever is not interpolated below.
    Camera c = b;
    c.position = glm::mix(a.position, b.position, t);
    c.view = glm::lookAtLH(c.position, c.position + r * kForward, r * kUp);
    c.fovDegrees = glm::mix(a.fovDegrees, b.fovDegrees, t);
    c.nearClip = glm::mix(a.nearClip, b.nearClip, t);
    c.farClip = glm::mix(a.farClip, b.farClip, t);
    return c;
}

// The item keeps the mesh's address, so the mesh must outlive the item.
DrawItem ItemOf(const MeshRenderer& renderer, const Mesh& mesh) {
    DrawItem item;
    item.mesh = &mesh;
    item.world = renderer.Object().WorldMatrix();
    // An edited mesh has no plainer forms.
    if (renderer.model && &mesh == &renderer.model->GetMesh()) {
        item.coarseMesh = &renderer.model->GetCoarseMesh();
        item.middleMesh = &renderer.model->GetMiddleMesh();
    }
    renderer.ApplyTo(item);
    return item;
}
}  // namespace

SceneRenderer::SceneRenderer(Window& window, World& world)
    : window_(window), world_(world), renderer_(std::make_unique<Renderer>(window, RenderQuality::High)) {
    g_current = this;
}

SceneRenderer::~SceneRenderer() {
    // A newer renderer may have taken over as current; destroying an older one must not clear it.
    if (g_current == this) g_current = nullptr;
}

SceneRenderer* SceneRenderer::Current() {
    return g_current;
}

void SceneRenderer::SetQuality(RenderQuality quality) {
    quality_ = quality;
    renderer_->SetQuality(DrawnQuality());
}
void SceneRenderer::SetQualityCeiling(RenderQuality ceiling) {
    ceiling_ = ceiling;
    // The request in quality_ is left alone, so raising the ceiling later brings the asked-for
    // level back.
    renderer_->SetQuality(DrawnQuality());
}
void SceneRenderer::SetRenderScale(float scale) {
    renderer_->SetRenderScale(scale);
}
float SceneRenderer::RenderScale() const {
    return renderer_->RenderScale();
}

void SceneRenderer::Add(MeshRenderer& item) {
    if (item.isStatic && item.DrawnMesh()) {
        // The entry records the appearance as it is now, the baseline that Draw compares with to
        // notice later changes.
        statics_[&item] = {renderer_->AddStatic(ItemOf(item, *item.DrawnMesh())), item};
        staticsDirty_ = true;
        return;
    }
    Insert(meshes_, &item);
}

void SceneRenderer::Remove(MeshRenderer& item) {
    if (auto it = statics_.find(&item); it != statics_.end()) {
        renderer_->RemoveStatic(it->second.id);
        statics_.erase(it);
        staticsDirty_ = true;
    }
    // The plain list is searched as well, because isStatic may have changed since the item was
    // added.
    std::erase(meshes_, &item);
}

void SceneRenderer::Add(VirtualCamera& camera) {
    Insert(cameras_, &camera);
}

void SceneRenderer::Remove(VirtualCamera& camera) {
    std::erase(cameras_, &camera);
    // Clears the pointer before it can dangle; the next camera chosen then counts as a takeover.
    if (live_ == &camera) live_ = nullptr;
}

void SceneRenderer::UpdateCamera() {
    VirtualCamera* best = nullptr;
    // Highest priority wins, and a tie goes to the higher enabledOrder_: priorities 10, 20, 20
    // with orders 1, 2, 3 pick the third.
    for (VirtualCamera* c : cameras_)
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledOrder_ > best->enabledOrder_))
            best = c;
    // With no camera registered, the last view stays in camera_.
    if (!best) return;
    double now = world_.time.unscaledTime;
    if (best != live_) {
        // A view that came in by a cut (one far away, such as a stage) leaves by one: a blend from it
        // would sweep across everything between.
        bool blend = hasCamera_ && best->blendSeconds > 0 && !liveCameInByCut_;
        // Starts from the view shown now, which may itself be halfway through a blend, so an
        // interrupted blend does not jump.
        blendFrom_ = camera_;
        blendStart_ = now;
        blendSeconds_ = blend ? best->blendSeconds : 0;
        // Must follow the test above, which reads the old value. The very first camera does not
        // count as a cut, so the next change may blend.
        liveCameInByCut_ = hasCamera_ && best->blendSeconds <= 0;
        live_ = best;
    }
    // Read afresh at each update, so a blend homes in on a camera that is still moving. A 2 second
    // blend is at t = 0.25 after half a second.
    Camera target = CameraOf(*best);
    float t = blendSeconds_ > 0 ? static_cast<float>((now - blendStart_) / blendSeconds_) : 1.0f;
    camera_ = t >= 1 ? target : Blend(blendFrom_, target, SmoothStep(t));
    if (farClipLimit_ > 0) camera_.farClip = std::min(camera_.farClip, farClipLimit_);
    hasCamera_ = true;
}

void SceneRenderer::Draw() {
    UpdateCamera();
    for (auto& [renderer, entry] : statics_) {
        const Appearance& look = *renderer;
        const Mesh* mesh = renderer->DrawnMesh();
        if (look == entry.shown || !mesh) continue;
        entry.shown = look;
        renderer_->UpdateStatic(entry.id, ItemOf(*renderer, *mesh));
        staticsDirty_ = true;
    }
    // However many static items changed, the batches are rebuilt once per draw.
    if (staticsDirty_) {
        renderer_->BuildStaticBatches();
        staticsDirty_ = false;
    }
    std::vector<DrawItem> items;
    items.reserve(meshes_.size());
    for (MeshRenderer* m : meshes_)
        if (const Mesh* mesh = m->DrawnMesh()) items.push_back(ItemOf(*m, *mesh));
    std::vector<LineStrip> strips;
    for (LineRenderer* line : lines_) strips.push_back(line->Strip());
    std::vector<const ParticleEmitter*> emitters;
    for (ParticleSystem* p : particles_) emitters.push_back(&p->Emitter());

    Frame frame;
    frame.camera = camera_;
    if (!atmospheres_.empty()) {
        // Insert appends, so the front is the atmosphere registered earliest.
        const Atmosphere& a = *atmospheres_.front();
        frame.environment = a;
        if (a.useObjectRotation) frame.environment.sunDirection = a.Object().Forward();
    } else {
        frame.environment = Environment::Day();
    }
    // Lamps are appended after the environment is assigned, since that assignment would replace
    // the list.
    for (LampLight* lamp : lamps_)
        frame.environment.lights.push_back(
            {lamp->Object().Position(), lamp->color, lamp->intensity, lamp->range});
    frame.items = items;
    frame.lines = strips;
    frame.particles = emitters;
    renderer_->Render(frame);
}

bool SceneRenderer::WorldToScreen(Vec3 world, Vec2& screen) const {
    IVec2 size = window_.DrawableSize();
    float aspect = size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
    Vec4 clip = camera_.Projection(aspect) * camera_.view * Vec4(world, 1);
    // At or behind the camera plane the division would blow up or mirror the point; `screen` is
    // left untouched. Points beyond the window's sides still return true, with coordinates outside
    // it.
    if (clip.w <= 1e-5f) return false;
    Vec3 ndc = Vec3(clip) / clip.w;
    // Maps -1..1 to pixels: x = 0.5 in a 1920 wide window gives 0.75 * 1920 = 1440.
    screen = Vec2((ndc.x * 0.5f + 0.5f) * static_cast<float>(size.x),
                  (ndc.y * 0.5f + 0.5f) * static_cast<float>(size.y));
    return true;
}

}  // namespace engine::render
