/*
 * Builds four meshes of a character from one list of shapes at load time, and uploads each on
 * request. OnLoaded numbers the skeleton's bones and pairs left with right, then runs the same
 * build once per level of detail. All four meshes therefore share the bone order of the names,
 * inverse bind matrices and boxes, and one set of bone rows poses any of them.
 */
#include "engine/render/SkinnedModel.h"

#include <algorithm>
#include <optional>

#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedDrawItem.h"

namespace engine::render {

std::string OppositeBone(const std::string& name) {
    // "Left" is tried first and just its first occurrence is swapped: "LeftHand" gives
    // "RightHand", and a name holding both words has its "Left" replaced.
    for (auto [from, to] : {std::pair{"Left", "Right"}, std::pair{"Right", "Left"}}) {
        size_t at = name.find(from);
        if (at != std::string::npos)
            return name.substr(0, at) + to + name.substr(at + std::string(from).size());
    }
    return name;
}

SkinnedModel::SkinnedModel() = default;
SkinnedModel::~SkinnedModel() = default;

void SkinnedModel::Describe(Schema<SkinnedModel>& schema) {
    schema.Field("skeleton", &SkinnedModel::skeleton)
        .Field("shapes", &SkinnedModel::shapes)
        .Field("groundShade", &SkinnedModel::groundShade);
}

namespace {

/// Metres: shapes smaller than this in every direction are left out of the coarse figure.
constexpr float kSmallestFarShape = 0.03f;
/// Metres: shapes smaller than this in every direction cast no shadow a soft shadow map could show
/// (under two texels of the default map, 9 cm).
constexpr float kSmallestShadowShape = 0.15f;

enum class Detail { Full, Middle, Coarse, Shadow };

/// The mesh seen in a mirror across x = 0, its vertices moved to the opposite side's bones.
MeshData Mirrored(MeshData mesh, const std::vector<int>& oppositeBone) {
    for (Vec3& p : mesh.positions) p.x = -p.x;
    for (Vec3& n : mesh.normals) n.x = -n.x;
    // Reflection reverses the winding, so triangle 0 1 2 becomes 0 2 1 to keep its front face
    // outwards.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    for (uint8_t& bone : mesh.bones) bone = static_cast<uint8_t>(oppositeBone[bone]);
    return mesh;
}

}  // namespace

void SkinnedModel::OnLoaded() {
    auto fail = [&](const std::string& what) { throw EngineError(Path() + ": " + what); };
    if (!skeleton) fail("a skinned model needs a skeleton");
    const animation::Skeleton& bones = *skeleton;
    // The limit also keeps each bone index within the uint8_t that a vertex stores.
    if (bones.bones.empty() || bones.bones.size() > static_cast<size_t>(kMaxSkinBones))
        fail("its skeleton must have between 1 and " + std::to_string(kMaxSkinBones) + " bones");
    BoneIndices indices;
    boneNames_.clear();
    inverseBind_.clear();
    std::vector<int> opposite;
    for (size_t i = 0; i < bones.bones.size(); ++i) {
        boneNames_.push_back(bones.bones[i].name);
        indices[bones.bones[i].name] = static_cast<int>(i);
        inverseBind_.push_back(glm::inverse(bones.RestMatrices()[i]));
    }
    for (const std::string& name : boneNames_) {
        // A bone without a counterpart maps to itself, so the table has an entry for each bone and
        // Mirrored can index it unchecked.
        int twin = bones.Find(OppositeBone(name));
        opposite.push_back(twin < 0 ? bones.Find(name) : twin);
    }

    auto build = [&](Detail detail) {
        // Twins are gathered apart because Mirrored flips a whole mesh and moves all its vertices
        // to the opposite bones.
        ModelBuilder builder(indices), twins(indices);
        bool anyTwins = false;
        for (const Shape& full : shapes) {
            std::optional<ShapeDesc> shape = full;
            if (detail == Detail::Coarse) shape = CoarseShape(full, kSmallestFarShape);
            if (detail == Detail::Middle) shape = MiddleShape(full, kSmallMiddleShape);
            if (detail == Detail::Shadow) shape = CoarseShape(full, kSmallestShadowShape);
            // The simplified levels may yield no shape at all, which leaves this one out of that
            // mesh.
            if (!shape) continue;
            try {
                if (shape->mirror.x >= 0.5f && OppositeBone(shape->bone) != shape->bone) {
                    // Cleared before both additions, since the copy comes from Mirrored. A
                    // mirrored shape on a bone with no side in its name keeps its flag and goes to
                    // the builder as it is.
                    shape->mirror.x = 0;
                    builder.Add(*shape);
                    twins.Add(*shape);
                    anyTwins = true;
                } else {
                    builder.Add(*shape);
                }
            } catch (const EngineError& e) {
                // Thrown again with the model's path in front, so the message tells which asset is
                // at fault.
                fail(e.what());
            }
        }
        MeshData data = builder.Finish(groundShade);
        if (anyTwins) data.Append(Mirrored(twins.Finish(groundShade), opposite));
        // A model whose shapes all sit on the first bone comes back without bone indices.
        if (data.bones.empty()) data.bones.assign(data.positions.size(), 0);
        return data;
    };
    data_ = build(Detail::Full);
    middleData_ = build(Detail::Middle);
    coarseData_ = build(Detail::Coarse);
    shadowData_ = build(Detail::Shadow);

    boneBounds_.assign(boneNames_.size(), Bounds{});
    // Boxes are taken from the full mesh in rest pose; Pose later moves each one by its bone's
    // matrix.
    for (size_t i = 0; i < data_.positions.size(); ++i) boneBounds_[data_.bones[i]].Add(data_.positions[i]);
}

const Mesh& SkinnedModel::GetMesh() const {
    return UploadOnce(mesh_, data_);
}

const Mesh& SkinnedModel::GetCoarseMesh() const {
    // The full mesh is an argument here, so asking for a simpler one first uploads the full one as
    // well.
    return UploadOnce(coarseMesh_, coarseData_, GetMesh());
}

const Mesh& SkinnedModel::GetMiddleMesh() const {
    return UploadOnce(middleMesh_, middleData_, GetMesh());
}

const Mesh& SkinnedModel::GetShadowMesh() const {
    return UploadOnce(shadowMesh_, shadowData_, GetMesh());
}

}  // namespace engine::render
