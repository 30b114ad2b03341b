#include "engine/render/Model.h"

#include <optional>

#include "engine/render/Mesh.h"

namespace engine::render {

void Shape::Describe(Schema<Shape>& schema) {
    schema.Field("kind", &Shape::kind)
        .Field("position", &Shape::position)
        .Field("rotation", &Shape::rotation)
        .Field("size", &Shape::size)
        .Field("color", &Shape::color)
        .Field("bevel", &Shape::bevel)
        .Field("segments", &Shape::segments)
        .Field("topScale", &Shape::topScale)
        .Field("profile", &Shape::profile)
        .Field("depth", &Shape::depth)
        .Field("mirror", &Shape::mirror)
        .Field("repeat", &Shape::repeat)
        .Field("repeatOffset", &Shape::repeatOffset)
        .Field("repeatRotation", &Shape::repeatRotation)
        .Field("bone", &Shape::bone)
        .Field("emission", &Shape::emission);
}

void Model::Describe(Schema<Model>& schema) {
    schema.Field("shapes", &Model::shapes).Field("groundShade", &Model::groundShade);
}

namespace {
/// Metres: shapes smaller than this in every direction are left out of the coarse model.
constexpr float kSmallestFarShape = 0.05f;
}  // namespace

void Model::OnLoaded() {
    ModelBuilder builder, middle, coarse;
    for (const Shape& shape : shapes) {
        try {
            builder.Add(shape);
            // Where a prop is drawn middle-sized its bevels are under a pixel: they go, most of its
            // faces (a bevelled box has 44 triangles, a plain one 12).
            ShapeDesc plainer = MiddleShape(shape, kSmallMiddleShape);
            plainer.bevel = 0;
            middle.Add(plainer);
            if (std::optional<ShapeDesc> far = CoarseShape(shape, kSmallestFarShape)) coarse.Add(*far);
        } catch (const EngineError& e) {
            throw EngineError(Path() + ": " + e.what());
        }
    }
    data_ = builder.Finish(groundShade);
    middleData_ = middle.Finish(groundShade);
    coarseData_ = coarse.Finish(groundShade);
    bounds_ = data_.ComputeBounds();
}

const Mesh& Model::GetMesh() const {
    return UploadOnce(mesh_, data_);
}

const Mesh& Model::GetCoarseMesh() const {
    return UploadOnce(coarseMesh_, coarseData_, GetMesh());
}

const Mesh& Model::GetMiddleMesh() const {
    return UploadOnce(middleMesh_, middleData_, GetMesh());
}

}  // namespace engine::render
