#include "pilot/Pilot.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <queue>
#include <sstream>
#include <unordered_map>

#include "app/Types.h"
#include "engine/core/Log.h"
#include "engine/input/ActionMaps.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace pilot {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

/// "OBJECT:Type.member" or "Type.member".
struct ValuePath {
    std::string object, type, member;
};

ValuePath ParseValuePath(const std::string& text) {
    ValuePath path;
    std::string rest = text;
    if (size_t colon = rest.rfind(':'); colon != std::string::npos) {
        path.object = rest.substr(0, colon);
        rest = rest.substr(colon + 1);
    }
    size_t dot = rest.find('.');
    if (dot == std::string::npos) {
        path.member = rest;
    } else {
        path.type = rest.substr(0, dot);
        path.member = rest.substr(dot + 1);
    }
    return path;
}

/// Splits the rest of a line into JSON values ("1 \"a b\" [1,2]").
std::vector<json> ParseArguments(const std::string& text) {
    std::vector<json> values;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        if (at >= text.size()) break;
        // Grow the candidate until it parses as one JSON value ending at a space or the end.
        size_t end = at + 1;
        bool parsed = false;
        for (; end <= text.size(); ++end) {
            if (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) continue;
            auto candidate = json::parse(text.substr(at, end - at), nullptr, false);
            if (!candidate.is_discarded()) {
                values.push_back(std::move(candidate));
                parsed = true;
                break;
            }
        }
        if (!parsed) throw PilotFailure("not JSON: " + text.substr(at));
        at = end;
    }
    return values;
}

bool Compare(const json& a, const std::string& op, const json& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (!a.is_number() || !b.is_number()) throw PilotFailure("\"" + op + "\" compares numbers only");
    double x = a.get<double>(), y = b.get<double>();
    if (op == "<") return x < y;
    if (op == "<=") return x <= y;
    if (op == ">") return x > y;
    if (op == ">=") return x >= y;
    throw PilotFailure("unknown comparison \"" + op + "\" (use ==, !=, <, <=, >, >=)");
}

}  // namespace

Pilot::Pilot(PilotOptions options) : options_(std::move(options)) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options_.dataDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "frangipani-pilot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw PilotFailure("cannot make a temporary data folder");
        tempDir_ = pattern;
        options_.dataDir = tempDir_;
    }
    app::RegisterAllTypes();
    Start();
}

Pilot::~Pilot() {
    engine_.reset();
    if (!tempDir_.empty()) {
        std::error_code ignored;
        fs::remove_all(tempDir_, ignored);
    }
}

void Pilot::Start() {
    engine::EngineOptions o;
    o.size = options_.size;
    o.dataDir = options_.dataDir;
    o.servicesFile = options_.servicesFile;
    o.account = options_.account;
    o.seed = options_.seed;
    o.device = options_.device;
    o.developer = options_.developer;
    o.scene = options_.scene;
    o.frameRateTarget = 0;
    o.verbose = options_.verbose;
    engine_ = std::make_unique<engine::Engine>(o);
    engine_->Renderer().SetQualityCeiling(options_.quality);
    engine_->SetDrawing(options_.draw);
    Frame();
}

void Pilot::Frame() {
    engine_->Step(1.0f / static_cast<float>(options_.fps), false);
    if (engine_->CloseRequested()) throw PilotFailure("asked to quit");
    CheckFaults();
    frameRun.Raise();
}

void Pilot::Wait(double seconds) {
    int frames = static_cast<int>(seconds * options_.fps + 0.5);
    for (int i = 0; i < frames; ++i) Frame();
}

void Pilot::Until(const std::function<bool()>& condition, double seconds, const std::string& what) {
    int frames = static_cast<int>(seconds * options_.fps + 0.5);
    for (int i = 0; i <= frames; ++i) {
        if (condition()) return;
        Frame();
    }
    throw PilotFailure(fmt::format("{} did not happen within {:g} s", what, seconds));
}

void Pilot::CheckFaults() const {
    if (engine::log::FaultCount() > 0) throw PilotFailure("fault: " + engine::log::LastFault());
}

void Pilot::Press(const std::string& key) {
    Hold(key);
    Frame();
    Release(key);
}

void Pilot::Hold(const std::string& key) {
    if (engine::IsButtonName(key)) {
        engine_->Inject(engine::InputEvent::ButtonDown(key, pointer_));
    } else {
        if (!engine::IsKeyName(key)) throw PilotFailure("unknown key \"" + key + "\"");
        engine_->Inject(engine::InputEvent::KeyDown(key));
    }
}

