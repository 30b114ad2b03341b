/*
 * Registers the stall's five component types with the engine's type registry, each under a string
 * equal to its class name, so a renamed class needs its string here considered as well as any
 * content that uses it.
 */
#include "visitors/stall/StallTypes.h"

#include "engine/scene/Schema.h"
#include "visitors/stall/Interactable_TokoBunga.h"
#include "visitors/stall/Panel_TokoBunga.h"
#include "visitors/stall/QueueManager.h"
#include "visitors/stall/TokoBungaManager.h"
#include "visitors/stall/UIShopItemTokoBunga.h"

namespace TamrokCode {

void RegisterStallTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<QueueManager>("QueueManager");
    registry.Register<TokoBungaManager>("TokoBungaManager");
    registry.Register<Interactable_TokoBunga>("Interactable_TokoBunga");
    registry.Register<Panel_TokoBunga>("Panel_TokoBunga");
    registry.Register<UIShopItemTokoBunga>("UIShopItemTokoBunga");
}

}  // namespace TamrokCode
