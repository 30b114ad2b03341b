/*
 * Runs aim mode and throws stones at what the camera looks at. The aim event switches the mode,
 * and OnUpdate then turns the body with the camera and calls Throw while the input is held. Throw
 * sets isThrowing and schedules Release, which picks the hand, works out the direction through
 * AimFrom, creates the stone and clears isThrowing for the next throw. The locomotion controller's
 * rotation flag is shared state: while it is set, that controller leaves the facing alone.
 */
#include "player/Player_ThrowRock.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "player/CharacterInputs.h"
#include "player/POVSelector.h"
#include "player/PlayerActionClass.h"
#include "player/Player_Animation.h"
#include "player/ThirdPersonController.h"

namespace TamrokCode::Player {

namespace {

/// Per second: the body's turn toward the camera's yaw is complete within one frame below 200 frames
/// per second.
constexpr float kFollowRate = 200;
/// Metres along the view within which the aim looks for what the crosshair is on.
constexpr float kAimRange = 60;
/// Closer than this to the hand, what the crosshair is on gives no direction of its own.
constexpr float kNearestAim = 1;

}  // namespace

void Player_ThrowRock::Describe(engine::Schema<Player_ThrowRock>& schema) {
    using Self = Player_ThrowRock;
    schema.Field("isFeatureActive", &Self::isFeatureActive)
        .Field("pov", &Self::pov)
        .Field("_input", &Self::_input)
        .Field("locomotive", &Self::locomotive)
        .Field("anim", &Self::anim)
        .Field("rockSpawnPointTPS", &Self::rockSpawnPointTPS)
        .Field("rockSpawnPointFPS", &Self::rockSpawnPointFPS)
        .Field("throwDelay", &Self::throwDelay)
        .Field("templateRock", &Self::templateRock)
        .Field("mainCamera", &Self::mainCamera)
        .Field("aimTriggerMask", &Self::aimTriggerMask)
        .Event("OnStartAim", &Self::OnStartAim)
        .Event("OnFinishAim", &Self::OnFinishAim)
        .Field("isThrowing", &Self::isThrowing)
        .Field("isAimMode", &Self::isAimMode)
        .Operation("ActivateFeature", &Self::ActivateFeature)
        .Operation("RevertBackRotateOverride", &Self::RevertBackRotateOverride)
        .Operation("Throw", &Self::Throw);
}

void Player_ThrowRock::OnStart() {
    if (!pov) pov = POVSelector::TryGetInstance();
    if (!_input) _input = GetComponent<CharacterInputs>();
    if (!locomotive) locomotive = GetComponent<ThirdPersonController>();
    if (!anim) anim = GetComponent<Player_Animation>();
    if (!mainCamera) mainCamera = GetWorld().FindWithTag("MainCamera");
    // The callback holds a raw pointer to this component, so the subscription is kept in a member
    // beside the state it changes.
    aimMode_ = PlayerActionClass::OnToggleAimMode.Subscribe([this](bool aim) { ToggleAim(aim); });
}

void Player_ThrowRock::ToggleAim(bool aim) {
    if (!isFeatureActive) return;
    isAimMode = aim;
    SetBool("AimMode", aim);
    if (aim) {
        OnStartAim.Raise();
        return;
    }
    // Facing is handed back before the listeners of OnFinishAim run, while isThrowing is cleared
    // after them. Clearing it allows a new throw while an earlier stone is still pending, which is
    // why pending_ holds several tasks.
    OverrideRotate(false);
    OnFinishAim.Raise();
    isThrowing = false;
}

void Player_ThrowRock::OnUpdate(float) {
    if (!isFeatureActive) return;
    const CharacterInputs* input = _input.Get();
    if (input && input->throwRock && isAimMode) Throw();
    // Repeated every frame because the camera keeps moving and one call turns the body toward its
    // present yaw only.
    if (isAimMode) OverrideRotate(true);
}

bool Player_ThrowRock::ThirdPerson() const {
    const POVSelector* selector = pov.Get();
    // With no selector the view counts as third person.
    return !selector || selector->pov == PLAYING_POV::TPS;
}

void Player_ThrowRock::OverrideRotate(bool on) {
    // The flag is written before the early return, so in first person the locomotion also stops
    // turning the body, though nothing is turned here.
    if (ThirdPersonController* controller = locomotive.Get()) controller->isRotationOverrided = on;
    const engine::SceneObject* camera = mainCamera.Get();
    if (!on || !ThirdPerson() || !camera) return;
    const engine::Quat rotation = Object().Rotation();
    const engine::Vec3 own = engine::ToEulerDegrees(rotation);
    const float cameraYaw = engine::ToEulerDegrees(camera->Rotation()).y;
    // Only the yaw comes from the camera; the body keeps its own pitch and roll.
    const engine::Quat goal = engine::EulerDegrees({own.x, cameraYaw, own.z});
    // A frame of 0.016 s gives 3.2, cut to 1, a complete turn; a frame of 0.004 s gives 0.8 of the
    // way.
    const float t = std::min(GetTime().delta * kFollowRate, 1.0f);
    Object().SetRotation(glm::slerp(rotation, goal, t));
}

void Player_ThrowRock::RevertBackRotateOverride() {
    // The component is passed as a parameter, not captured: a coroutine keeps its parameters in
    // its frame, whereas captures would die with the temporary lambda.
    revert_ = Start([](Player_ThrowRock& self) -> engine::Routine {
        co_await engine::NextFrame();
        if (!self.isThrowing) self.OverrideRotate(false);
    }(*this));
}

void Player_ThrowRock::Throw() {
    // Held input calls this every frame, and isThrowing turns the repeats away. Aim mode is not
    // checked here but in OnUpdate.
    if (!isFeatureActive || isThrowing) return;
    isThrowing = true;
    OverrideRotate(true);
    SetBool("IsThrowing", true);
    if (Player_Animation* animation = anim.Get()) animation->SetTriggerAnim("Throw");
    // Finished tasks are dropped before the new one is added, so the list does not grow with every
    // stone thrown.
    std::erase_if(pending_, [](const engine::Task& task) { return !task.Running(); });
    pending_.push_back(After(throwDelay, [this] { Release(); }));
}

void Player_ThrowRock::Release() {
    // Hand, camera and point of view are read now, not when the throw began, so the stone follows
    // where the player looks at release.
    const engine::SceneObject* spawn = (ThirdPerson() ? rockSpawnPointTPS : rockSpawnPointFPS).Get();
    const engine::SceneObject* camera = mainCamera.Get();
    const engine::Vec3 at = spawn ? spawn->Position() : Object().Position();
    const engine::Vec3 forward = camera ? camera->Forward() : Object().Forward();
    const engine::Vec3 direction = camera ? AimFrom(at, camera->Position(), forward) : forward;
    if (engine::ContentLoader* loader = engine::ContentLoader::Current()) {
        // A failure is logged and goes no further, so the lines that end the throw still run and
        // another can start.
        try {
            GetWorld().Instantiate(loader->Template(templateRock), at, engine::LookRotation(direction));
        } catch (const engine::EngineError& error) {
            engine::log::Error("{}: no stone: {}", DebugName(), error.what());
        }
    } else {
        engine::log::Error("{}: no content is loaded to make a stone from", DebugName());
    }
    isThrowing = false;
    SetBool("IsThrowing", false);
}

engine::Vec3 Player_ThrowRock::AimFrom(engine::Vec3 hand, engine::Vec3 eye, engine::Vec3 forward) const {
    const engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(GetWorld());
    // Leaves out the body's own layer, and with it everything else there: on layer 3 the mask has
    // every bit but bit 3.
    const uint32_t notMe = ~(1u << static_cast<uint32_t>(Object().layer));
    engine::Vec3 aimed = eye + forward * kAimRange;
    float nearest = kAimRange;
    engine::physics::RaycastHit hit;
    if (physics.Raycast(eye, forward, nearest, hit, notMe)) {
        aimed = hit.point;
        nearest = hit.distance;
    }
    // The second ray reaches no farther than the solid hit, so a trigger behind a wall is not
    // aimed at. When neither ray hits, the aim stays at the point 60 m along the view.
    if (aimTriggerMask != 0 &&
        physics.Raycast(eye, forward, nearest, hit, static_cast<uint32_t>(aimTriggerMask) & notMe,
                        engine::physics::Triggers::Collide))
        aimed = hit.point;
    // With the hand 0.5 m to the right of the eye and a hit 10 m ahead, the direction leans about
    // 3 degrees left.
    const engine::Vec3 toAimed = aimed - hand;
    const float length = glm::length(toAimed);
    // The length is tested first, so a zero length is never divided by.
    if (length < kNearestAim || glm::dot(toAimed / length, forward) <= 0) return forward;
    return toAimed / length;
}

void Player_ThrowRock::SetBool(const char* name, bool value) {
    if (Player_Animation* animation = anim.Get()) animation->SetBoolAnim(name, value);
}

}  // namespace TamrokCode::Player
