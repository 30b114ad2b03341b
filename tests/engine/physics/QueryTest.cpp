// Casts and overlaps against layers and triggers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "PhysicsScene.h"

namespace {

using engine::Vec3;
using namespace engine::physics;
using physicstest::Scene;

// Bit n stands for layer n, so masks combine with |.
constexpr uint32_t kLayer0 = 1u << 0, kLayer1 = 1u << 1, kLayer2 = 1u << 2;

// Sorted so that the expected text does not depend on the order in which a query finds things.
// Repeats are kept, so a collider found twice would show as "Near,Near"; nothing found gives "-".
std::string Names(const std::vector<Collider*>& found) {
    std::vector<std::string> names;
    for (Collider* c : found) names.push_back(c->Object().Name());
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ",") + n;
    return text.empty() ? "-" : text;
}

// Distances are written in rounded tenths, so 4.5 becomes "@45" and small float errors vanish. The
// hit is read only when there was one, as it may hold no object otherwise.
std::string Hit(bool hit, const RaycastHit& h) {
    return hit ? h.object->Name() + "@" + std::to_string(static_cast<int>(std::round(h.distance * 10))) : "-";
}

struct QueryCase {
    const char* name;
    // Takes the world as const, so only queries that leave it unchanged can be listed here.
    std::function<std::string(const PhysicsWorld&)> query;
    const char* expected;
};

