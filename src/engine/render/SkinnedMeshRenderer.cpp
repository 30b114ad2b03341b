/*
 * Turns a skinned model and its bone objects into one draw item per gathering. Enabling fills an
 * empty bone list by name, then registers with the current scene's renderer. Gathering calls Pose,
 * which writes the shared rows_ and bounds_ that the item is made from; WorldBounds runs the same
 * Pose, so it overwrites those rows too.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/animation/Skeleton.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine::render {

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Field("model", &SkinnedMeshRenderer::model)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone)
        .Field("bones", &SkinnedMeshRenderer::bones);
    Appearance::DescribeFields(schema);
    schema.Operation("RebindBones", &SkinnedMeshRenderer::RebindBones)
        .Operation("SetRootBone", &SkinnedMeshRenderer::SetRootBone);
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() {
    // OnDisable clears the flag, so a component disabled before its destruction is not removed a
    // second time.
    if (registered_)
        if (SceneRenderer* scene = SceneRenderer::Current()) scene->GetRenderer().RemoveSkinned(*this);
}

void SkinnedMeshRenderer::OnEnable() {
    // A list that already has entries is kept. The resize comes first so that each empty slot
    // takes its name from the model in BoneName.
    if (bones.empty() && model) {
        bones.resize(model->BoneNames().size());
        SceneObject* root = rootBone.Get();
        if (!root) root = Object().Parent() ? Object().Parent() : &Object();
        RebindBones(root->Self());
    }
    if (SceneRenderer* scene = SceneRenderer::Current()) {
        scene->GetRenderer().AddSkinned(*this);
        registered_ = true;
    }
}

void SkinnedMeshRenderer::OnDisable() {
    if (SceneRenderer* scene = SceneRenderer::Current()) scene->GetRenderer().RemoveSkinned(*this);
    registered_ = false;
}

std::string SkinnedMeshRenderer::BoneName(size_t index) const {
    if (index < bones.size())
        if (SceneObject* bone = bones[index].Get()) return bone->Name();
    return model && index < model->BoneNames().size() ? model->BoneNames()[index] : std::string();
}

void SkinnedMeshRenderer::RebindBones(Ref<SceneObject> root) {
    rootBone = root;
    SceneObject* top = root.Get();
    if (!top) return;
    if (model && bones.size() < model->BoneNames().size()) bones.resize(model->BoneNames().size());
    // A bound slot is looked up by its present object's name, which may differ from the model's.
    for (size_t i = 0; i < bones.size(); ++i)
        if (SceneObject* found = animation::FindInSubtree(*top, BoneName(i))) bones[i] = found->Self();
}

void SkinnedMeshRenderer::Pose() {
    const SkinnedModel& skinned = *model;
    const auto& inverseBind = skinned.InverseBind();
    const auto& boneBounds = skinned.BoneBounds();
    rows_.resize(inverseBind.size() * 3);
    bounds_ = Bounds{};
    const Mat4& own = Object().WorldMatrix();
    for (size_t i = 0; i < inverseBind.size(); ++i) {
        SceneObject* bone = i < bones.size() ? bones[i].Get() : nullptr;
        // Without a bone the inverse bind matrix is left out too, as the vertices already lie in
        // model space.
        Mat4 skin = bone ? bone->WorldMatrix() * inverseBind[i] : own;
        // GLM indexes columns, so the transpose makes rows reachable; the fourth, 0 0 0 1 in an
        // affine matrix, is dropped. Bone 2 fills rows_[6] to rows_[8].
        Mat4 rows = glm::transpose(skin);
        for (size_t r = 0; r < 3; ++r) rows_[i * 3 + r] = rows[static_cast<int>(r)];
        bounds_.Add(boneBounds[i].Transformed(skin));
    }
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    if (!model) return {};
    Pose();
    return bounds_;
}

void SkinnedMeshRenderer::GatherSkinned(std::vector<SkinnedDrawItem>& out) {
    if (!model || !IsActive()) return;
    Pose();
    SkinnedDrawItem item;
    item.mesh = &model->GetMesh();
    item.coarseMesh = &model->GetCoarseMesh();
    item.middleMesh = &model->GetMiddleMesh();
    item.shadowMesh = &model->GetShadowMesh();
    // A view, not a copy: resizing rows_ before the frame is drawn would leave it dangling.
    item.boneRows = rows_;
    item.worldBounds = bounds_;
    ApplyTo(item);
    out.push_back(item);
}

}  // namespace engine::render
