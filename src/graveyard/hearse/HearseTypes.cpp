/*
 * Registers the types of the hearse area with the engine's type registry, each under a string
 * equal to its class name.
 */
#include "graveyard/hearse/HearseTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/MobilJenazahManager.h"
#include "graveyard/hearse/NgantriManager.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/hearse/PoolingDataCustomer.h"
#include "graveyard/hearse/RodaMobil.h"
#include "graveyard/hearse/UIPallbearrerStatusesHandler.h"

namespace TamrokCode {

// The class and its string are written separately and nothing ties them together: renaming a class
// leaves its registered name as it was until the string is changed too.
void RegisterHearseTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<MobilJenazah>("MobilJenazah");
    registry.Register<MobilJenazahManager>("MobilJenazahManager");
    registry.Register<NgantriManager>("NgantriManager");
    // This type has no include under its own name; its declaration comes in through the headers
    // above.
    registry.Register<VarNgantriManager>("VarNgantriManager");
    registry.Register<PoolingDataCustomer>("PoolingDataCustomer");
    registry.Register<Interactable_Loket>("Interactable_Loket");
    registry.Register<Panel_PenerimaanTamu>("Panel_PenerimaanTamu");
    registry.Register<UIPallbearrerStatusesHandler>("UIPallbearrerStatusesHandler");
    registry.Register<UIPallbearerStatusCard>("UIPallbearerStatusCard");
    registry.Register<RodaMobil>("RodaMobil");
}

}  // namespace TamrokCode