TEST(Physics, QueriesHonourLayersAndTriggers) {
    // Along +Z from the origin: a trigger on layer 1 at 3, a wall on layer 0 at 5, a wall on layer 2
    // at 8, each 1 thick; a body (a crate on layer 0) with a child collider at x = 3.
    Scene scene;
    scene.Box("Zone", {0, 0, 3}, {2, 2, 1}, true, 1);
    scene.Box("Near", {0, 0, 5}, {2, 2, 1}, false, 0);
    scene.Box("Far", {0, 0, 8}, {2, 2, 1}, false, 2);
    auto& crate = scene.world.CreateObject("Crate");
    crate.SetPosition({3, 0, 0});
    // The crate has the body and its child has the collider, which lets the cases below tell the
    // two objects apart.
    auto& part = scene.world.CreateObject("Slat", &crate);
    part.AddComponent<BoxCollider>();
    auto& body = crate.AddComponent<Rigidbody>();
    body.isKinematic = true;
    // One frame (0.02 * 50) passes before anything is asked.
    scene.Run(0.02f, 50);

    const Vec3 o(0), z(0, 0, 1);
    QueryCase cases[] = {
        {"ray, all layers",
         [&](auto& p) {
             RaycastHit h;
             // Hit takes h by reference, so it sees what Raycast wrote whichever argument is
             // evaluated first; passed by value, it could be copied while still empty.
             return Hit(p.Raycast(o, z, 20, h), h);
         },
         "Near@45"},
        {"ray, triggers count",
         [&](auto& p) {
             RaycastHit h;
             // The zone's near face is at 3 - 0.5 = 2.5, ahead of the wall's at 4.5.
             return Hit(p.Raycast(o, z, 20, h, kAllLayers, Triggers::Collide), h);
         },
         "Zone@25"},
        {"ray, layer 2 only",
         [&](auto& p) {
             RaycastHit h;
             return Hit(p.Raycast(o, z, 20, h, kLayer2), h);
         },
         "Far@75"},
        {"ray, only the trigger's layer, triggers ignored",
         [&](auto& p) {
             RaycastHit h;
             return Hit(p.Raycast(o, z, 20, h, kLayer1), h);
         },
         "-"},
        {"ray, too short",
         [&](auto& p) {
             RaycastHit h;
             // The nearest wall starts at 4.5, beyond the ray's length of 4.
             return Hit(p.Raycast(o, z, 4, h), h);
         },
         "-"},
        {"ray at a body's child collider reports the body's object",
         [&](auto& p) {
             RaycastHit h;
             return Hit(p.Raycast({0, 0, 0}, {1, 0, 0}, 20, h), h);
         },
         "Crate@25"},
        {"all along the ray",
         [&](auto& p) {
             std::string text;
             for (const RaycastHit& h : p.RaycastAll(o, z, 20, kAllLayers, Triggers::Collide))
                 text += Hit(true, h) + " ";
             // Each hit adds a trailing space, which the expected text includes; it also fixes the
             // order, nearest first.
             return text;
         },
         "Zone@25 Near@45 Far@75 "},
        {"sphere cast stops a radius short",
         [&](auto& p) {
             RaycastHit h;
             // The distance is how far the centre travels: 4.5 less the radius of 0.5 gives 4.
             return Hit(p.SphereCast(o, 0.5f, z, 20, h), h);
         },
         "Near@40"},
        {"sphere cast, layers 1 and 2 with triggers",
         [&](auto& p) {
             RaycastHit h;
             return Hit(p.SphereCast(o, 0.5f, z, 20, h, kLayer1 | kLayer2, Triggers::Collide), h);
         },
         "Zone@20"},
        {"overlap sphere, triggers ignored",
         [&](auto& p) {
             // The sphere covers z = 2.8 to 5.2, which reaches both the zone (up to 3.5) and the
             // near wall (from 4.5).
             return Names(p.OverlapSphere({0, 0, 4}, 1.2f));
         },
         "Near"},
        {"overlap sphere, triggers count",
         [&](auto& p) {
             return Names(p.OverlapSphere({0, 0, 4}, 1.2f, kAllLayers, Triggers::Collide));
         },
         "Near,Zone"},
        {"overlap sphere, layer 0 only",
         [&](auto& p) {
             return Names(p.OverlapSphere({0, 0, 4}, 1.2f, kLayer0, Triggers::Collide));
         },
         "Near"},
        {"overlap sphere in the gap",
         [&](auto& p) {
             // Covers 5.6 to 7.4 and so misses the walls, at 5.5 and 7.5, by 0.1 each.
             return Names(p.OverlapSphere({0, 0, 6.5f}, 0.9f));
         },
         "-"},
        {"overlap box along the gap reaches both walls",
         [&](auto& p) {
             // The sizes are half extents: 1.2 reaches from 5.3 to 7.7. Read as a full length it
             // would span 5.9 to 7.1 and touch neither wall.
             return Names(p.OverlapBox({0, 0, 6.5f}, {0.2f, 0.2f, 1.2f}));
         },
         "Far,Near"},
        {"overlap box, turned across the gap",
         [&](auto& p) {
             // A quarter turn about y lays the long side along x, leaving a reach of 0.2 along z.
             return Names(p.OverlapBox({0, 0, 6.5f}, {0.2f, 0.2f, 1.2f}, engine::EulerDegrees({0, 90, 0})));
         },
         "-"},
        {"overlap capsule finds the body's part",
         [&](auto& p) {
             // Overlaps return colliders, so the child is named here, where a ray's hit names the
             // object with the body.
             return Names(p.OverlapCapsule({3, -2, 0}, {3, 2, 0}, 0.3f));
         },
         "Slat"},
    };
    for (const QueryCase& c : cases) EXPECT_EQ(c.query(scene.physics), c.expected) << c.name;
}

// The balls start at x = -0.75 and 0.75, both above a zone that spans -1 to 1, and fall through
// it. Only the layer pair 3 and 4 is switched off, so the ball on layer 5 shows that the zone
// still reports.
TEST(Physics, CollisionMatrixKeepsLayersApart) {
    Scene scene;
    scene.physics.SetLayersCollide(3, 4, false);
    auto& zone = scene.Box("Zone", {0, 0, 0}, {2, 2, 2}, true, 3);
    auto& log = zone.AddComponent<physicstest::ContactLog>();
    for (int layer : {4, 5}) {
        auto& ball = scene.world.CreateObject("Ball" + std::to_string(layer));
        ball.layer = layer;
        ball.SetPosition({(static_cast<float>(layer) - 4.5f) * 1.5f, 3, 0});
        ball.AddComponent<SphereCollider>();
        ball.AddComponent<Rigidbody>();
    }
    scene.Run(1, 50);
    EXPECT_EQ(log.enters, std::vector<std::string>{"Ball5"});
}

}  // namespace
