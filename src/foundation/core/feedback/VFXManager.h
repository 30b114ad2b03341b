#pragma once

#include "engine/core/Math.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/ui/VFXGetMoney.h"

namespace TamrokCode {

/// Spawns the floating money labels over world points.
class VFXManager : public TRSingleton<VFXManager> {
public:
    static void Describe(engine::Schema<VFXManager>& schema);

    /// A label from the template over `position`, showing `currency`; nullptr without a template.
    VFXGetMoney* SpawnVfxGetMoneyBlast(Currency currency, engine::Vec3 position);
    VFXGetMoney* SpawnVfxGetMoneyDirectional(Currency currency, engine::Vec3 position);

    engine::Ref<VFXGetMoney> templateVfxGetMoneyBlast;
    engine::Ref<VFXGetMoney> templateVfxGetMoneyDirectional;
    /// The canvas object the labels are made under; the manager's own object when not set.
    engine::Ref<engine::SceneObject> parentVfx;

private:
    VFXGetMoney* Spawn(const engine::Ref<VFXGetMoney>& source, Currency currency, engine::Vec3 position);
    void BlastAt(int amount, engine::Vec3 position);
};

/// The static door to the money effects.
class TRVFX {
public:
    /// The label and the money sound at `position`.
    static void ShoVFXGetMoneyBlast(Currency currency, engine::Vec3 position);
    static void ShoVFXGetMoneyDirection(Currency currency, engine::Vec3 position);
    /// Money flying from an interface element: not shown yet, only logged.
    static void ShowVFXBurst(Currency currency, const engine::SceneObject* sourceRect, float delay);
};

}  // namespace TamrokCode