void Pilot::Release(const std::string& key) {
    if (engine::IsButtonName(key)) {
        engine_->Inject(engine::InputEvent::ButtonUp(key, pointer_));
    } else {
        if (!engine::IsKeyName(key)) throw PilotFailure("unknown key \"" + key + "\"");
        engine_->Inject(engine::InputEvent::KeyUp(key));
    }
}

void Pilot::Type(const std::string& text) {
    engine_->Inject(engine::InputEvent::Text(text));
    Frame();
}

bool Pilot::ScreenPoint(engine::Vec3 world, engine::Vec2& screen) const {
    return engine_->Renderer().WorldToScreen(world, screen);
}

void Pilot::PointAt(engine::Vec2 screen) {
    engine_->Inject(engine::InputEvent::MouseMove(screen, screen - pointer_));
    pointer_ = screen;
}

void Pilot::PointAt(const std::string& object) {
    engine::SceneObject& target = FindObject(object);
    if (!target.ActiveInHierarchy()) throw PilotFailure(object + " is hidden");
    engine::Vec2 screen;
    if (target.GetComponent<engine::ui::UiRect>()) {
        // An interface element is clicked at its rectangle's centre, if nothing covers it there.
        std::string reason;
        if (!engine_->Ui().Locate(target, screen, reason)) throw PilotFailure(object + " " + reason);
        PointAt(screen);
        return;
    }
    engine::IVec2 size = engine_->GetInput().WindowSize();
    if (!ScreenPoint(target.Position(), screen) || screen.x < 0 || screen.y < 0 || screen.x >= size.x ||
        screen.y >= size.y)
        throw PilotFailure(object + " is not on screen");
    PointAt(screen);
}

void Pilot::Click(const std::string& object) {
    PointAt(object);
    Frame();
    Press("Left");
}

void Pilot::Drag(const std::string& from, const std::string& to) {
    PointAt(from);
    Frame();
    Hold("Left");
    Frame();
    PointAt(to);
    Frame();
    Release("Left");
    Frame();
}

void Pilot::Scroll(const std::string& object, engine::Vec2 steps) {
    PointAt(object);
    Frame();
    engine_->Inject(engine::InputEvent::Wheel(steps));
    Frame();
}

void Pilot::FingerDown(int finger, engine::Vec2 screen) {
    engine_->Inject(engine::InputEvent::FingerDown(finger, screen));
}
void Pilot::FingerMove(int finger, engine::Vec2 screen) {
    engine_->Inject(engine::InputEvent::FingerMove(finger, screen));
}
void Pilot::FingerUp(int finger, engine::Vec2 screen) {
    engine_->Inject(engine::InputEvent::FingerUp(finger, screen));
}

namespace {

constexpr int kLookFinger = 7;
constexpr int kMoveFinger = 8;
/// Metres from a point that count as being at it.
constexpr float kWalkReach = 1.2f;
/// The game's input map of walking; a pop-up, a talk or a scripted moment switches it off for a while.
constexpr const char* kWalkingControls = "Player";
/// Seconds a walk waits for the walking controls to come back: a pop-up that leaves by itself is gone
/// well within this, and what stays longer wants an answer a walk does not give.
constexpr double kControlsPatience = 10;

/// Heading of a direction in degrees, positive to the right of +Z.
float Yaw(engine::Vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}
/// Pitch of a unit direction in degrees, positive looking down.
float Pitch(engine::Vec3 v) {
    return glm::degrees(-std::asin(std::clamp(v.y, -1.0f, 1.0f)));
}
float WrapDegrees(float a) {
    while (a > 180) a -= 360;
    while (a < -180) a += 360;
    return a;
}

}  // namespace

engine::Vec2 Pilot::ControlCentre(const std::string& typeName) const {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(typeName);
    engine::Component* control = type ? engine_->GetWorld().FindComponentByType(*type) : nullptr;
    if (!control) throw PilotFailure("no live " + typeName + " for the touch controls");
    engine::Vec2 screen;
    std::string reason;
    if (!engine_->Ui().Locate(control->Object(), screen, reason))
        throw PilotFailure(control->Object().Name() + " " + reason);
    return screen;
}

void Pilot::MoveMouse(engine::Vec2 delta) {
    // A mouse reports whole counts: what is left of a pixel waits for the next move.
    mouseCarry_ += delta;
    engine::Vec2 whole = glm::trunc(mouseCarry_);
    mouseCarry_ -= whole;
    if (whole != engine::Vec2(0)) engine_->Inject(engine::InputEvent::MouseMove(pointer_, whole));
}

void Pilot::LookBy(engine::Vec2 delta) {
    if (!OnTouch()) {
        MoveMouse(delta);
        return;
    }
    if (!lookFingerDown_) {
        lookFinger_ = ControlCentre("FixedTouchField");
        FingerDown(kLookFinger, lookFinger_);
        lookFingerDown_ = true;
        Frame();
    }
    // The look area follows the finger's travel; a finger may leave the area and still drag.
    lookFinger_ += delta;
    FingerMove(kLookFinger, lookFinger_);
}

