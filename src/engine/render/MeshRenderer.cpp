/*
 * Connects scene components for models, cameras, atmosphere and lamps to the current
 * SceneRenderer: each adds itself when enabled and removes itself when disabled, and does nothing
 * if there is no renderer. A MeshRenderer can also carry an edited mesh, which moves from EditMesh
 * on the CPU through ApplyMeshEdits to the GPU and ends with RevertMesh. An Atmosphere changes its
 * own environment values over time by running a tween.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace engine::render {

namespace {
// Shared by all cameras and only ever increased, so a larger number means enabled more recently.
// The first camera gets 1, which leaves 0 for one not yet enabled.
uint64_t g_cameraOrder = 0;
}

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Field("model", &MeshRenderer::model);
    Appearance::DescribeFields(schema);
    schema.Field("isStatic", &MeshRenderer::isStatic);
}

// Defined here because the header only declares Mesh, and destroying a unique_ptr to it needs the
// full type.
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::OnEnable() {
    if (auto* scene = SceneRenderer::Current()) scene->Add(*this);
}

void MeshRenderer::OnDisable() {
    if (auto* scene = SceneRenderer::Current()) scene->Remove(*this);
}

// Edits show only once applied: until then this still gives the model's mesh. GetMesh may upload
// on first use, so a GL context must be current.
const Mesh* MeshRenderer::DrawnMesh() const {
    if (editedMesh_) return editedMesh_.get();
    return model ? &model->GetMesh() : nullptr;
}

// The first call copies the model's data, or starts empty without a model. Later calls return the
// same copy, so edits add up; the reference ends with RevertMesh.
MeshData& MeshRenderer::EditMesh() {
    if (!edited_) edited_ = std::make_unique<MeshData>(model ? model->Data() : MeshData{});
    return *edited_;
}

void MeshRenderer::ApplyMeshEdits() {
    if (!edited_) return;
    // An existing mesh is updated in place, so pointers handed out by DrawnMesh stay valid.
    if (editedMesh_)
        editedMesh_->Update(*edited_);
    else
        editedMesh_ = std::make_unique<Mesh>(*edited_);
    RefreshStatic();
}

void MeshRenderer::RevertMesh() {
    // Edits that were never applied were never drawn, so dropping the CPU copy is enough.
    if (!editedMesh_) return edited_.reset();
    // A static batch may hold the edited mesh: it lets go before the mesh does.
    std::unique_ptr<Mesh> drawn = std::move(editedMesh_);
    // With both members empty, DrawnMesh already answers with the model while the scene adds this
    // renderer again; `drawn` is destroyed on return.
    edited_.reset();
    RefreshStatic();
}

// Removing and adding again makes the scene take in the changed mesh. An inactive renderer needs
// nothing here, since OnEnable adds it later.
void MeshRenderer::RefreshStatic() {
    auto* scene = SceneRenderer::Current();
    if (!isStatic || !IsActive() || !scene) return;
    scene->Remove(*this);
    scene->Add(*this);
}

// Follows edits that are not yet applied, and walks every position on each call while an edited
// copy exists.
Bounds MeshRenderer::LocalBounds() const {
    if (edited_) return edited_->ComputeBounds();
    return model ? model->LocalBounds() : Bounds{};
}

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("nearClip", &VirtualCamera::nearClip)
        .Field("farClip", &VirtualCamera::farClip)
        .Field("blendSeconds", &VirtualCamera::blendSeconds)
        .Operation("SetPriority", &VirtualCamera::SetPriority);
}

void VirtualCamera::OnEnable() {
    // Renewed at each enabling, so switching a camera off and on makes it the most recent.
    enabledOrder_ = ++g_cameraOrder;
    if (auto* scene = SceneRenderer::Current()) scene->Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* scene = SceneRenderer::Current()) scene->Remove(*this);
}

namespace {
// A template so that AtmosphereLook and Atmosphere, which both derive from Environment, expose the
// same fields.
template <typename T>
void DescribeEnvironment(Schema<T>& schema) {
    schema.Field("sunDirection", &Environment::sunDirection)
        .Field("sunColor", &Environment::sunColor)
        .Field("sunIntensity", &Environment::sunIntensity)
        .Field("shadows", &Environment::shadows)
        .Field("ambientSky", &Environment::ambientSky)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("ambientIntensity", &Environment::ambientIntensity)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogDensity", &Environment::fogDensity)
        .Field("skyTop", &Environment::skyTop)
        .Field("skyHorizon", &Environment::skyHorizon)
        .Field("skyBottom", &Environment::skyBottom)
        .Field("exposure", &Environment::exposure)
        .Field("nightShift", &Environment::nightShift);
}
}  // namespace

void AtmosphereLook::Describe(Schema<AtmosphereLook>& schema) {
    DescribeEnvironment(schema);
}

void Atmosphere::Describe(Schema<Atmosphere>& schema) {
    schema.Field("useObjectRotation", &Atmosphere::useObjectRotation);
    DescribeEnvironment(schema);
    // The cast picks the numbered overload of BlendTo.
    schema.Field("looks", &Atmosphere::looks)
        .Property("blending", &Atmosphere::Blending)
        .Operation("BlendTo", static_cast<void (Atmosphere::*)(int, float)>(&Atmosphere::BlendTo));
}

void Atmosphere::BlendTo(int look, float seconds) {
    // An index outside the list is logged and leaves the current look, and any blend under way, as
    // it was.
    if (look < 0 || look >= static_cast<int>(looks.size()))
        return log::Fault("{}: no look {} to blend to (it has {})", DebugName(), look, looks.size());
    BlendTo(looks[static_cast<size_t>(look)], seconds);
}

void Atmosphere::BlendTo(const Environment& target, float seconds) {
    // Only the Environment part is assigned through this reference, so `looks` and
    // `useObjectRotation` survive a blend.
    Environment& shown = *this;
    if (seconds <= 0 || !IsActive()) {
        // A blend still running would overwrite the target on its next step.
        blend_.Cancel();
        shown = target;
        return;
    }
    // Both ends are copied into the tween, so later changes to `target` do not bend it, and a
    // blend begun halfway through another starts from the mixed values. Half a second into a 2
    // second blend, t is 0.25.
    blend_ = Start(TweenValue(0, 1, seconds,
                              [&shown, from = shown, to = target](float t) { shown = Blend(from, to, t); },
                              {.ease = Ease::Linear}));
}

void Atmosphere::OnEnable() {
    if (auto* scene = SceneRenderer::Current()) scene->Add(*this);
}

void Atmosphere::OnDisable() {
    if (auto* scene = SceneRenderer::Current()) scene->Remove(*this);
}

void LampLight::Describe(Schema<LampLight>& schema) {
    schema.Field("color", &LampLight::color)
        .Field("intensity", &LampLight::intensity)
        .Field("range", &LampLight::range);
}

// Registration happens at this moment only; a lamp enabled without a current SceneRenderer is not
// added until it is enabled again.
void LampLight::OnEnable() {
    if (auto* scene = SceneRenderer::Current()) scene->Add(*this);
}

void LampLight::OnDisable() {
    if (auto* scene = SceneRenderer::Current()) scene->Remove(*this);
}

}  // namespace engine::render
