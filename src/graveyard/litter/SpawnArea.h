#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "graveyard/litter/InteractableRubbish.h"

namespace TamrokCode {

/// A box centred on its object and turned with it, in which litter is placed at spots kept apart by
/// `minimumDistance`. The box remembers the spot of each piece it placed while that piece lives, so
/// a spot comes free again once its litter has gone.
class SpawnArea : public engine::Component {
public:
    static void Describe(engine::Schema<SpawnArea>& schema);

    /// A copy of `source` under `parent`. With `randomPosRot` at the first free spot of up to 99 drawn
    /// (`GetRandomPositionInArea(positionType)`), turned as the box, or nullptr with a warning when none
    /// is free; otherwise at `position` and `rotation`.
    engine::SceneObject* SpawnObject(const engine::SceneObject& source, WallRubbishPosition positionType,
                                     bool randomPosRot, engine::Vec3 position, engine::Quat rotation,
                                     engine::SceneObject* parent = nullptr);
    /// A point drawn uniformly in the box; at its bottom face for `Bottom`, its top face for `Top`.
    engine::Vec3 GetRandomPositionInArea(WallRubbishPosition positionType);
    /// A point drawn on the box's top face.
    engine::Vec3 GetRandomPositionInArea() { return GetRandomPositionInArea(WallRubbishPosition::Top); }
    /// No remembered spot lies closer than `minimumDistance` (one exactly that far is allowed).
    bool IsPositionValid(engine::Vec3 position);
    engine::SceneObject& SpawnAtPosition(const engine::SceneObject& source, engine::Vec3 position,
                                         engine::Quat rotation, engine::SceneObject* parent = nullptr);
    engine::Vec3 GetAreaSize() const { return areaSize; }
    /// The spots of the live pieces this box placed, oldest first.
    std::vector<engine::Vec3> SpawnedPositions() const;

    /// Full edge lengths in the box's own axes, metres.
    engine::Vec3 areaSize{1};
    /// Metres.
    float minimumDistance = 0.5f;

private:
    struct Spawned {
        engine::Vec3 position;
        engine::Ref<engine::SceneObject> object;
    };
    void ForgetGone();

    std::vector<Spawned> spawned_;
};

/// The two boxes of a litter spawner: one on the ground, one against a wall.
class RubbishSpawnArea : public engine::Component {
public:
    static void Describe(engine::Schema<RubbishSpawnArea>& schema);
    SpawnArea* GetSpawnArea(bool isFloor) const { return (isFloor ? floorSpawnArea : wallSpawnArea).Get(); }

    engine::Ref<SpawnArea> wallSpawnArea;
    engine::Ref<SpawnArea> floorSpawnArea;
};

}  // namespace TamrokCode
