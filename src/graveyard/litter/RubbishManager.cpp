/*
 * Decides where new litter may appear and keeps count of what lies around. RandomSpawn checks the
 * overall limit, draws areas until one has room and lets that area try its spawners at random.
 * Pieces are recorded twice, in the manager's list and in the list of the area whose spawner made
 * them, and AddRubbish and RemoveRubbish keep the two in step. Destroyed pieces drop out of a list
 * when it is next counted through LivePieces.
 */
#include "graveyard/litter/RubbishManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "graveyard/litter/RubbishSpawner.h"

namespace TamrokCode {

namespace {
/// Areas drawn by RandomSpawn, and spawners tried by an area, before giving up.
constexpr int kDraws = 100;

// Compares by object identity, so a destroyed piece's empty reference never matches.
bool Holds(const std::vector<engine::Ref<InteractableRubbish>>& pieces, const InteractableRubbish& piece) {
    return std::any_of(pieces.begin(), pieces.end(), [&](const auto& held) { return held.Get() == &piece; });
}

bool Lists(const RubbishManager::RubbishArea& area, const RubbishSpawner* spawner) {
    return std::any_of(area.rubbishSpawner.begin(), area.rubbishSpawner.end(),
                       [&](const auto& listed) { return listed.Get() == spawner; });
}
}  // namespace

void RubbishManager::RubbishArea::Describe(engine::Schema<RubbishArea>& schema) {
    schema.Field("areaName", &RubbishArea::areaName)
        .Field("isAreaActive", &RubbishArea::isAreaActive)
        .Field("maxActiveRubbish", &RubbishArea::maxActiveRubbish)
        .Field("rubbishSpawner", &RubbishArea::rubbishSpawner);
}

bool RubbishManager::RubbishArea::IsAbleToSpawnNewRubbish() {
    return isAreaActive && LivePieces(rubbishSpawned) <= maxActiveRubbish;
}

void RubbishManager::RubbishArea::SpawnRubbishInRandomSpawner(engine::Random& random) {
    if (rubbishSpawner.empty()) return;
    // Spawners are drawn with replacement, so one may be tried several times; an empty entry or a
    // failed spawn uses up an attempt. If every attempt fails, nothing is spawned and the caller
    // is not told.
    for (int attempt = 0; attempt < kDraws; ++attempt) {
        RubbishSpawner* spawner =
            rubbishSpawner[random.Range(0, static_cast<int>(rubbishSpawner.size()))].Get();
        if (!spawner) continue;
        bool isSuccess = false;
        spawner->Spawn(isSuccess);
        if (isSuccess) return;
    }
}

void RubbishManager::RubbishArea::AddRubbish(InteractableRubbish& piece) {
    // Adding a piece twice must not count it twice against the area's limit.
    if (!Holds(rubbishSpawned, piece)) rubbishSpawned.emplace_back(&piece);
}

void RubbishManager::RubbishArea::RemoveRubbish(InteractableRubbish& piece) {
    std::erase(rubbishSpawned, engine::Ref<InteractableRubbish>(&piece));
}

void RubbishManager::Describe(engine::Schema<RubbishManager>& schema) {
    using Self = RubbishManager;
    schema.Field("floorRubbishTemplates", &Self::floorRubbishTemplates)
        .Field("wallRubbishTemplates", &Self::wallRubbishTemplates)
        .Field("MaxRubbishActive", &Self::MaxRubbishActive)
        .Field("areas", &Self::areas)
        .Property("activeRubbishAmount", &Self::ActiveRubbishAmount)
        .Operation("RandomSpawn", &Self::RandomSpawn);
}

// Only reports the problem; play goes on, and GetRubbishTemplate returns null for an empty list.
void RubbishManager::OnStart() {
    // Spawning draws from both lists, so an empty one is a mistake of the scene, not of play.
    for (const auto* list : {&floorRubbishTemplates, &wallRubbishTemplates})
        if (list->empty() ||
            std::any_of(list->begin(), list->end(), [](const auto& shape) { return !shape; }))
            engine::log::Error(
                "{}: each of floorRubbishTemplates and wallRubbishTemplates needs at least one "
                "litter template, and every entry must name one",
                DebugName());
}

void RubbishManager::RandomSpawn() {
    if (!IsAbleToSpawnRubbish()) return;
    for (int draw = 0; draw < kDraws; ++draw) {
        RubbishArea* area = GetRandomRubbishArea();
        if (!area) return;
        // An inactive or full area costs one draw and another is drawn. The first area with room
        // ends the search, even if none of its spawners succeeds, so a call makes at most one
        // piece.
        if (area->IsAbleToSpawnNewRubbish()) {
            area->SpawnRubbishInRandomSpawner(GetRandom());
            return;
        }
    }
}

bool RubbishManager::IsAbleToSpawnRubbish() {
    // Not const, because counting also prunes the list. With MaxRubbishActive at 10, nine live
    // pieces still allow a spawn and ten do not.
    return LivePieces(rubbishSpawned) < MaxRubbishActive;
}

bool RubbishManager::IsAbleToSpawnRubbish(const RubbishSpawner& spawner) {
    RubbishArea* area = GetRubbishArea(spawner);
    // The area is tested first since the lookup may give null; a spawner that no area lists is
    // refused.
    return area && area->IsAbleToSpawnNewRubbish() && IsAbleToSpawnRubbish();
}

RubbishManager::RubbishArea* RubbishManager::GetRubbishArea(const RubbishSpawner& spawner) {
    // If several areas list the same spawner, the first one counts, here as in AreaOf, so limit
    // checks and bookkeeping use the same area.
    for (RubbishArea& area : areas)
        if (Lists(area, &spawner)) return &area;
    engine::log::Error("ERROR GA KETEMU");
    return nullptr;
}

RubbishManager::RubbishArea* RubbishManager::GetRandomRubbishArea() {
    if (areas.empty()) return nullptr;
    // The pointer leads into the areas vector and holds only until that vector is resized.
    return &areas[GetRandom().Range(0, static_cast<int>(areas.size()))];
}

InteractableRubbish* RubbishManager::GetRubbishTemplate(bool isFloor) {
    const auto& shapes = isFloor ? floorRubbishTemplates : wallRubbishTemplates;
    if (shapes.empty()) return nullptr;
    return shapes[GetRandom().Range(0, static_cast<int>(shapes.size()))].Get();
}

int RubbishManager::GetActiveRubbishAmount() {
    return LivePieces(rubbishSpawned);
}

// Counts without pruning, so reading the property leaves the list untouched; empty references are
// skipped and the result equals GetActiveRubbishAmount.
int RubbishManager::ActiveRubbishAmount() const {
    return static_cast<int>(std::count_if(rubbishSpawned.begin(), rubbishSpawned.end(),
                                          [](const auto& piece) { return !!piece; }));
}

// Unlike GetRubbishArea this stays silent when nothing is found, as litter placed by hand has no
// spawner and belongs to no area.
RubbishManager::RubbishArea* RubbishManager::AreaOf(const InteractableRubbish& piece) {
    const RubbishSpawner* spawner = piece.rubbishSpawner.Get();
    if (!spawner) return nullptr;
    for (RubbishArea& area : areas)
        if (Lists(area, spawner)) return &area;
    return nullptr;
}

void RubbishManager::AddRubbish(InteractableRubbish& piece) {
    // The piece's rubbishSpawner must be set before this call; otherwise the piece counts towards
    // the overall limit but not towards its area's.
    if (RubbishArea* area = AreaOf(piece)) area->AddRubbish(piece);
    if (!Holds(rubbishSpawned, piece)) rubbishSpawned.emplace_back(&piece);
    // Raised even if the piece was already listed, so listeners should read the amount rather than
    // add one.
    OnRubbishUpdated.Raise();
}

void RubbishManager::RemoveRubbish(InteractableRubbish& piece) {
    // The area is found through the piece's spawner, so that reference must still be valid here
    // for the area's list to be updated at once.
    if (RubbishArea* area = AreaOf(piece)) area->RemoveRubbish(piece);
    std::erase(rubbishSpawned, engine::Ref<InteractableRubbish>(&piece));
    OnRubbishUpdated.Raise();
}

int RubbishManager::ActiveRubbishInArea(const std::string& areaName) {
    for (RubbishArea& area : areas)
        if (area.areaName == areaName) return LivePieces(area.rubbishSpawned);
    // Tells an unknown name apart from an area without litter, which gives 0; with duplicate names
    // the first area answers.
    return -1;
}

}  // namespace TamrokCode
