/*
 * Enters the staff components and AI states into the engine's shared type registry, one
 * independent call per type, each with a string name equal to the class name.
 */
#include "graveyard/staff/StaffTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/staff/NPCPallBearer.h"
#include "graveyard/staff/PallbearerManager.h"
#include "graveyard/staff/SkinModel_PallbearerPerson.h"

namespace TamrokCode {

void RegisterStaffTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The name is a separate literal, so renaming a class in code does not change the name it is
    // registered under; both have to be edited together.
    registry.Register<Interactable_PallbearerBase>("Interactable_PallbearerBase");
    registry.Register<AIPallbearer>("AIPallbearer");
    registry.Register<PickUpCoffin_AIState>("PickUpCoffin_AIState");
    registry.Register<DropCoffin_AIState>("DropCoffin_AIState");
    registry.Register<SkinModel_PallbearerPerson>("SkinModel_PallbearerPerson");
    registry.Register<NPCPallBearer>("NPCPallBearer");
    registry.Register<PallbearerManager>("PallbearerManager");
    registry.Register<AINPCFamily>("AINPCFamily");
    registry.Register<FollowFamilyPoint_AIState>("FollowFamilyPoint_AIState");
}

}  // namespace TamrokCode
