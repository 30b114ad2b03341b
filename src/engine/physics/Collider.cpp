/*
 * Gives each collider two forms: a Bullet shape for simulation, from MakeShape, and plain
 * triangles for geometry users, from AppendLocalTriangles. Shapes are built with the object's
 * scale and without `center`, while the triangles are local, unscaled and include `center`;
 * AppendTriangles then takes them to world space. Enabling registers the collider with its world's
 * PhysicsWorld, disabling or destroying removes it, and Refresh does both in turn to rebuild the
 * shape. Spheres and capsules share one triangle generator, and AddOutward settles the winding for
 * them and for boxes.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/render/Model.h"
#include "engine/scene/World.h"

namespace engine::physics {

namespace {

// A capsule gets 8 rings of 12 points, three per cap and two at the ends of the straight part,
// which makes 144 triangles.
constexpr int kRoundSegments = 12;
constexpr int kCapRings = 3;

/// Appends triangle (a, b, c) turned so that its normal points away from `inside`.
void AddOutward(std::vector<Vec3>& vertices, std::vector<int>& indices, Vec3 a, Vec3 b, Vec3 c, Vec3 inside) {
    Vec3 normal = glm::cross(b - a, c - a);
    // `inside` must lie behind the triangle's plane; swapping two corners reverses the normal.
    // Callers can therefore pass corners in either winding.
    if (glm::dot(normal, (a + b + c) / 3.0f - inside) < 0) std::swap(b, c);
    // Corners are not shared between triangles: each call appends three vertices of its own,
    // indexed after whatever the caller's list already held.
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

float MaxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

/// A triangle mesh shape that owns its triangles.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // Bullet's mesh shape keeps only a pointer to the triangles, so they must live as long as the
    // shape. The base is built first, from the raw pointer, and only then does the member take
    // ownership; the move does not change the address.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), mesh_(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> mesh_;
};

}  // namespace

// Rings of points, then triangles between neighbouring rings, each turned away from the axis.
void AppendCapsuleTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices, Vec3 center, float radius,
                            float half) {
    std::vector<std::vector<Vec3>> rings;
    // For each ring, the point on the axis level with its cap's centre, used to tell inward from
    // outward.
    std::vector<Vec3> axis;
    auto ring = [&](float y, float r, float axisY) {
        std::vector<Vec3> points;
        for (int i = 0; i < kRoundSegments; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / kRoundSegments;
            points.push_back(center + Vec3(std::cos(a) * r, y, std::sin(a) * r));
        }
        rings.push_back(points);
        axis.push_back(center + Vec3(0, axisY, 0));
    };
    // Counts down so that the rings run from bottom to top. At i = 3 the angle is 90 degrees and
    // the ring shrinks to the pole; at i = 2 it is 60 degrees and the ring has half the radius.
    for (int i = kCapRings; i >= 1; --i) {
        float a = 1.5707963f * static_cast<float>(i) / kCapRings;
        ring(-half - radius * std::sin(a), radius * std::cos(a), -half);
    }
    ring(-half, radius, -half);
    ring(half, radius, half);
    for (int i = 1; i <= kCapRings; ++i) {
        float a = 1.5707963f * static_cast<float>(i) / kCapRings;
        ring(half + radius * std::sin(a), radius * std::cos(a), half);
    }
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        // Within a cap this is the cap's centre, and along the straight part the middle of the
        // capsule, so it is inside the surface either way.
        Vec3 inside = (axis[r] + axis[r + 1]) * 0.5f;
        for (int i = 0; i < kRoundSegments; ++i) {
            int j = (i + 1) % kRoundSegments;
            const Vec3 &a = rings[r][i], &b = rings[r][j], &c = rings[r + 1][i], &d = rings[r + 1][j];
            // At a pole the ring's points coincide, so one of the quad's two triangles has no area
            // and is left out.
            if (glm::distance(a, b) > 1e-6f) AddOutward(vertices, indices, a, b, c, inside);
            if (glm::distance(c, d) > 1e-6f) AddOutward(vertices, indices, b, d, c, inside);
        }
    }
}

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger)
        .Field("moving", &Collider::moving)
        .Field("center", &Collider::center)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Operation("Refresh", &Collider::Refresh);
}

Collider::~Collider() {
    // Covers a collider destroyed while still registered. The derived part is already gone here,
    // so the removal cannot rely on MakeShape, Dimensions or other overrides.
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
}

void Collider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    size_t first = vertices.size();
    AppendLocalTriangles(vertices, indices);
    const Mat4& world = Object().WorldMatrix();
    // Starts at `first` because earlier vertices belong to the caller and must not be transformed
    // again.
    for (size_t i = first; i < vertices.size(); ++i) vertices[i] = Vec3(world * Vec4(vertices[i], 1));
}

bool Collider::IsStatic() const {
    return !moving && !AttachedRigidbody();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Starts at the collider's own object, so a body there wins over one on an ancestor, and the
    // nearest ancestor wins over those above it.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (Rigidbody* body = object->GetComponent<Rigidbody>()) return body;
    return nullptr;
}

void Collider::GetBounds(Vec3& min, Vec3& max) const {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    AppendTriangles(vertices, indices);
    // Without any triangles both corners are the object's position, a box of no size. Otherwise
    // the first vertex seeds them, so the origin is not included by accident.
    min = max = vertices.empty() ? Object().Position() : vertices.front();
    for (const Vec3& v : vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

void Collider::Refresh() {
    if (!physics_) return;
    // Kept in a local, so that adding again does not depend on what the removal leaves in
    // `physics_`.
    PhysicsWorld* physics = physics_;
    physics->RemoveCollider(*this);
    physics->AddCollider(*this);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Base<Collider>().Field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    // The absolute value accepts mirrored scales, and the lower bound keeps a flat box from having
    // no thickness. For the margin below, a plate 0.02 thick has a half extent of 0.01 and gets
    // 0.005, while a unit box gets 0.04.
    Vec3 half = glm::max(glm::abs(size * scale) * 0.5f, Vec3(1e-3f));
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    // Bullet keeps the margin inside a box; a thin box needs a thinner margin to stay a box.
    shape->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

void BoxCollider::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // The two axes that span the face, whichever axis it is perpendicular to.
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            Vec3 corner[4];
            // Walks round the face: (-, -), (+, -), (+, +), (-, +) in u and v. This order lets
            // corners 0, 1, 2 and 0, 2, 3 cover it without overlap.
            for (int k = 0; k < 4; ++k) {
                Vec3 p(0);
                p[axis] = side * h[axis];
                p[u] = (k == 1 || k == 2 ? 1.0f : -1.0f) * h[u];
                p[v] = (k >= 2 ? 1.0f : -1.0f) * h[v];
                corner[k] = center + p;
            }
            AddOutward(vertices, indices, corner[0], corner[1], corner[2], center);
            AddOutward(vertices, indices, corner[0], corner[2], corner[3], center);
        }
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Base<Collider>().Field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A Bullet sphere has a single radius, so the largest axis decides: radius 0.5 under scale (1,
    // 2, 1) gives 1.
    float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(radius * s, 1e-3f));
}

void SphereCollider::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    // A sphere is a capsule whose straight part has no length.
    AppendCapsuleTriangles(vertices, indices, center, radius, 0);
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    float r = std::max(radius * MaxAbs(scale.x, scale.z), 1e-3f);
    // The defaults, height 2 and radius 0.5, leave 1 between the cap centres. Scaling x or z
    // widens the caps and shortens this part, so the total height holds until it reaches 0.
    float cylinder = std::max(height * std::abs(scale.y) - 2 * r, 0.0f);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CapsuleCollider::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    AppendCapsuleTriangles(vertices, indices, center, radius, std::max(height * 0.5f - radius, 0.0f));
}

CapsuleCollider& AddAgentCapsule(SceneObject& object, float radius, float height) {
    auto& capsule = object.AddComponent<CapsuleCollider>();
    capsule.radius = radius;
    // A height below two radii is raised to a sphere's: radius 0.5 and height 0.6 give 1. The
    // centre is taken from the corrected value, so the capsule's lowest point stays on the origin.
    capsule.height = std::max(height, 2 * radius);
    capsule.center = Vec3(0, capsule.height * 0.5f, 0);
    capsule.moving = true;
    // The fields are set after the component was added; if it is already registered, this rebuilds
    // its shape with them, and otherwise it does nothing.
    capsule.Refresh();
    return capsule;
}

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
    schema.Base<Collider>()
        .Field("model", &MeshCollider::model)
        .Field("vertices", &MeshCollider::vertices)
        .Field("indices", &MeshCollider::indices);
}

void MeshCollider::AppendLocalTriangles(std::vector<Vec3>& outVertices, std::vector<int>& outIndices) const {
    int base = static_cast<int>(outVertices.size());
    // A model takes precedence, and the collider's own arrays are then not read.
    if (model) {
        const render::MeshData& data = model->Data();
        for (const Vec3& p : data.positions) outVertices.push_back(center + p);
        for (uint32_t i : data.indices) outIndices.push_back(base + static_cast<int>(i));
        return;
    }
    for (const Vec3& p : vertices) outVertices.push_back(center + p);
    int count = static_cast<int>(vertices.size());
    // One or two indices left over at the end are ignored. A triple with any index below 0 or past
    // the last vertex is skipped whole, so the output stays in complete triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (std::min({indices[i], indices[i + 1], indices[i + 2]}) < 0 ||
            std::max({indices[i], indices[i + 1], indices[i + 2]}) >= count)
            continue;
        for (size_t k = 0; k < 3; ++k) outIndices.push_back(base + indices[i + k]);
    }
}

Vec4 MeshCollider::Dimensions() const {
    // Holds counts, not contents, so comparing it stays cheap however large the mesh is.
    return Vec4(static_cast<float>(vertices.size()), static_cast<float>(indices.size()), model ? 1.0f : 0.0f,
                0);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    std::vector<Vec3> local;
    std::vector<int> triangles;
    // Both lists start empty, so the indices refer directly into `local`.
    AppendLocalTriangles(local, triangles);
    // Callers have to expect null: a mesh without a usable triangle has no shape.
    if (triangles.empty()) return nullptr;
    auto mesh = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i < triangles.size(); i += 3)
        // Centred on the object like the other shapes: the collider's transform adds `center`.
        mesh->addTriangle(ToBt((local[triangles[i]] - center) * scale),
                          ToBt((local[triangles[i + 1]] - center) * scale),
                          ToBt((local[triangles[i + 2]] - center) * scale));
    return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

}  // namespace engine::physics
