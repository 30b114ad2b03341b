#pragma once

#include <functional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Routine.h"

namespace TamrokCode {

/// Plays one clip once on an animator and then resumes what the animator was doing.
class AnimatorExtensions {
public:
    /// A routine for the caller to start on one of its components. Without an animator, a clip or a
    /// placeholder it calls `onComplete` and ends. While the animator plays another one-shot it ends at
    /// once, without `onComplete`. Otherwise it remembers the state of `layerIndex` and its phase, plays
    /// `clip` in place of `placeholderClip` in the state `dummyStateName` (cross-fading over
    /// `enterCrossfade` passes of the state left, at once when 0) for `playDurationSeconds`, returns to
    /// the remembered state (at the remembered phase with `resumePreviousTime`, else at its start;
    /// cross-fading over `exitCrossfade` passes of the clip), undoes the override and calls
    /// `onComplete`. Stopped or failed while it waits, it frees the animator and calls nothing.
    static engine::Routine PlayOneShotAndResume(
        engine::Ref<engine::animation::Animator> animator,
        engine::AssetRef<engine::animation::AnimationClip> clip, std::string dummyStateName,
        engine::AssetRef<engine::animation::AnimationClip> placeholderClip, float playDurationSeconds,
        float enterCrossfade, float exitCrossfade, bool resumePreviousTime, int layerIndex,
        std::function<void()> onComplete);
    /// The animator plays a one-shot now.
    static bool IsBusy(const engine::animation::Animator& animator);
};

}  // namespace TamrokCode
