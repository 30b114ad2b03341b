/*
 * Enters the ledger, its button and detail view, and the dressing and upgrade panels into the
 * engine's type registry. Each call is independent and pairs a class with a string name spelled
 * the same.
 */
#include "graveyard/ui/GraveyardUiTypes.h"

#include "engine/scene/Component.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/ui/Btn_GraveBookItem.h"
#include "graveyard/ui/Panel_CustomizeLahat.h"
#include "graveyard/ui/Panel_CustomizePallbearerBase.h"
#include "graveyard/ui/Panel_GraveLedger.h"
#include "graveyard/ui/Panel_UpgradeLahat.h"
#include "graveyard/ui/UIDetailLahatCustomization.h"
#include "progression/customize/Btn_ChangeableItem.h"
#include "progression/inventory/Panel_InventoryFiltered.h"

namespace TamrokCode {

void RegisterGraveyardUiTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<Btn_GraveBookItem>("Btn_GraveBookItem");
    registry.Register<UIDetailLahatCustomization>("UIDetailLahatCustomization");
    registry.Register<Panel_GraveLedger>("Panel_GraveLedger");
    registry.Register<Panel_CustomizeLahat>("Panel_CustomizeLahat");
    // The station this panel works on is registered by RegisterStaffTypes, into the same registry.
    registry.Register<Panel_CustomizePallbearerBase>("Panel_CustomizePallbearerBase");
    // Btn_ChangeableItem and Panel_InventoryFiltered, whose headers are included above, are not
    // registered by this function.
    registry.Register<Panel_UpgradeLahat>("Panel_UpgradeLahat");
}

}  // namespace TamrokCode