namespace {

/// What is drawn of an object and its children, in world space; empty when nothing is.
engine::render::Bounds SeenBounds(engine::SceneObject& target) {
    std::vector<engine::render::MeshRenderer*> meshes;
    target.GetComponentsInChildren(meshes);
    engine::render::Bounds seen;
    for (const engine::render::MeshRenderer* mesh : meshes) {
        engine::render::Bounds local = mesh->LocalBounds();
        if (local.Empty()) continue;
        engine::Mat4 world = mesh->Object().WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            engine::Vec3 p{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                           corner & 4 ? local.max.z : local.min.z};
            seen.Add(engine::Vec3(world * engine::Vec4(p, 1)));
        }
    }
    return seen;
}

}  // namespace

void Pilot::Look(const std::string& object) {
    // The middle of what is drawn of it, so that a sign is looked at on its board and not at its foot.
    engine::SceneObject& target = FindObject(object);
    engine::render::Bounds seen = SeenBounds(target);
    float within = seen.Empty() ? 0.3f : std::clamp(0.3f * glm::length(seen.Extent()), 0.3f, 2.0f);
    Look(seen.Empty() ? target.Position() : seen.Center(), within);
}

void Pilot::Look(engine::Vec3 world, float within) {
    // Degrees the view turns per pixel, learnt from the answer to each nudge: the sensitivity is a
    // setting, and touch and mouse differ.
    engine::Vec2 rate{0.2f, 0.2f};
    auto release = [&] {
        if (!lookFingerDown_) return;
        FingerUp(kLookFinger, lookFinger_);
        lookFingerDown_ = false;
        Frame();
    };
    float lastPitch = 0;
    int stuckPitch = 0;
    for (int frame = 0; frame < options_.fps * 8; ++frame) {
        const engine::render::Camera& camera = engine_->Renderer().LastCamera();
        engine::Vec3 forward = camera.Forward();
        engine::Vec3 to = world - camera.position;
        float distance = glm::length(to);
        if (distance < 1e-3f) break;
        // Looking at it is the middle of the view passing within reach of the point.
        float along = glm::dot(to, forward);
        bool onIt = along > 0 && glm::length(to - forward * along) <= within;
        to /= distance;
        float yawError = WrapDegrees(Yaw(to) - Yaw(forward));
        float pitchError = Pitch(to) - Pitch(forward);
        // A pitch that no longer follows has met its clamp: looking as far as it goes counts.
        stuckPitch = std::abs(Pitch(forward) - lastPitch) < 0.05f ? stuckPitch + 1 : 0;
        lastPitch = Pitch(forward);
        bool pitchDone = std::abs(pitchError) < 2 || (stuckPitch > options_.fps / 4 && frame > 10);
        if (onIt || (std::abs(yawError) < 2 && pitchDone)) {
            release();
            Frame();
            return;
        }
        engine::Vec2 step{std::clamp(0.5f * yawError / rate.x, -60.0f, 60.0f),
                          pitchDone ? 0.0f : std::clamp(-0.5f * pitchError / rate.y, -60.0f, 60.0f)};
        LookBy(step);
        Frame();
        engine::Vec3 after = engine_->Renderer().LastCamera().Forward();
        float turnedYaw = WrapDegrees(Yaw(after) - Yaw(forward));
        float turnedPitch = Pitch(forward) - Pitch(after);
        if (std::abs(step.x) > 2 && turnedYaw * step.x > 0)
            rate.x = glm::mix(rate.x, std::clamp(turnedYaw / step.x, 0.01f, 5.0f), 0.5f);
        if (std::abs(step.y) > 2 && turnedPitch * step.y > 0)
            rate.y = glm::mix(rate.y, std::clamp(turnedPitch / step.y, 0.01f, 5.0f), 0.5f);
    }
    release();
    throw PilotFailure(
        fmt::format("the view cannot be turned to ({:.1f}, {:.1f}, {:.1f})", world.x, world.y, world.z));
}

void Pilot::Walk(const std::string& object) {
    // Arriving at something solid is coming within reach of its side, not of its middle.
    engine::SceneObject& target = FindObject(object);
    engine::render::Bounds seen = SeenBounds(target);
    float reach = seen.Empty() ? kWalkReach : kWalkReach + 0.5f * std::min(seen.Extent().x, seen.Extent().z);
    Walk(target.Position(), object, reach);
}

