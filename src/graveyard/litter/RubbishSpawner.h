#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "graveyard/litter/InteractableRubbish.h"

namespace TamrokCode {

class RubbishManager;
class RubbishSpawnArea;

/// One place where litter turns up: it puts floor or wall litter into its boxes and counts what it
/// placed until that is cleaned.
class RubbishSpawner : public engine::Component {
public:
    static void Describe(engine::Schema<RubbishSpawner>& schema);
    void OnStart() override;

    /// Holds no more than `maxActiveRubbish` pieces and its area and the grounds can take another.
    bool IsAbleToSpawn();
    /// One piece, floor litter with the chance `chanceRubbishTypeIsFloor`, else wall litter, into the
    /// matching box; `isSuccess` tells whether a piece was placed.
    void Spawn(bool& isSuccess);
    void Spawn();
    /// Its piece has been cleaned: it stops counting here, in the area and on the grounds.
    void OnRubbishCleaned(InteractableRubbish& piece);
    int ActiveRubbishAmount() const { return static_cast<int>(rubbishSpawned.size()); }

    engine::Ref<RubbishManager> manager;
    engine::Ref<RubbishSpawnArea> rubbishSpawnAreas;
    int maxActiveRubbish = 5;
    /// 0 to 1.
    float chanceRubbishTypeIsFloor = 0.5f;
    std::vector<engine::Ref<InteractableRubbish>> rubbishSpawned;

private:
    RubbishManager* Manager();
};

}  // namespace TamrokCode
