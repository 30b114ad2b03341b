#pragma once
// A world with physics and a few helpers for building test scenes out of boxes.

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace physicstest {

using engine::SceneObject;
using engine::Vec3;

/// Notes the names of what its object starts and stops touching.
class ContactLog : public engine::Component {
public:
    static void Describe(engine::Schema<ContactLog>&) {}
    void OnContactEnter(const engine::Contact& contact) override { enters.push_back(NameOf(contact)); }
    void OnContactExit(const engine::Contact& contact) override { exits.push_back(NameOf(contact)); }

    std::vector<std::string> enters;
    std::vector<std::string> exits;

private:
    static std::string NameOf(const engine::Contact& contact) {
        SceneObject* other = contact.other.Get();
        return other ? other->Name() : "(gone)";
    }
};

struct Scene {
    engine::World world;
    engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(world);

    SceneObject& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false, int layer = 0) {
        SceneObject& object = world.CreateObject(name);
        object.layer = layer;
        object.SetPosition(position);
        auto& box = object.AddComponent<engine::physics::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        box.Refresh();
        return object;
    }
    /// Runs frames of 1/fps seconds for `seconds`.
    void Run(float seconds, float fps) {
        for (int frame = 0; frame < static_cast<int>(seconds * fps + 0.5f); ++frame) world.Frame(1.0f / fps);
    }
};

}  // namespace physicstest