namespace {

/// The walker's capsule as its character controller holds it, for asking where it fits.
struct Body {
    float radius = 0.3f;
    float height = 1.8f;
    float step = 0.3f;
    uint32_t stoppedBy = engine::physics::kAllLayers;
};

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& root) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (at == &root) return true;
    return false;
}

engine::Vec2 Flat2(engine::Vec3 v) {
    return {v.x, v.z};
}

/// The ground round a walk in square cells, each looked at when first asked about: open when it lies
/// on the navigation mesh and the walker's capsule standing there, lifted by the step it climbs and
/// a hand's breadth wider, overlaps no collider that stops it, nor a place where it was caught. This
/// is what the mesh, baked once, does not know: a hearse on the road, or whatever moved since.
class Ground {
public:
    /// Metres.
    static constexpr float kCell = 0.25f;

    Ground(const engine::nav::NavMesh& mesh, const engine::physics::PhysicsWorld& physics,
           const engine::SceneObject& walker, Body body, const std::vector<engine::Vec2>& felt)
        : mesh_(mesh),
          physics_(physics),
          walker_(walker),
          body_(body),
          felt_(felt),
          height_(walker.Position().y) {}

    static engine::IVec2 CellOf(engine::Vec2 at) {
        return {static_cast<int>(std::floor(at.x / kCell)), static_cast<int>(std::floor(at.y / kCell))};
    }
    static engine::Vec2 Centre(engine::IVec2 cell) { return (engine::Vec2(cell) + 0.5f) * kCell; }

    bool Open(engine::IVec2 cell) {
        int64_t key = (static_cast<int64_t>(cell.x) << 32) ^ static_cast<uint32_t>(cell.y);
        auto known = cells_.find(key);
        if (known != cells_.end()) return known->second;
        return cells_[key] = Look(Centre(cell));
    }
    bool Open(engine::Vec2 at) { return Open(CellOf(at)); }

    /// Whether every cell on the straight line between two points is open.
    bool Clear(engine::Vec2 from, engine::Vec2 to) {
        float length = glm::length(to - from);
        int samples = std::max(1, static_cast<int>(std::ceil(length / (0.4f * kCell))));
        for (int i = 1; i <= samples; ++i)
            if (!Open(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(samples)))) return false;
        return true;
    }

private:
    bool Look(engine::Vec2 at) {
        constexpr float kClearance = 0.1f;
        for (engine::Vec2 point : felt_)
            if (glm::length(point - at) < body_.radius + kClearance) return false;
        engine::Vec3 onMesh;
        if (!mesh_.NearestPolygon(engine::Vec3(at.x, height_, at.y), engine::Vec3(0.35f, 1.0f, 0.35f),
                                  engine::nav::kAllAreas, onMesh) ||
            glm::length(Flat2(onMesh) - at) > 0.35f)
            return false;
        float r = body_.radius + kClearance;
        engine::Vec3 low(at.x, onMesh.y + body_.step + r, at.y);
        engine::Vec3 high(at.x, onMesh.y + std::max(body_.height - r, body_.step + r), at.y);
        for (engine::physics::Collider* collider : physics_.OverlapCapsule(low, high, r, body_.stoppedBy))
            if (!IsWithin(collider->Object(), walker_)) return false;
        return true;
    }

    const engine::nav::NavMesh& mesh_;
    const engine::physics::PhysicsWorld& physics_;
    const engine::SceneObject& walker_;
    Body body_;
    const std::vector<engine::Vec2>& felt_;
    float height_;
    std::unordered_map<int64_t, bool> cells_;
};

/// The cheapest way over open cells from `from` to within `within` of `goal`, as points from the
/// first step on; empty when there is none within reach of the search. Shut cells may be crossed at a
/// high price, so a walker pressed against something first steps out of it.
std::vector<engine::Vec2> SearchWay(Ground& ground, engine::Vec2 from, engine::Vec2 goal, float within) {
    constexpr int kMostCells = 40000;
    constexpr float kShutPrice = 25;
    struct Node {
        float cost;
        engine::IVec2 parent;
    };
    auto key = [](engine::IVec2 c) { return (static_cast<int64_t>(c.x) << 32) ^ static_cast<uint32_t>(c.y); };
    auto reached = [&](engine::IVec2 c) {
        return glm::length(Ground::Centre(c) - goal) <= within && ground.Open(c);
    };
    auto guess = [&](engine::IVec2 c) {
        return std::max(0.0f, glm::length(Ground::Centre(c) - goal) - within);
    };
    using Entry = std::pair<float, engine::IVec2>;
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    std::unordered_map<int64_t, Node> nodes;
    engine::IVec2 start = Ground::CellOf(from);
    nodes[key(start)] = {0, start};
    open.push({guess(start), start});
    int looked = 0;
    while (!open.empty() && looked < kMostCells) {
        auto [estimate, cell] = open.top();
        open.pop();
        const Node node = nodes[key(cell)];
        if (estimate > node.cost + guess(cell) + 1e-4f) continue;
        ++looked;
        if (reached(cell)) {
            std::vector<engine::Vec2> way;
            for (engine::IVec2 at = cell; at != start; at = nodes[key(at)].parent)
                way.push_back(Ground::Centre(at));
            std::reverse(way.begin(), way.end());
            return way;
        }
        for (int dx = -1; dx <= 1; ++dx)
            for (int dz = -1; dz <= 1; ++dz) {
                if (dx == 0 && dz == 0) continue;
                engine::IVec2 next = cell + engine::IVec2(dx, dz);
                float step = Ground::kCell * ((dx && dz) ? 1.4142f : 1.0f);
                float cost = node.cost + step * (ground.Open(next) ? 1.0f : kShutPrice);
                auto seen = nodes.find(key(next));
                if (seen != nodes.end() && seen->second.cost <= cost) continue;
                nodes[key(next)] = {cost, cell};
                open.push({cost + guess(next), next});
            }
    }
    return {};
}

