/*
 * Runs the announcement by hand: ArrivedOnFirstQueue picks a hearse and passes it to KuburanClass,
 * while Describe makes the field and the operation known by name. The hearse itself is not moved
 * here.
 */
#include "services/dev/DebugMobilJenazah.h"

#include "engine/scene/World.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/registry/KuburanClass.h"

namespace TamrokCode {

void DebugMobilJenazah::Describe(engine::Schema<DebugMobilJenazah>& schema) {
    schema.Field("debugMobil", &DebugMobilJenazah::debugMobil)
        .Operation("ArrivedOnFirstQueue", &DebugMobilJenazah::ArrivedOnFirstQueue);
}

void DebugMobilJenazah::ArrivedOnFirstQueue() {
    MobilJenazah* mobil = debugMobil.Get();
    if (!mobil) mobil = GetWorld().FindComponent<MobilJenazah>();
    if (mobil) KuburanClass::CallOnMobilJenazahFirstQueueArrived(mobil);
}

}  // namespace TamrokCode
