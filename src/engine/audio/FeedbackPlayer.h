#pragma once

#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Component.h"

namespace engine::render {
class ParticleSystem;
}

namespace engine::audio {

enum class FeedbackKind { Sound, Wait, Particles, Punch };

inline EnumInfo DescribeEnum(FeedbackKind*) {
    return {"FeedbackKind", {{"sound", 0}, {"wait", 1}, {"particles", 2}, {"punch", 3}}};
}

/// One step of a feedback: only "wait" takes time; the others start and the sequence goes straight on.
struct FeedbackStep {
    FeedbackKind kind = FeedbackKind::Sound;
    /// "sound": what plays, on which track, how loud and fast; placed at the object when spatial.
    AssetRef<SoundRecipe> sound;
    Track track = Track::Sfx;
    float volume = 1;
    float pitch = 1;
    bool spatial = false;
    /// A looping sound plays until the feedback is stopped or disabled.
    bool loop = false;
    /// "wait": seconds of game time; "punch": how long the punch lasts.
    float seconds = 0.15f;
    /// "particles": how many to burst out of which system.
    Ref<render::ParticleSystem> particles;
    int count = 12;
    /// "punch": the object to swell and settle (this object when empty), by `amount` of its scale.
    Ref<SceneObject> target;
    float amount = 0.2f;

    static void Describe(Schema<FeedbackStep>& schema);
};

/// A configured sequence of small effects that says "that happened": a sound, a puff of petals, a
/// bounce. Play runs it from the top; Stop ends it with its looping sounds.
class FeedbackPlayer : public Component {
public:
    static void Describe(Schema<FeedbackPlayer>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// Runs the steps from the first; starts over if they are already running.
    void Play();
    void Stop();
    bool IsPlaying() const { return running_.Running(); }

    std::vector<FeedbackStep> steps;
    bool playOnEnable = false;
    /// Raised when the last step has run.
    EventSlot<> OnFinished;

private:
    Routine Sequence();
    Routine Punch(Ref<SceneObject> target, Vec3 base, float amount, float seconds);
    void StartPunch(const FeedbackStep& step);
    void EndPunch();
    void StopLoops();

    Task running_;
    Task punching_;
    Ref<SceneObject> punchTarget_;
    Vec3 punchBase_{1};
    std::vector<Voice> loops_;
};

}  // namespace engine::audio
