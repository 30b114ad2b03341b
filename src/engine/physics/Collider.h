#pragma once
// Colliders: the shapes of scene objects for collisions, casts, overlaps and contacts.
//
// A collider on an object with no Rigidbody (on it or an ancestor) is static: it stands where its
// object stands, follows the object's transform when something moves it (checked every physics step)
// and still reports contacts with triggers and bodies. A collider under a Rigidbody is part of that
// body, unless it is a trigger: triggers always follow their own object's transform.
//
// Navigation agents get a kinematic capsule from AddAgentCapsule (a CapsuleCollider marked `moving`):
// it follows the transform the agent writes, meets triggers and bodies, and is left out of the static
// geometry that navigation bakes.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace engine::render {
class Model;
}

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;
struct ColliderBody;

/// The base of every collider shape (see above); `AppendTriangles` serves navigation baking.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Reports overlaps (enter and exit) but blocks nothing.
    bool isTrigger = false;
    /// Expected to move by its transform (doors, agents): not static geometry for baking, though it
    /// has no body of its own.
    bool moving = false;
    /// Offset of the shape's centre in the object's local space.
    Vec3 center{0};
    float friction = 0.5f;
    /// 0 keeps nothing of the speed along the contact normal, 1 keeps all of it.
    float bounciness = 0;

    /// Appends the collider's surface in world space as triangles: three entries per triangle in
    /// `indices`, indexing `vertices` (offset by what it already held). cross(b - a, c - a) points out
    /// of the surface. Needs no physics world.
    virtual void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;
    /// No Rigidbody on this object or an ancestor and not marked `moving`: part of the static world.
    bool IsStatic() const;
    bool IsTrigger() const { return isTrigger; }
    /// The Rigidbody this collider belongs to (on its object or the nearest ancestor), if any.
    Rigidbody* AttachedRigidbody() const;
    /// World-space axis-aligned bounds of the surface.
    void GetBounds(Vec3& min, Vec3& max) const;
    /// Rebuilds the shape at once; without it, changed fields take effect at the next physics step.
    void Refresh();
    /// The shape's own size fields, to notice when they change.
    virtual Vec4 Dimensions() const = 0;

protected:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    /// The shape in the object's local frame around `center`, sizes multiplied by `scale`.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    /// Local-space triangles (before the object's transform), appended like AppendTriangles.
    virtual void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const = 0;

    PhysicsWorld* physics_ = nullptr;
    ColliderBody* body_ = nullptr;  ///< Owned by the physics world while the collider is active.
};

/// A box of `size` (metres, full edge lengths) around `center`.
class BoxCollider : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);
    Vec4 Dimensions() const override { return Vec4(size, 0); }
    Vec3 size{1};

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
};

class SphereCollider : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);
    Vec4 Dimensions() const override { return Vec4(radius, 0, 0, 0); }
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
};

/// Upright along the object's Y axis; `height` includes both caps and is at least twice the radius.
class CapsuleCollider : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);
    Vec4 Dimensions() const override { return Vec4(radius, height, 0, 0); }
    float radius = 0.5f;
    float height = 2;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;
};

/// Triangles of a model asset, or the given `vertices` and `indices` when no model is set. Static only:
/// under a dynamic Rigidbody it stays out of the body and follows its object like a moved static one.
/// Changing the triangles in place (same counts) or the model takes a Refresh.
class MeshCollider : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);
    Vec4 Dimensions() const override;
    AssetRef<render::Model> model;
    /// Local-space positions and three indices per triangle.
    std::vector<Vec3> vertices;
    std::vector<int> indices;

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    void AppendLocalTriangles(std::vector<Vec3>& outVertices, std::vector<int>& outIndices) const override;
};

/// Gives `object` an upright capsule standing on its origin that follows its transform and is not
/// static geometry, as navigation agents and other scripted movers use.
CapsuleCollider& AddAgentCapsule(SceneObject& object, float radius, float height);

}  // namespace engine::physics
