/*
 * Runs a list of effect steps as a coroutine: sounds, particle bursts and scale punches start at
 * once, and only a wait step suspends it. A punch runs as a second task beside the sequence and
 * may outlast it, as may looping sounds. The player therefore remembers the looping voices and the
 * punched object's base scale, so that Stop can silence the former and restore the latter.
 */
#include "engine/audio/FeedbackPlayer.h"

#include <cmath>
#include <numbers>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::audio {

void FeedbackStep::Describe(Schema<FeedbackStep>& schema) {
    schema.Field("kind", &FeedbackStep::kind)
        .Field("sound", &FeedbackStep::sound)
        .Field("track", &FeedbackStep::track)
        .Field("volume", &FeedbackStep::volume)
        .Field("pitch", &FeedbackStep::pitch)
        .Field("spatial", &FeedbackStep::spatial)
        .Field("loop", &FeedbackStep::loop)
        .Field("seconds", &FeedbackStep::seconds)
        .Field("particles", &FeedbackStep::particles)
        .Field("count", &FeedbackStep::count)
        .Field("target", &FeedbackStep::target)
        .Field("amount", &FeedbackStep::amount);
}

void FeedbackPlayer::Describe(Schema<FeedbackPlayer>& schema) {
    schema.Field("steps", &FeedbackPlayer::steps)
        .Field("playOnEnable", &FeedbackPlayer::playOnEnable)
        .Event("OnFinished", &FeedbackPlayer::OnFinished)
        .Property("playing", &FeedbackPlayer::IsPlaying)
        .Operation("Play", &FeedbackPlayer::Play)
        .Operation("Stop", &FeedbackPlayer::Stop);
}

void FeedbackPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void FeedbackPlayer::OnDisable() {
    Stop();
}

void FeedbackPlayer::Play() {
    StopLoops();
    running_ = Start(Sequence());
}

void FeedbackPlayer::Stop() {
    // The sequence goes first, so that it cannot start another loop or punch after the clean-up.
    running_.Cancel();
    StopLoops();
    EndPunch();
}

Routine FeedbackPlayer::Sequence() {
    for (size_t i = 0; i < steps.size(); ++i) {
        // A copy, so that the step stays intact if the list changes while it runs.
        const FeedbackStep step = steps[i];
        switch (step.kind) {
            case FeedbackKind::Sound: {
                SoundManager* sound = SoundManager::Current();
                // Leaves the switch only: without sound the sequence still goes on to the next
                // step.
                if (!sound || !step.sound) break;
                PlayOptions options;
                options.track = step.track;
                options.volume = step.volume;
                options.pitch = step.pitch;
                options.loop = step.loop;
                options.spatial = step.spatial;
                options.position = Object().Position();
                Voice voice = sound->Play(*step.sound, options);
                // One-shot voices end by themselves; looping ones must be remembered for
                // StopLoops.
                if (step.loop) loops_.push_back(voice);
                break;
            }
            case FeedbackKind::Wait:
                co_await Seconds(step.seconds);
                break;
            case FeedbackKind::Particles:
                if (step.particles) step.particles->Burst(step.count);
                break;
            case FeedbackKind::Punch:
                StartPunch(step);
                break;
        }
    }
    // Reached when the list has run through, not when a wait is cancelled. A punch may still be
    // moving at this point.
    OnFinished.Raise();
}

void FeedbackPlayer::StartPunch(const FeedbackStep& step) {
    // Restores the scale before it is read as the new base. Otherwise a punch interrupted at 1.17
    // would make 1.17 the resting size, and repeated punches would grow the object.
    EndPunch();
    punchTarget_ = step.target.IsNull() ? Object().Self() : step.target;
    if (!punchTarget_) return;
    punchBase_ = punchTarget_->LocalScale();
    punching_ = Start(Punch(punchTarget_, punchBase_, step.amount, step.seconds));
}

Routine FeedbackPlayer::Punch(Ref<SceneObject> target, Vec3 base, float amount, float seconds) {
    // Swells to about 0.8 of `amount` early on, dips a little below and settles, like a struck cushion.
    for (float elapsed = 0; elapsed < seconds; elapsed += GetTime().delta) {
        // The object can disappear between two frames, so the reference is tested after every
        // wait.
        if (!target) co_return;
        float f = elapsed / seconds;
        // With amount 0.2 the factor is about 1.17 after a sixth of the time, 0.9 at half and 1.03
        // at five sixths. A duration of 0 skips the loop, so nothing is divided by it.
        target->SetLocalScale(base * (1 + amount * std::sin(f * 3 * std::numbers::pi_v<float>) * (1 - f)));
        co_await NextFrame();
    }
    if (target) target->SetLocalScale(base);
    // Forgetting the target keeps a later EndPunch from overwriting a scale set since then.
    punchTarget_ = {};
}

void FeedbackPlayer::EndPunch() {
    punching_.Cancel();
    // A cancelled punch stops at whatever size it had, so the base is put back here.
    if (SceneObject* target = punchTarget_.Get()) target->SetLocalScale(punchBase_);
    punchTarget_ = {};
}

void FeedbackPlayer::StopLoops() {
    if (SoundManager* sound = SoundManager::Current())
        for (Voice voice : loops_) sound->Stop(voice);
    loops_.clear();
}

}  // namespace engine::audio