/// Drops the points of a way that a straight line over open ground can skip.
std::vector<engine::Vec2> Straighten(Ground& ground, engine::Vec2 from,
                                     const std::vector<engine::Vec2>& way) {
    std::vector<engine::Vec2> corners;
    engine::Vec2 at = from;
    size_t i = 0;
    while (i < way.size()) {
        size_t far = i;
        while (far + 1 < way.size() && ground.Clear(at, way[far + 1])) ++far;
        corners.push_back(way[far]);
        at = way[far];
        i = far + 1;
    }
    return corners;
}

/// Replaces the first stretch of the way from `from` along `corners` that is shut within the look
/// ahead by a way round it over open ground, back onto the way past it; when it is shut up to the
/// target's reach, by a way to anywhere within that reach. Short of the reach only: the target itself
/// may be what stands there. The corners stay as they are when nothing is shut or no way is found.
void GoRound(Ground& ground, engine::Vec3 from, engine::Vec3 target, float reach,
             std::vector<engine::Vec3>& corners) {
    constexpr float kLookAhead = 14.0f;
    constexpr float kStep = 0.5f * Ground::kCell;
    const engine::Vec2 start = Flat2(from), goal = Flat2(target);
    auto divert = [&](engine::Vec2 to, float within, size_t rest) {
        std::vector<engine::Vec2> way = SearchWay(ground, start, to, within);
        if (way.empty()) return;
        std::vector<engine::Vec3> round;
        for (engine::Vec2 p : Straighten(ground, start, way)) round.emplace_back(p.x, from.y, p.y);
        round.insert(round.end(), corners.begin() + static_cast<std::ptrdiff_t>(rest), corners.end());
        corners = std::move(round);
    };
    bool shut = false;
    engine::Vec2 shutAt{0};
    float along = 0;
    for (size_t leg = 0; leg < corners.size(); ++leg) {
        engine::Vec2 a = leg == 0 ? start : Flat2(corners[leg - 1]), b = Flat2(corners[leg]);
        float length = glm::length(b - a);
        for (float s = 0; s < length; s += kStep, along += kStep) {
            engine::Vec2 p = a + (b - a) * (s / length);
            if (glm::length(p - goal) <= reach) {
                if (shut) divert(goal, std::max(0.8f * reach, Ground::kCell), corners.size());
                return;
            }
            bool open = ground.Open(p);
            if (!shut) {
                if (along > kLookAhead) return;
                if (!open) shut = true, shutAt = p;
            } else if (open && glm::length(p - shutAt) > 0.5f) {
                return divert(p, Ground::kCell, leg);
            }
        }
    }
    if (shut) divert(goal, std::max(0.8f * reach, Ground::kCell), corners.size());
}

}  // namespace

