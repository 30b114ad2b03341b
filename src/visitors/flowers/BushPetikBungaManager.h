#pragma once

#include <vector>

#include "foundation/core/TRSingleton.h"
#include "visitors/flowers/SlotBungaEnvironment.h"

namespace TamrokCode {

/// The flower bushes of the grounds, switched as a group. Nothing of them is saved: the bushes grow
/// afresh when the game starts.
class BushPetikBungaManager : public TRSingleton<BushPetikBungaManager> {
public:
    static void Describe(engine::Schema<BushPetikBungaManager>& schema);

    /// Regrows every bush now, whether it grows at its hour or not.
    void RestockAllFlower();
    /// Sets whether every bush grows at its hour.
    void EnableAllBungaSpawn(bool isEnable);
    /// Lets the keeper use (and pick from) every bush, or none.
    void EnableAllBungaClick(bool isEnable);

    std::vector<engine::Ref<SlotBungaEnvironment>> bushes;
};

}  // namespace TamrokCode
