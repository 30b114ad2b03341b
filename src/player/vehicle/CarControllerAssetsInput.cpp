/*
 * Polls the "Car" actions each frame and turns them into stored throttle, steering and look values
 * and into events. OnStart ties each route to its action; OnUpdate runs the routes only while the
 * "Car" map is enabled, and each route calls its On... handler. Axis handlers compare with the
 * last keyed value before they call ForwardInput or SteerInput, the same operations that the
 * on-screen controls use. Losing the map or being disabled leads to LetGo, which brings both the
 * outputs and the remembered values back to rest.
 */
#include "player/vehicle/CarControllerAssetsInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/input/ActionMaps.h"
#include "engine/input/Input.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/PlayingDeviceSelector.h"
#include "player/vehicle/CarControllManager.h"

namespace TamrokCode::Player {

namespace {

using C = CarControllerAssetsInput;
using Deliver = void (*)(C&, const engine::Action&, engine::Vec2&);

/// Axes reach their handler every frame, so that the key fallback is looked at every frame too; the
/// handlers pass on changes only, so keys at rest never override the on-screen controls.
template <void (C::*Handler)(float)>
void DeliverAxis(C& input, const engine::Action& action, engine::Vec2&) {
    (input.*Handler)(action.Value());
}

template <void (C::*Handler)(engine::Vec2)>
void DeliverVector(C& input, const engine::Action& action, engine::Vec2& last) {
    engine::Vec2 value = action.Vector();
    // Only a change is delivered. A mouse that stops still sends one zero, which ends the look,
    // and after that it stays silent.
    if (value == last) return;
    last = value;
    (input.*Handler)(value);
}

template <void (C::*Handler)(bool)>
void DeliverButton(C& input, const engine::Action& action, engine::Vec2&) {
    // Press and release are tested separately, so a tap that begins and ends within one frame
    // delivers both, the press first.
    if (action.WasPressed()) (input.*Handler)(true);
    if (action.WasReleased()) (input.*Handler)(false);
}

struct ActionRoute {
    const char* action;
    Deliver deliver;
};

// Routes are delivered in this order within a frame, throttle and steering ahead of the buttons.
// The templates give every handler the same signature, so one table can hold them all.
const ActionRoute kRoutes[] = {
    {"Forward", &DeliverAxis<&C::OnForward>},     {"Steer", &DeliverAxis<&C::OnSteer>},
    {"Look", &DeliverVector<&C::OnLook>},         {"Exit", &DeliverButton<&C::OnExit>},
    {"Change", &DeliverButton<&C::OnChange>},     {"SwitchView", &DeliverButton<&C::OnView>},
    {"Settings", &DeliverButton<&C::OnSettings>},
};

constexpr const char* kMap = "Car";
constexpr float kDeadZone = 0.01f;

/// -1, 0 or +1 from two keys: exactly one of them held decides.
float FromKeys(const char* negative, const char* positive) {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return 0;
    const engine::Input& keys = running->GetInput();
    const bool down = keys.IsKeyHeld(negative), up = keys.IsKeyHeld(positive);
    // Equal states mean none or both are held, so opposite keys cancel out: "W" alone gives 1, "S"
    // alone -1, and the two together 0.
    return down == up ? 0.f : (up ? 1.f : -1.f);
}

}  // namespace

void CarControllerAssetsInput::Describe(engine::Schema<CarControllerAssetsInput>& schema) {
    using Self = CarControllerAssetsInput;
    schema.Field("look", &Self::look)
        .Field("forward", &Self::forward)
        .Field("steering", &Self::steering)
        .Event("OnForwardPressed", &Self::OnForwardPressed)
        .Event("OnSteerPressed", &Self::OnSteerPressed)
        .Event("OnLeave", &Self::OnLeave)
        .Event("OnChangeVehicle", &Self::OnChangeVehicle)
        .Event("OnSwitchView", &Self::OnSwitchView)
        .Event("OnOpenSettingPanel", &Self::OnOpenSettingPanel)
        .Operation("ForwardInput", &Self::ForwardInput)
        .Operation("SteerInput", &Self::SteerInput)
        .Operation("LookInput", &Self::LookInput)
        .Operation("LeaveVehicle", &Self::LeaveVehicle);
}

void CarControllerAssetsInput::OnStart() {
    BindActions();
}

void CarControllerAssetsInput::OnUpdate(float) {
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    const bool driving = running->Actions().IsEnabled(kMap);
    // A panel or dialogue took the keys: the vehicle does not drive on unsteered beneath it.
    if (!driving && wasDriving_) LetGo();
    wasDriving_ = driving;
    if (!driving) return;
    for (Binding& binding : bindings_) binding.deliver(*this, *binding.action, binding.last);
}

void CarControllerAssetsInput::OnDisable() {
    LetGo();
}

// Events go out only for a value that is not yet 0, so letting go twice raises nothing the second
// time. The remembered inputs are cleared as well: a key still held when driving resumes then
// differs from 0 and is passed on again.
void CarControllerAssetsInput::LetGo() {
    look = engine::Vec2(0);
    if (forward != 0) ForwardInput(0);
    if (steering != 0) SteerInput(0);
    for (Binding& binding : bindings_) binding.last = engine::Vec2(0);
    keyedForward_ = keyedSteering_ = 0;
}

void CarControllerAssetsInput::BindActions() {
    // Starts from an empty list, so binding again never doubles a route. Each binding keeps a
    // pointer to its action, which must stay valid as long as the binding is used.
    bindings_.clear();
    engine::Engine* running = engine::Engine::Current();
    if (!running) return;
    engine::ActionMaps& maps = running->Actions();
    const std::vector<std::string> names = maps.MapNames();
    // Without a "Car" map nothing is bound, yet the public operations keep working for the
    // on-screen controls.
    if (std::find(names.begin(), names.end(), kMap) == names.end()) return;
    for (const ActionRoute& route : kRoutes) {
        try {
            bindings_.push_back({&maps.Get(kMap, route.action), route.deliver});
        } catch (const engine::EngineError&) {
            // The controls do not offer this action.
        }
    }
}

void CarControllerAssetsInput::OnForward(float value) {
    const float resolved = std::abs(value) > kDeadZone ? value : FromKeys("S", "W");
    // Compared with what the keys gave last, not with `forward`. If an on-screen pedal sets
    // `forward` to 1 while the keys rest, 0 equals the remembered 0 and the pedal's throttle
    // stands.
    if (resolved == keyedForward_) return;
    // Remembered before the event is raised, so that if a listener causes LetGo, its reset is not
    // overwritten afterwards.
    keyedForward_ = resolved;
    ForwardInput(resolved);
}

void CarControllerAssetsInput::OnSteer(float value) {
    const float resolved = std::abs(value) > kDeadZone ? value : FromKeys("A", "D");
    if (resolved == keyedSteering_) return;
    keyedSteering_ = resolved;
    SteerInput(resolved);
}

void CarControllerAssetsInput::OnLook(engine::Vec2 value) {
    PlayingDeviceSelector* devices = PlayingDeviceSelector::TryGetInstance();
    // In mobile play the look value belongs to LookInput, so the action must not replace it.
    // Without a device selector the action counts.
    if (devices && devices->IsPlayingMobile()) return;
    look = value;
}

void CarControllerAssetsInput::OnExit(bool pressed) {
    // Releases are ignored, so one key stroke asks to get out once.
    if (pressed) LeaveVehicle();
}

void CarControllerAssetsInput::OnChange(bool pressed) {
    if (pressed) CarControllManager::Instance().OpenInventoryChangeSkin();
}

void CarControllerAssetsInput::OnView(bool pressed) {
    if (pressed) OnSwitchView.Raise();
}

void CarControllerAssetsInput::OnSettings(bool pressed) {
    if (pressed && !Input::PlayerInputClass::IsFadingScreen()) OnOpenSettingPanel.Raise();
}

void CarControllerAssetsInput::ForwardInput(float value) {
    // Stored before raising, so a listener that reads the field sees the new value. Nothing is
    // clamped or compared here: the caller keeps the range, and a repeated value raises the event
    // again.
    forward = value;
    OnForwardPressed.Raise(value);
}

void CarControllerAssetsInput::SteerInput(float value) {
    steering = value;
    OnSteerPressed.Raise(value);
}

void CarControllerAssetsInput::ChangeVehicle(const ItemData_Vehicle* vehicle) {
    // Only announces the choice; replacing the vehicle is left to the listeners of the event.
    OnChangeVehicle.Raise(engine::AssetRef<ItemData_Vehicle>(vehicle));
}

}  // namespace TamrokCode::Player
