/*
 * Places litter one piece at a time for a spawner and keeps the counts that limit it. Spawn checks
 * the limits of spawner, area and grounds, draws floor or wall, has the matching box place a copy,
 * then registers the piece here and with the manager. Cleaning a piece runs OnRubbishCleaned,
 * which undoes both registrations.
 */
#include "graveyard/litter/RubbishSpawner.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "graveyard/litter/RubbishManager.h"
#include "graveyard/litter/SpawnArea.h"

namespace TamrokCode {

void RubbishSpawner::Describe(engine::Schema<RubbishSpawner>& schema) {
    using Self = RubbishSpawner;
    schema.Field("manager", &Self::manager)
        .Field("rubbishSpawnAreas", &Self::rubbishSpawnAreas)
        .Field("maxActiveRubbish", &Self::maxActiveRubbish)
        .Field("chanceRubbishTypeIsFloor", &Self::chanceRubbishTypeIsFloor)
        .Property("activeRubbishAmount", &Self::ActiveRubbishAmount)
        .Operation("Spawn", static_cast<void (Self::*)()>(&Self::Spawn));
}

void RubbishSpawner::OnStart() {
    Manager();
    if (!rubbishSpawnAreas) rubbishSpawnAreas = GetComponent<RubbishSpawnArea>();
}

RubbishManager* RubbishSpawner::Manager() {
    if (!manager) manager = &RubbishManager::Instance();
    return manager.Get();
}

bool RubbishSpawner::IsAbleToSpawn() {
    if (LivePieces(rubbishSpawned) > maxActiveRubbish) return false;
    RubbishManager* grounds = Manager();
    return grounds && grounds->IsAbleToSpawnRubbish(*this);
}

void RubbishSpawner::Spawn(bool& isSuccess) {
    isSuccess = false;
    if (!IsAbleToSpawn()) return;
    // With a chance of 0.25, a draw of 0.2 gives floor litter and a draw of 0.3 wall litter.
    const bool isFloor = GetRandom().Value() < chanceRubbishTypeIsFloor;
    RubbishManager* grounds = Manager();
    const InteractableRubbish* shape = grounds->GetRubbishTemplate(isFloor);
    const RubbishSpawnArea* boxes = rubbishSpawnAreas.Get();
    SpawnArea* box = boxes ? boxes->GetSpawnArea(isFloor) : nullptr;
    if (!shape || !box) return;
    // The position and rotation passed here have no effect: with the random flag true, SpawnObject
    // replaces both.
    engine::SceneObject* made = box->SpawnObject(shape->Object(), shape->WallPosition, true,
                                                 Object().Position(), Object().Rotation(), &Object());
    if (!made) return;
    auto* piece = made->GetComponent<InteractableRubbish>();
    // Set before AddRubbish, which counts the piece in the area of its spawner.
    piece->rubbishSpawner = this;
    // The callback holds a Ref, so cleaning a piece after its spawner has gone skips the call
    // instead of using a dangling pointer.
    piece->Set(
        [self = engine::Ref<RubbishSpawner>(this)](InteractableRubbish& cleaned) {
            if (RubbishSpawner* spawner = self.Get()) spawner->OnRubbishCleaned(cleaned);
        },
        piece->templateIndex);
    rubbishSpawned.emplace_back(piece);
    grounds->AddRubbish(*piece);
    isSuccess = true;
}

void RubbishSpawner::Spawn() {
    bool isSuccess = false;
    Spawn(isSuccess);
}

void RubbishSpawner::OnRubbishCleaned(InteractableRubbish& piece) {
    if (RubbishManager* grounds = manager.Get()) grounds->RemoveRubbish(piece);
    std::erase(rubbishSpawned, engine::Ref<InteractableRubbish>(&piece));
}

}  // namespace TamrokCode
