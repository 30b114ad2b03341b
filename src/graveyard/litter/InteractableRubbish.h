#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace engine::physics {
class Collider;
}

namespace TamrokCode {

class ProgressDisplay;
class RubbishSpawner;

/// Where in its box a piece of litter is placed vertically.
enum class WallRubbishPosition { Random = 0, Bottom = 1, Top = 2 };
inline engine::EnumInfo DescribeEnum(WallRubbishPosition*) {
    return {"WallRubbishPosition", {{"Random", 0}, {"Bottom", 1}, {"Top", 2}}};
}

/// A piece of litter on the grounds or stuck to a wall. Using it (the template binds OnInteracted to
/// StartCleaning, so the player's use and a cleaner's alike) sweeps it up over `cleaningSeconds`;
/// then it reports itself cleaned and disappears.
class InteractableRubbish : public BaseInteractable {
public:
    static void Describe(engine::Schema<InteractableRubbish>& schema);
    void OnCreate() override;

    using CleanedCallback = std::function<void(InteractableRubbish&)>;

    /// Made by a spawner: `cleaned` becomes the spawner's one hearing of the cleaning, the model turns
    /// at random about each flagged axis (0 to 360 degrees), the collider fits its height, OnSpawn.
    void Set(CleanedCallback cleaned, int index);
    /// The same with the model's local rotation set to `rotation` first.
    void Set(CleanedCallback cleaned, int index, engine::Quat rotation);
    /// Starts the cleaning unless one is under way: the collider goes off (nothing targets the piece
    /// any more), OnCleaning, and after `cleaningSeconds` of game time Cleaned().
    void StartCleaning();
    /// Tells everyone who listens to OnCleaned (once), raises OnCleanedEvent and destroys the piece's
    /// object 0.1 s later.
    void Cleaned();
    bool IsCleaned() const { return cleaned_; }

    /// The spawner that made it; absent for litter placed by hand.
    engine::Ref<RubbishSpawner> rubbishSpawner;
    engine::Ref<engine::physics::Collider> col;
    engine::Ref<engine::SceneObject> modelTransform;
    bool randomRotX = false;
    bool randomRotY = false;
    bool randomRotZ = false;
    /// The box collider reaches from the top of the piece down to its parent's level (litter high on a wall
    /// can be aimed at from below).
    bool AutoSizeColliderHeight = false;
    bool IsWallTrash = false;
    int templateIndex = 0;
    WallRubbishPosition WallPosition = WallRubbishPosition::Random;
    bool isCleaning = false;
    /// Seconds of game time a cleaning takes.
    float cleaningSeconds = 3;
    /// Shows the share of the sweep still to go, as the game's other work bars do; hidden otherwise.
    engine::Ref<ProgressDisplay> progressBar;
    /// Share of its size the model keeps at the end of the sweep.
    float sweptScale = 0.35f;

    /// Raised once, when the piece has been cleaned: its spawner, and a cleaner on its way, listen.
    engine::Event<InteractableRubbish&> OnCleaned;
    engine::EventSlot<> OnSpawn;
    engine::EventSlot<> OnCleaning;
    engine::EventSlot<> OnCleanedEvent;

private:
    void FitColliderHeight();
    void ShowSweep(float share);
    engine::Routine Sweeping();

    engine::Subscription spawnerHearing_;
    engine::Task sweeping_;
    engine::Task sweepLook_;
    engine::Task leaving_;
    engine::Vec3 modelScale_{1};
    bool cleaned_ = false;
};

/// Drops the pieces that are gone (destroyed without being cleaned) and returns how many remain.
int LivePieces(std::vector<engine::Ref<InteractableRubbish>>& pieces);

}  // namespace TamrokCode