void Pilot::Walk(engine::Vec3 target, const std::string& what, float reach) {
    engine::SceneObject& player = FindObject("Player");
    engine::World& world = engine_->GetWorld();
    Body body;
    if (auto* controller = player.GetComponent<engine::physics::CharacterController>()) {
        body.radius = controller->radius;
        body.height = controller->height;
        body.step = controller->stepOffset;
        body.stoppedBy = static_cast<uint32_t>(controller->collisionMask) &
                         engine::physics::PhysicsWorld::Of(world).CollisionMaskOf(player.layer);
    }
    auto flat = [](engine::Vec3 v) { return engine::Vec3(v.x, 0, v.z); };
    // Where the walker was caught on something no collider shows, to keep clear of it from then on.
    std::vector<engine::Vec2> felt;
    std::vector<engine::Vec3> corners;
    // The way along the navigation mesh, and round whatever the mesh does not know that shuts it.
    auto plan = [&] {
        corners.clear();
        engine::Vec3 at = player.Position();
        engine::nav::Navigation* nav = engine::nav::Navigation::Current();
        bool baked = nav && nav->Mesh().IsBaked();
        if (baked) {
            engine::nav::NavPath path = nav->Mesh().CalculatePath(at, target, engine::nav::kAllAreas);
            if (path.corners.size() > 1) corners.assign(path.corners.begin() + 1, path.corners.end());
        }
        if (corners.empty()) corners.push_back(target);
        if (!baked) return;
        Ground ground(nav->Mesh(), engine::physics::PhysicsWorld::Of(world), player, body, felt);
        GoRound(ground, at, target, reach, corners);
    };
    engine::Vec3 start = player.Position();
    plan();
    // The last corner is the mesh point nearest the object; arriving is coming within reach of it.
    constexpr float kCorner = 0.5f;
    constexpr float kTurn = 0.15f;
    bool touch = OnTouch();
    engine::Vec2 stickCentre = touch ? ControlCentre("UIVirtualJoystick_Overide") : engine::Vec2(0);
    float stickReach = static_cast<float>(engine_->GetInput().WindowSize().y) * 0.2f;
    bool moving = false;
    auto stop = [&] {
        if (!moving) return;
        if (touch)
            FingerUp(kMoveFinger, stickCentre);
        else
            Release("W");
        moving = false;
        Frame();
    };
    size_t next = 0;
    // Progress is the way left getting shorter; a new plan measures from its own length.
    auto left = [&](engine::Vec3 at) {
        float length = glm::length(flat(corners[next] - at));
        for (size_t i = next + 1; i < corners.size(); ++i)
            length += glm::length(flat(corners[i] - corners[i - 1]));
        return length;
    };
    float best = left(start);
    double sinceProgress = 0, sincePlan = 0;
    engine::Vec3 planned = start;
    auto replan = [&](engine::Vec3 at) {
        start = at;
        plan();
        next = 0;
        best = left(at);
        sincePlan = 0;
        planned = at;
    };
    double withoutControls = 0;
    while (true) {
        engine::Vec3 at = player.Position();
        float remaining = glm::length(flat(target - at));
        if (remaining < reach ||
            (next + 1 >= corners.size() && glm::length(flat(corners.back() - at)) < kCorner))
            break;
        // While the controls are taken the player lets go and waits for them; time spent so is no
        // sign of being caught, and whatever moved meanwhile is planned round when they come back.
        if (!engine_->Actions().IsEnabled(kWalkingControls)) {
            stop();
            withoutControls += 1.0 / options_.fps;
            if (withoutControls > kControlsPatience)
                throw PilotFailure(
                    fmt::format("the player cannot get to {}: the walking controls were taken for {:.0f} s",
                                what, kControlsPatience));
            Frame();
            continue;
        }
        if (withoutControls > 0) {
            withoutControls = 0;
            replan(at);
            continue;
        }
        if (next + 1 < corners.size()) {
            // A turn is taken at the corner or once past it, never before: the way round a post
            // keeps only a hand's breadth from it.
            engine::Vec3 leg = flat(corners[next] - (next == 0 ? start : corners[next - 1]));
            bool passed = glm::dot(flat(corners[next] - at), leg) < 0;
            if (passed || glm::length(flat(corners[next] - at)) < kTurn) {
                ++next;
                continue;
            }
        }
        if (float way = left(at); way < best - 0.3f) {
            best = way;
            sinceProgress = 0;
        }
        double dt = 1.0 / options_.fps;
        sinceProgress += dt;
        sincePlan += dt;
        if (sinceProgress > 4) {
            stop();
            throw PilotFailure(
                fmt::format("the player cannot get to {}: stuck at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m short",
                            what, at.x, at.y, at.z, remaining));
        }
        // Caught for a second, a player looks again at what is in his way, with what he ran into
        // marked just ahead of him, and goes round it. Further on, things may have moved since.
        if (sinceProgress > 1.0 && sincePlan > 1.0) {
            engine::Vec3 toward = flat(corners[next] - at);
            if (glm::length(toward) > 1e-3f)
                felt.push_back(Flat2(at) + Flat2(glm::normalize(toward)) * (body.radius + 0.15f));
            replan(at);
            continue;
        }
        if (glm::length(flat(at - planned)) > 5.0f) {
            replan(at);
            continue;
        }
        engine::Vec3 to = flat(corners[next] - at);
        const engine::render::Camera& camera = engine_->Renderer().LastCamera();
        float yawError = WrapDegrees(Yaw(to) - Yaw(camera.Forward()));
        if (touch) {
            // The stick moves the player relative to the camera's heading: push it that way.
            float a = glm::radians(yawError);
            engine::Vec2 finger = stickCentre + engine::Vec2(std::sin(a), std::cos(a)) * stickReach;
            if (!moving) {
                FingerDown(kMoveFinger, stickCentre);
                Frame();
                moving = true;
            }
            FingerMove(kMoveFinger, finger);
        } else {
            // W walks where the camera faces: steer the camera, and walk while it faces the way.
            // Turning at a pace per second, not per frame: the view lags a little behind the mouse,
            // and a gain per frame would overshoot at high frame rates.
            float perFrame = 60.0f / static_cast<float>(options_.fps);
            MoveMouse({std::clamp(yawError * 1.5f * perFrame, -40.0f * perFrame, 40.0f * perFrame), 0});
            bool facing = std::abs(yawError) < 35;
            if (facing && !moving) {
                Hold("W");
                moving = true;
            } else if (!facing && moving) {
                Release("W");
                moving = false;
            }
        }
        Frame();
    }
    stop();
}

