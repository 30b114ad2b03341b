/*
 * Enters the day-night and material components by name in the engine's shared type registry, then
 * calls one register function for each graveyard area to add the rest.
 */
#include "graveyard/GraveyardTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/graves/GravesTypes.h"
#include "graveyard/hearse/HearseTypes.h"
#include "graveyard/registry/RegistryTypes.h"
#include "graveyard/staff/StaffTypes.h"
#include "graveyard/workers/WorkersTypes.h"
#include "graveyard/world/DayNightCycle.h"
#include "graveyard/world/DayNightTimeManager.h"
#include "graveyard/world/DayNightUi.h"
#include "graveyard/world/MaterialColorChanger.h"

namespace TamrokCode {

void RegisterGraveyardTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The string is the registered name and is independent of the C++ identifier, so renaming a
    // class does not rename its entry.
    registry.Register<DayNightTimeManager>("DayNightTimeManager");
    registry.Register<DayNightCycle>("DayNightCycle");
    registry.Register<DayNightUi>("DayNightUi");
    registry.Register<MaterialColorChanger>("MaterialColorChanger");
    RegisterGravesTypes();
    RegisterHearseTypes();
    RegisterRegistryTypes();
    RegisterStaffTypes();
    RegisterWorkersTypes();
}

}  // namespace TamrokCode
