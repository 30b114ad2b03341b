/*
 * Places copies of litter in a box, at random spots kept apart or at a given position. SpawnObject
 * draws spots until one passes IsPositionValid, then SpawnAtPosition makes the copy and records
 * its position with a Ref to it. The spacing test reads that record, and ForgetGone drops entries
 * whose object has gone, which frees their spots.
 */
#include "graveyard/litter/SpawnArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace TamrokCode {

namespace {
/// Spots drawn before a box gives up placing a piece.
constexpr int kSpotDraws = 99;
}  // namespace

void SpawnArea::Describe(engine::Schema<SpawnArea>& schema) {
    schema.Field("areaSize", &SpawnArea::areaSize)
        .Field("minimumDistance", &SpawnArea::minimumDistance)
        .Property("spawnedPositions", &SpawnArea::SpawnedPositions);
}

engine::SceneObject* SpawnArea::SpawnObject(const engine::SceneObject& source,
                                            WallRubbishPosition positionType, bool randomPosRot,
                                            engine::Vec3 position, engine::Quat rotation,
                                            engine::SceneObject* parent) {
    if (randomPosRot) {
        ForgetGone();
        bool found = false;
        // Ends at the first spot that fits or after 99 draws, so a crowded box costs a bounded
        // search and may be refused although a small gap remains.
        for (int draw = 0; draw < kSpotDraws && !found; ++draw) {
            position = GetRandomPositionInArea(positionType);
            found = IsPositionValid(position);
        }
        if (!found) {
            engine::log::Warn("Failed to find a valid spawn position after multiple attempts.");
            return nullptr;
        }
        rotation = Object().Rotation();
    }
    return &SpawnAtPosition(source, position, rotation, parent);
}

engine::Vec3 SpawnArea::GetRandomPositionInArea(WallRubbishPosition positionType) {
    engine::Random& random = GetRandom();
    // Offsets run from the centre: an areaSize.y of 4 gives local.y between -2 and 2, so Bottom
    // sets -2 and Top sets 2.
    const engine::Vec3 half = areaSize / 2.0f;
    engine::Vec3 local{random.Range(-half.x, half.x), random.Range(-half.y, half.y),
                       random.Range(-half.z, half.z)};
    if (positionType == WallRubbishPosition::Bottom) local.y = -half.y;
    if (positionType == WallRubbishPosition::Top) local.y = half.y;
    // The box turns with its object but keeps its size whatever the object's scale.
    return Object().Position() + Object().Rotation() * local;
}

bool SpawnArea::IsPositionValid(engine::Vec3 position) {
    ForgetGone();
    // An empty record accepts any point, as none_of over nothing is true.
    return std::none_of(spawned_.begin(), spawned_.end(), [&](const Spawned& spot) {
        return glm::distance(spot.position, position) < minimumDistance;
    });
}

// Makes no spacing test itself but records the spot, so pieces put at a given position also keep
// later random ones away.
engine::SceneObject& SpawnArea::SpawnAtPosition(const engine::SceneObject& source, engine::Vec3 position,
                                                engine::Quat rotation, engine::SceneObject* parent) {
    engine::SceneObject& made = GetWorld().Instantiate(source, position, rotation, parent);
    spawned_.push_back({position, made.Self()});
    return made;
}

std::vector<engine::Vec3> SpawnArea::SpawnedPositions() const {
    // The method is const, so it skips entries whose object has gone instead of erasing them.
    std::vector<engine::Vec3> positions;
    for (const Spawned& spot : spawned_)
        if (spot.object) positions.push_back(spot.position);
    return positions;
}

void SpawnArea::ForgetGone() {
    std::erase_if(spawned_, [](const Spawned& spot) { return !spot.object; });
}

void RubbishSpawnArea::Describe(engine::Schema<RubbishSpawnArea>& schema) {
    schema.Field("wallSpawnArea", &RubbishSpawnArea::wallSpawnArea)
        .Field("floorSpawnArea", &RubbishSpawnArea::floorSpawnArea);
}

}  // namespace TamrokCode
