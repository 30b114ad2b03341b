#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/data/ItemData.h"

namespace engine {
class Action;
}

namespace TamrokCode::Player {

/// The rider's input receiver: the "Car" actions of keyboard and mouse, and the on-screen vehicle
/// controls through its operations, become throttle, steering, look, getting out and the vehicle
/// choice. Throttle and steering are in -1..1, positive forward and right.
class CarControllerAssetsInput : public engine::Component {
public:
    static void Describe(engine::Schema<CarControllerAssetsInput>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;
    /// Lets go of throttle, steering and look, as it does when another input mode takes the keys.
    void OnDisable() override;

    // Action handlers.
    /// An action value within ±0.01 falls back on the keys W (+1) and S (-1): exactly one held
    /// drives, both or none give 0.
    void OnForward(float value);
    /// The same with A (-1) and D (+1).
    void OnSteer(float value);
    /// Only when playing with keyboard and mouse.
    void OnLook(engine::Vec2 value);
    void OnExit(bool pressed);
    void OnChange(bool pressed);
    void OnView(bool pressed);
    /// Escape while riding: the settings, as on foot.
    void OnSettings(bool pressed);

    /// Stores `forward` and raises OnForwardPressed.
    void ForwardInput(float value);
    /// Stores `steering` and raises OnSteerPressed.
    void SteerInput(float value);
    void LookInput(engine::Vec2 value) { look = value; }
    void LeaveVehicle() { OnLeave.Raise(); }
    void ChangeVehicle(const ItemData_Vehicle* vehicle);

    engine::EventSlot<float> OnForwardPressed;
    engine::EventSlot<float> OnSteerPressed;
    engine::EventSlot<> OnLeave;
    engine::EventSlot<engine::AssetRef<ItemData_Vehicle>> OnChangeVehicle;
    /// The view key: between the view behind and the close one.
    engine::EventSlot<> OnSwitchView;
    engine::EventSlot<> OnOpenSettingPanel;
    /// Per-frame delta; not scaled by the frame time.
    engine::Vec2 look{0};
    float forward = 0;
    float steering = 0;

private:
    struct Binding {
        engine::Action* action;
        void (*deliver)(CarControllerAssetsInput&, const engine::Action&, engine::Vec2& last);
        engine::Vec2 last{0};
    };
    void BindActions();
    /// Throttle, steering and look back to rest.
    void LetGo();

    std::vector<Binding> bindings_;
    /// What the keys and mouse gave last.
    float keyedForward_ = 0;
    float keyedSteering_ = 0;
    /// The "Car" keys were on last frame.
    bool wasDriving_ = false;
};

}  // namespace TamrokCode::Player