engine::SceneObject& Pilot::FindObject(const std::string& path) const {
    engine::SceneObject* object = engine_->GetWorld().Find(path);
    if (!object) throw PilotFailure("no object \"" + path + "\"");
    return *object;
}

namespace {

struct Located {
    engine::Component* component = nullptr;
    const engine::TypeInfo* type = nullptr;
};

Located Locate(engine::World& world, const ValuePath& path) {
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(path.type);
    if (!type || !type->isComponent) throw PilotFailure("unknown component type \"" + path.type + "\"");
    engine::Component* component = nullptr;
    if (path.object.empty()) {
        component = world.FindComponentByType(*type);
    } else {
        engine::SceneObject* object = world.Find(path.object);
        if (!object) throw PilotFailure("no object \"" + path.object + "\"");
        component = engine::FindComponentByTypeName(*object, path.type);
    }
    if (!component)
        throw PilotFailure("no live " + path.type + (path.object.empty() ? "" : " on " + path.object));
    return {component, type};
}

}  // namespace

json Pilot::Read(const std::string& value) const {
    ValuePath path = ParseValuePath(value);
    engine::World& world = engine_->GetWorld();
    if (path.type.empty()) {
        if (path.object.empty()) throw PilotFailure("write Type.field or OBJECT:Type.field");
        engine::SceneObject& object = FindObject(path.object);
        if (path.member == "position") {
            engine::Vec3 p = object.Position();
            return json::array({p.x, p.y, p.z});
        }
        if (path.member == "active") return object.ActiveInHierarchy();
        if (path.member == "name") return object.Name();
        throw PilotFailure("objects have position, active and name");
    }
    Located at = Locate(world, path);
    void* self = at.type->fromComponent(at.component);
    json out;
    if (const engine::FieldInfo* field = at.type->FindField(path.member)) {
        engine::WriteValue(*field->type, field->access(self), out);
        return out;
    }
    if (const engine::PropertyInfo* property = at.type->FindProperty(path.member)) {
        property->write(self, out);
        return out;
    }
    throw PilotFailure(path.type + " has no field or property \"" + path.member + "\"");
}

void Pilot::Set(const std::string& value, const json& j) {
    ValuePath path = ParseValuePath(value);
    Located at = Locate(engine_->GetWorld(), path);
    const engine::FieldInfo* field = at.type->FindField(path.member);
    if (!field) throw PilotFailure(path.type + " has no field \"" + path.member + "\"");
    engine::LoadContext context("pilot");
    engine::ReadValue(*field->type, field->access(at.type->fromComponent(at.component)), j, context, value);
    engine::ResolveReferences(context);
    if (!context.mistakes.empty()) throw PilotFailure(context.mistakes.front());
}

void Pilot::Call(const std::string& operation, const std::vector<json>& arguments) {
    ValuePath path = ParseValuePath(operation);
    engine::World& world = engine_->GetWorld();
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(path.type);
    if (!type) throw PilotFailure("unknown type \"" + path.type + "\"");
    const engine::OperationInfo* op = type->FindOperation(path.member);
    if (!op) throw PilotFailure(path.type + " has no operation \"" + path.member + "\"");
    engine::SceneObject* target = nullptr;
    if (!path.object.empty()) {
        target = &FindObject(path.object);
    } else if (type->isComponent) {
        engine::Component* c = world.FindComponentByType(*type);
        if (!c) throw PilotFailure("no live " + path.type);
        target = &c->Object();
    }
    std::vector<engine::Value> values;
    for (const json& a : arguments) values.push_back(engine::JsonToValue(a));
    std::string error;
    if (!engine::InvokeOperation(target, *type, *op, values, error))
        throw PilotFailure(operation + ": " + error);
    CheckFaults();
}

