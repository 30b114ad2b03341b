/*
 * Runs a piece of litter from its set-up to its removal. Set connects the one who made it, turns
 * the model and fits the collider. StartCleaning then starts two tasks of equal length: a tween
 * that shrinks the model and empties the progress bar, and a routine that ends in Cleaned. Cleaned
 * can also be called directly, so it stops both tasks itself before it informs the listeners and
 * schedules the object's destruction. The flags isCleaning and cleaned_ keep either step from
 * running twice.
 */
#include "graveyard/litter/InteractableRubbish.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "graveyard/litter/RubbishSpawner.h"

namespace TamrokCode {

namespace {
/// Seconds between a piece being cleaned and its object going, so that its last look shows.
constexpr double kLeaveSeconds = 0.1;
}  // namespace

void InteractableRubbish::Describe(engine::Schema<InteractableRubbish>& schema) {
    using Self = InteractableRubbish;
    schema.Base<BaseInteractable>()
        .Field("rubbishSpawner", &Self::rubbishSpawner)
        .Field("col", &Self::col)
        .Field("modelTransform", &Self::modelTransform)
        .Field("randomRotX", &Self::randomRotX)
        .Field("randomRotY", &Self::randomRotY)
        .Field("randomRotZ", &Self::randomRotZ)
        .Field("AutoSizeColliderHeight", &Self::AutoSizeColliderHeight)
        .Field("IsWallTrash", &Self::IsWallTrash)
        .Field("templateIndex", &Self::templateIndex)
        .Field("WallPosition", &Self::WallPosition)
        .Field("isCleaning", &Self::isCleaning)
        .Field("cleaningSeconds", &Self::cleaningSeconds)
        .Field("progressBar", &Self::progressBar)
        .Field("sweptScale", &Self::sweptScale)
        .Event("OnSpawn", &Self::OnSpawn)
        .Event("OnCleaning", &Self::OnCleaning)
        .Event("OnCleanedEvent", &Self::OnCleanedEvent)
        .Property("isCleaned", &Self::IsCleaned)
        .Operation("StartCleaning", &Self::StartCleaning)
        .Operation("Cleaned", &Self::Cleaned);
}

void InteractableRubbish::OnCreate() {
    if (!col) col = GetComponent<engine::physics::Collider>();
    // The model's authored size is recorded before any sweep, since ShowSweep scales from it and
    // not from the current, already shrunken size.
    if (const engine::SceneObject* model = modelTransform.Get()) modelScale_ = model->LocalScale();
    if (ProgressDisplay* bar = progressBar.Get()) bar->Object().SetActive(false);
}

void InteractableRubbish::Set(CleanedCallback cleaned, int index) {
    // The subscription is held in a single member, so a second Set replaces the earlier callback
    // instead of adding another.
    spawnerHearing_ = OnCleaned.Subscribe(std::move(cleaned));
    if (engine::SceneObject* model = modelTransform.Get()) {
        // Starts from the current rotation, so axes without a flag keep their angle.
        engine::Vec3 angles = engine::ToEulerDegrees(model->LocalRotation());
        engine::Random& random = GetRandom();
        if (randomRotX) angles.x = random.Range(0.0f, 360.0f);
        if (randomRotY) angles.y = random.Range(0.0f, 360.0f);
        if (randomRotZ) angles.z = random.Range(0.0f, 360.0f);
        model->SetLocalRotation(engine::EulerDegrees(angles));
    }
    templateIndex = index;
    FitColliderHeight();
    OnSpawn.Raise();
}

// The rotation has to be applied before the other overload runs, because that one reads it back
// and overwrites just the flagged axes.
void InteractableRubbish::Set(CleanedCallback cleaned, int index, engine::Quat rotation) {
    if (engine::SceneObject* model = modelTransform.Get()) model->SetLocalRotation(rotation);
    Set(std::move(cleaned), index);
}

void InteractableRubbish::FitColliderHeight() {
    if (!AutoSizeColliderHeight) return;
    // Only a box can be stretched this way; a collider of another shape keeps its size.
    auto* box = dynamic_cast<engine::physics::BoxCollider*>(col.Get());
    if (!box) return;
    // From the top of the piece's own box down to its parent's level, so that a piece low on a wall
    // keeps the box it has.
    const float below = std::max(Object().LocalPosition().y, 0.0f);
    const float top = box->center.y + box->size.y / 2;
    // The top edge stays put while the bottom moves: centre 0.5, size 1 and a local height of 2
    // give top 1, below 2, size 3 and centre -0.5, a span from -2 to 1. Fitting again gives the
    // same box.
    box->size.y = top + below;
    box->center.y = (top - below) / 2;
    box->Refresh();
}

void InteractableRubbish::StartCleaning() {
    // A second use during the sweep, or in the short time before the object goes, has no effect.
    if (isCleaning || cleaned_) return;
    if (engine::physics::Collider* collider = col.Get()) collider->SetEnabled(false);
    isCleaning = true;
    OnCleaning.Raise();
    if (ProgressDisplay* bar = progressBar.Get()) bar->Object().SetActive(true);
    sweepLook_ = Start(engine::TweenValue(0, 1, cleaningSeconds, [this](float share) { ShowSweep(share); },
                                          {.ease = engine::Ease::Linear}));
    sweeping_ = Start(Sweeping());
}

engine::Routine InteractableRubbish::Sweeping() {
    co_await engine::Seconds(cleaningSeconds);
    Cleaned();
}

void InteractableRubbish::ShowSweep(float share) {
    if (ProgressDisplay* bar = progressBar.Get()) bar->SetProgress(1 - share, 1);
    // Shrinks evenly from full size to sweptScale: at 0.35 and half the sweep the factor is 1 -
    // 0.65 * 0.5 = 0.675.
    if (engine::SceneObject* model = modelTransform.Get())
        model->SetLocalScale(modelScale_ * (1 - (1 - sweptScale) * share));
}

void InteractableRubbish::Cleaned() {
    if (cleaned_) return;
    // Set before the events are raised, so a listener that calls Cleaned again returns at once.
    cleaned_ = true;
    isCleaning = false;
    sweeping_.Cancel();
    sweepLook_.Cancel();
    if (engine::physics::Collider* collider = col.Get()) collider->SetEnabled(false);
    OnCleaned.Raise(*this);
    // Released only after OnCleaned was raised, or the spawner's callback would miss the cleaning.
    spawnerHearing_.Reset();
    OnCleanedEvent.Raise();
    if (ProgressDisplay* bar = progressBar.Get()) bar->Object().SetActive(false);
    leaving_ = After(kLeaveSeconds, [this] { Object().Destroy(); });
}

int LivePieces(std::vector<engine::Ref<InteractableRubbish>>& pieces) {
    // The caller's list itself is pruned, with the order of the remaining pieces kept.
    std::erase_if(pieces, [](const engine::Ref<InteractableRubbish>& piece) { return !piece; });
    return static_cast<int>(pieces.size());
}

}  // namespace TamrokCode
