#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// The crosshair: `normalMode` while the player walks, `aimMode` while he aims.
class CrosshairHandler : public engine::Component {
public:
    static void Describe(engine::Schema<CrosshairHandler>& schema);
    void OnCreate() override;
    /// Follows the aim switch.
    void OnStart() override;

    void SetAiming(bool isAiming);

    engine::Ref<engine::SceneObject> aimMode;
    engine::Ref<engine::SceneObject> normalMode;

private:
    engine::Subscription aim_;
};

}  // namespace TamrokCode
