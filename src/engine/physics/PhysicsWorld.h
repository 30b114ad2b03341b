#pragma once
// The physics of one world: bodies, colliders, characters and vehicles stepped at the world's fixed
// rate, casts and overlaps, and contacts delivered to components.
//
// Layers are the objects' `layer` (0..31). Two layers touch unless the collision matrix says they do
// not; queries take a mask of layers (bit n for layer n) and say whether triggers count. Contacts
// (enter and exit) are delivered to every component of both objects after each step, for pairs where
// at least one side is a dynamic body, or one side is a trigger and the other moves (a moved static
// collider, a `moving` one, a kinematic body, a character). A character also reports what its moves
// touched. Fast things are swept, so that a stone at 30 m/s passes through no trigger unseen.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;
class CharacterController;
class Vehicle;

inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr int kLayerCount = 32;

/// Whether a query sees trigger colliders.
enum class Triggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point{0};
    /// The surface normal at the hit, pointing back toward the caster.
    Vec3 normal{0};
    /// From the origin along the direction to the hit (for sphere casts: to the sphere's centre).
    float distance = 0;
    Collider* collider = nullptr;
    /// The body the collider belongs to, if any.
    Rigidbody* rigidbody = nullptr;
    /// The body's object when the collider belongs to a body, otherwise the collider's own object.
    SceneObject* object = nullptr;
};

/// Two layers, by name, that never touch.
struct LayerPair {
    static void Describe(Schema<LayerPair>& schema);
    std::string a;
    std::string b;
};

/// Physics settings from content (data/physics): gravity, layer names and the pairs of layers that
/// do not touch. Without the asset every layer touches every other and gravity is 9.81 m/s² down.
class PhysicsSettings : public DataAsset {
public:
    static void Describe(Schema<PhysicsSettings>& schema);
    Vec3 gravity{0, -9.81f, 0};
    /// Names of layers 0, 1, 2, ...
    std::vector<std::string> layers;
    std::vector<LayerPair> ignore;
};

class PhysicsWorld {
public:
    /// Where the engine looks for the settings asset.
    static constexpr const char* kSettingsPath = "data/physics";

    /// The physics of `world`; applies data/physics when it is loaded. Whoever owns it wires Step into
    /// the world's frame (`world.systems.physicsStep`).
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The physics of `world`, or nullptr when it has none.
    static PhysicsWorld* Find(const World& world);
    /// The physics of `world`; a world without one (tests, tools) gets one that lives as long as the
    /// world and is stepped by its frame.
    static PhysicsWorld& Of(World& world);

    /// One fixed step of `dt` seconds: follows moved transforms, simulates, writes bodies back to their
    /// objects and delivers contacts.
    void Step(float dt);

    // Settings.
    void Apply(const PhysicsSettings& settings);
    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    /// Layer number of a name from the settings; -1 when unknown.
    int LayerOf(const std::string& name) const;
    /// The mask of the named layers; an unknown name is logged as an error and adds nothing.
    uint32_t MaskOf(const std::vector<std::string>& names) const;
    /// The layers that `layer` touches according to the collision matrix.
    uint32_t CollisionMaskOf(int layer) const { return matrix_[layer & 31]; }

    // Queries. Colliders moved by their transform are seen at their new place from the next step.
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::Ignore) const;
    /// Every collider on the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers,
                                       Triggers triggers = Triggers::Ignore) const;
    /// Sweeps a sphere; colliders it overlaps at the start are not reported.
    bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                    uint32_t layerMask = kAllLayers, Triggers triggers = Triggers::Ignore) const;
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         Triggers triggers = Triggers::Ignore) const;
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = Quat{1, 0, 0, 0},
                                      uint32_t layerMask = kAllLayers,
                                      Triggers triggers = Triggers::Ignore) const;
    /// A capsule between the centres of its two end spheres.
    std::vector<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, uint32_t layerMask = kAllLayers,
                                          Triggers triggers = Triggers::Ignore) const;
    bool CheckSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                     Triggers triggers = Triggers::Ignore) const;
    bool CheckCapsule(Vec3 a, Vec3 b, float radius, uint32_t layerMask = kAllLayers,
                      Triggers triggers = Triggers::Ignore) const;

    size_t ColliderCount() const;
    size_t BodyCount() const;
    World& GetWorld() const { return world_; }

    // Used by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddVehicle(Vehicle& vehicle);
    void RemoveVehicle(Vehicle& vehicle);
    struct Impl;
    Impl& Internal() const { return *impl_; }

private:
    World& world_;
    std::unique_ptr<Impl> impl_;
    Vec3 gravity_{0, -9.81f, 0};
    uint32_t matrix_[kLayerCount];
    std::vector<std::string> layerNames_;
};

}  // namespace engine::physics
