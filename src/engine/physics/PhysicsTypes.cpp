/*
 * Hands the layer and world settings, the colliders, the rigidbody, the character controller and
 * the vehicle types to the one shared TypeRegistry. Each goes in under a string equal to its class
 * name, so changing a string changes the name that type is registered under.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"

namespace engine::physics {

void RegisterPhysicsTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<LayerPair>("LayerPair");
    registry.Register<PhysicsSettings>("PhysicsSettings");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<CharacterController>("CharacterController");
    registry.Register<VehicleWheel>("VehicleWheel");
    registry.Register<Vehicle>("Vehicle");
}

}  // namespace engine::physics
