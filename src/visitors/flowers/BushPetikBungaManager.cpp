/*
 * Passes one call on to each bush in a shared list, so other code can restock or switch the bushes
 * together. The bushes do the work; the only state kept here is the list.
 */
#include "visitors/flowers/BushPetikBungaManager.h"

namespace TamrokCode {

void BushPetikBungaManager::Describe(engine::Schema<BushPetikBungaManager>& schema) {
    using Self = BushPetikBungaManager;
    schema.Field("bushes", &Self::bushes)
        .Operation("RestockAllFlower", &Self::RestockAllFlower)
        .Operation("EnableAllBungaSpawn", &Self::EnableAllBungaSpawn)
        .Operation("EnableAllBungaClick", &Self::EnableAllBungaClick);
}

void BushPetikBungaManager::RestockAllFlower() {
    // An entry whose bush is unset or gone gives null from Get and is passed over.
    for (const engine::Ref<SlotBungaEnvironment>& bush : bushes)
        if (SlotBungaEnvironment* present = bush.Get()) present->SpawnObjectPetikBungas();
}

// Flowers already on a bush stay when this is turned off, and turning it on grows nothing until
// the next matching hour.
void BushPetikBungaManager::EnableAllBungaSpawn(bool isEnable) {
    for (const engine::Ref<SlotBungaEnvironment>& bush : bushes)
        if (SlotBungaEnvironment* present = bush.Get()) present->SetEnableSpawnBunga(isEnable);
}

void BushPetikBungaManager::EnableAllBungaClick(bool isEnable) {
    for (const engine::Ref<SlotBungaEnvironment>& bush : bushes)
        if (SlotBungaEnvironment* present = bush.Get()) present->SetEnabled(isEnable);
}

}  // namespace TamrokCode