std::string Pilot::Tree(const std::string& object) const {
    std::string out;
    std::function<void(const engine::SceneObject&, int)> print = [&](const engine::SceneObject& o,
                                                                     int depth) {
        out += std::string(depth * 2, ' ') + o.Name() + (o.ActiveSelf() ? "" : " (inactive)");
        for (const auto& c : o.Components()) out += " [" + c->Type().name + "]";
        out += "\n";
        for (const engine::SceneObject* child : o.Children()) print(*child, depth + 1);
    };
    if (!object.empty())
        print(FindObject(object), 0);
    else
        for (const engine::SceneObject* root : engine_->GetWorld().Roots()) print(*root, 0);
    return out;
}

void Pilot::Shot(const std::string& file) {
    Frame();
    engine_->SaveScreenshot(file);
}

void Pilot::Restart() {
    engine_.reset();
    Start();
}

void Pilot::RunLine(const std::string& raw) {
    std::string line = raw.substr(0, raw.find('#') == 0 ? 0 : std::string::npos);
    auto words = SplitWords(line);
    if (words.empty()) return;
    const std::string& command = words[0];
    auto rest = [&](size_t index) {
        size_t at = 0;
        for (size_t i = 0; i < index; ++i) {
            at = line.find_first_not_of(" \t", at);
            at = line.find_first_of(" \t", at);
        }
        at = line.find_first_not_of(" \t", at);
        return at == std::string::npos ? std::string() : line.substr(at);
    };
    auto need = [&](size_t count) {
        if (words.size() < count + 1)
            throw PilotFailure(command + " needs " + std::to_string(count) + " argument(s)");
    };
    if (command == "wait") {
        need(1);
        Wait(std::stod(words[1]));
    } else if (command == "press") {
        need(1);
        Press(words[1]);
        Frame();
    } else if (command == "hold") {
        need(1);
        Hold(words[1]);
        Frame();
    } else if (command == "release") {
        need(1);
        Release(words[1]);
        Frame();
    } else if (command == "type") {
        Type(rest(1));
    } else if (command == "click") {
        need(1);
        Click(words[1]);
        Frame();
    } else if (command == "drag") {
        need(2);
        Drag(words[1], words[2]);
    } else if (command == "scroll") {
        need(2);
        Scroll(words[1], engine::Vec2(0, std::stof(words[2])));
    } else if (command == "walk") {
        need(1);
        Walk(words[1]);
    } else if (command == "look") {
        need(1);
        Look(words[1]);
    } else if (command == "print") {
        need(1);
        std::cout << Read(words[1]).dump() << std::endl;
    } else if (command == "tree") {
        std::cout << Tree(words.size() > 1 ? words[1] : "");
    } else if (command == "shot") {
        need(1);
        Shot(words[1]);
    } else if (command == "expect") {
        need(3);
        json expected = json::parse(rest(3), nullptr, false);
        if (expected.is_discarded()) throw PilotFailure("not JSON: " + rest(3));
        json actual = Read(words[1]);
        if (!Compare(actual, words[2], expected))
            throw PilotFailure(words[1] + " is " + actual.dump() + ", expected " + words[2] + " " +
                               expected.dump());
    } else if (command == "until") {
        // until VALUE OP JSON within SECONDS
        size_t within = line.rfind(" within ");
        if (within == std::string::npos) throw PilotFailure("write: until VALUE OP JSON within SECONDS");
        need(5);
        double seconds = std::stod(line.substr(within + 8));
        std::string head = line.substr(0, within);
        json expected = json::parse(head.substr(head.find(words[2]) + words[2].size()), nullptr, false);
        if (expected.is_discarded()) throw PilotFailure("not JSON in: " + head);
        Until([&] { return Compare(Read(words[1]), words[2], expected); }, seconds,
              words[1] + " " + words[2] + " " + expected.dump());
    } else if (command == "call") {
        need(1);
        Call(words[1], ParseArguments(rest(2)));
    } else if (command == "set") {
        need(2);
        json value = json::parse(rest(2), nullptr, false);
        if (value.is_discarded()) throw PilotFailure("not JSON: " + rest(2));
        Set(words[1], value);
    } else if (command == "restart") {
        Restart();
    } else {
        throw PilotFailure("unknown command \"" + command + "\"");
    }
    CheckFaults();
}

int Pilot::RunScript(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& e) {
            std::cerr << "line " << number << ": " << line << "\n  " << e.what() << std::endl;
            return 1;
        }
    }
    return 0;
}

}  // namespace pilot
