/*
 * Enters the redeem component classes in the engine's type registry, each under a string that
 * equals its class name.
 */
#include "progression/redeem/RedeemTypes.h"

#include "engine/scene/Component.h"
#include "progression/redeem/Panel_RedeemCode.h"
#include "progression/redeem/RedeemCodeManager.h"

namespace TamrokCode {

void RegisterRedeemTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<RedeemCodeManager>("RedeemCodeManager");
    registry.Register<Panel_RedeemCode>("Panel_RedeemCode");
}

}  // namespace TamrokCode
