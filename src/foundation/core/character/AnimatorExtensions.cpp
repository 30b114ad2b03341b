#include "foundation/core/character/AnimatorExtensions.h"

#include <cmath>
#include <vector>

#include "foundation/core/WorldLocal.h"

namespace TamrokCode {

namespace {

/// The animators that play a one-shot; each world starts with none.
WorldLocal<std::vector<engine::RefId>>& Busy() {
    static WorldLocal<std::vector<engine::RefId>> busy{{}};
    return busy;
}

bool Contains(engine::RefId id) {
    for (engine::RefId busy : Busy().Get())
        if (busy == id) return true;
    return false;
}

/// Marks an animator busy for as long as it lives: ended, stopped or failed, the routine frees it.
class BusyMark {
public:
    explicit BusyMark(engine::RefId id) : id_(id), world_(detail::CurrentWorldSerial()) {
        std::vector<engine::RefId> busy = Busy().Get();
        busy.push_back(id);
        Busy().Set(std::move(busy));
    }
    ~BusyMark() {
        // A world torn down with the routine has forgotten its animators already.
        if (detail::CurrentWorldSerial() != world_) return;
        std::vector<engine::RefId> busy = Busy().Get();
        std::erase(busy, id_);
        Busy().Set(std::move(busy));
    }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    engine::RefId id_;
    uint64_t world_;
};

}  // namespace

bool AnimatorExtensions::IsBusy(const engine::animation::Animator& animator) {
    return Contains(animator.Id());
}

engine::Routine AnimatorExtensions::PlayOneShotAndResume(
    engine::Ref<engine::animation::Animator> animator,
    engine::AssetRef<engine::animation::AnimationClip> clip, std::string dummyStateName,
    engine::AssetRef<engine::animation::AnimationClip> placeholderClip, float playDurationSeconds,
    float enterCrossfade, float exitCrossfade, bool resumePreviousTime, int layerIndex,
    std::function<void()> onComplete) {
    engine::animation::Animator* playing = animator.Get();
    if (!playing || !clip || !placeholderClip) {
        if (onComplete) onComplete();
        co_return;
    }
    if (Contains(animator.Id())) co_return;
    BusyMark busy(animator.Id());

    std::string previousState = playing->CurrentStatePath(layerIndex);
    float previousTime = std::fmod(playing->NormalizedTime(layerIndex), 1.0f);
    if (previousTime < 0) previousTime += 1;

    // The animator keeps its own overrides on top of its controller: no wrapping controller is needed.
    playing->SetOverride(placeholderClip, clip);
    if (enterCrossfade > 0)
        playing->CrossFadeNormalized(dummyStateName, enterCrossfade, layerIndex, 0);
    else
        playing->CrossFadeAt(dummyStateName, 0, layerIndex, 0);

    co_await engine::Seconds(playDurationSeconds);

    playing = animator.Get();
    if (!playing) co_return;
    float resumeAt = resumePreviousTime ? previousTime : 0.0f;
    if (exitCrossfade > 0)
        playing->CrossFadeNormalized(previousState, exitCrossfade, layerIndex, resumeAt);
    else
        playing->CrossFadeAt(previousState, 0, layerIndex, resumeAt);
    playing->SetOverride(placeholderClip, placeholderClip);
    if (onComplete) onComplete();
}

}  // namespace TamrokCode
