#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/TRSingleton.h"
#include "graveyard/litter/InteractableRubbish.h"

namespace engine {
class Random;
}

namespace TamrokCode {

class RubbishSpawner;

/// The grounds' litter: the templates, the cap on live pieces and the named areas that receive them.
/// The scene's timer calls RandomSpawn.
class RubbishManager : public TRSingleton<RubbishManager> {
public:
    /// A named part of the grounds with its own spawners and cap.
    struct RubbishArea {
        static void Describe(engine::Schema<RubbishArea>& schema);

        /// Active and holding no more than `maxActiveRubbish` pieces: it takes one more.
        bool IsAbleToSpawnNewRubbish();
        /// Up to 100 tries on spawners drawn at random, stopping at the first that places a piece.
        void SpawnRubbishInRandomSpawner(engine::Random& random);
        void AddRubbish(InteractableRubbish& piece);
        void RemoveRubbish(InteractableRubbish& piece);

        std::string areaName;
        bool isAreaActive = true;
        int maxActiveRubbish = 5;
        std::vector<engine::Ref<RubbishSpawner>> rubbishSpawner;
        std::vector<engine::Ref<InteractableRubbish>> rubbishSpawned;
    };

    static void Describe(engine::Schema<RubbishManager>& schema);
    void OnStart() override;

    /// One piece into an area drawn at random that has room (up to 100 draws); nothing while the
    /// grounds hold `MaxRubbishActive` pieces.
    void RandomSpawn();
    /// Fewer than `MaxRubbishActive` live pieces.
    bool IsAbleToSpawnRubbish();
    /// The spawner's area can take a piece and so can the grounds; false for a spawner of no area.
    bool IsAbleToSpawnRubbish(const RubbishSpawner& spawner);
    /// The first area listing the spawner, or nullptr (logged: such a spawner never spawns).
    RubbishArea* GetRubbishArea(const RubbishSpawner& spawner);
    /// Any area, drawn uniformly; nullptr when there are none.
    RubbishArea* GetRandomRubbishArea();
    /// A floor or wall template drawn uniformly; nullptr when that list is empty.
    InteractableRubbish* GetRubbishTemplate(bool isFloor);
    int GetActiveRubbishAmount();
    /// Counts the piece here and in its spawner's area.
    void AddRubbish(InteractableRubbish& piece);
    void RemoveRubbish(InteractableRubbish& piece);
    /// The live pieces of the area named so; -1 when no area has that name.
    int ActiveRubbishInArea(const std::string& areaName);

    std::vector<engine::Ref<InteractableRubbish>> floorRubbishTemplates;
    std::vector<engine::Ref<InteractableRubbish>> wallRubbishTemplates;
    int MaxRubbishActive = 30;
    std::vector<RubbishArea> areas;
    std::vector<engine::Ref<InteractableRubbish>> rubbishSpawned;
    /// A piece was added or removed.
    engine::Event<> OnRubbishUpdated;

private:
    int ActiveRubbishAmount() const;
    RubbishArea* AreaOf(const InteractableRubbish& piece);
};

}  // namespace TamrokCode
