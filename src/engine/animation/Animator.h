#pragma once
// Plays a controller on the bones below its object. Bones are found by name (the names the clips
// use) in the object's subtree; each frame, after routines, the animation system advances the states,
// takes the transitions whose conditions hold, blends the clips of every layer and writes the bones'
// local rotations and positions. Constraints then adjust the pose in the after-animation hooks.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine::animation {

/// A parameter's starting value, set by content.
struct ParameterValue {
    static void Describe(Schema<ParameterValue>& schema);

    std::string name;
    float value = 0;
};

class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);
    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

    AssetRef<AnimatorController> controller;
    /// Multiplies every state's speed; 0 holds the pose.
    float speed = 1;
    /// Normalised time at which each layer's first state starts (staggered crowds, frozen phases).
    float startTime = 0;
    /// Starting values of parameters, by name.
    std::vector<ParameterValue> parameters;
    /// The object whose components hear the clips' events; this animator's own when unset (a pair of
    /// first-person arms passes its footsteps on to the walker that carries them).
    Ref<SceneObject> eventReceiver;

    // Parameters by name. Setting an unknown one logs a warning once and changes nothing; reading
    // one gives 0 or false.
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    /// Stays set until a transition that tests it fires.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    /// The parameter's index for the fast setters, or -1.
    int ParameterIndex(const std::string& name) const;
    void SetFloat(int index, float value);

    // States.
    /// Starts `state` on `layer` at once, from its beginning.
    void Play(const std::string& state, int layer);
    /// Fades from what the layer plays to `state` over `seconds`.
    void CrossFade(const std::string& state, float seconds, int layer);
    /// The same, starting `state` at `normalizedTime` (1 is one full pass).
    void CrossFadeAt(const std::string& state, float seconds, int layer, float normalizedTime);
    /// The same, with the cross-fade lasting `normalizedDuration` passes of the state the layer plays
    /// now (0.1 of a 2 s clip is 0.2 s).
    void CrossFadeNormalized(const std::string& state, float normalizedDuration, int layer,
                             float normalizedTime);
    /// The state the layer plays or fades to; empty without a controller. States are entered by name
    /// or by this full path.
    std::string CurrentState(int layer) const;
    /// The same as the full path of the state: the layer's name and the state's, "Base.Move".
    std::string CurrentStatePath(int layer) const;
    /// Seconds one pass of the current state lasts at its present speed and blend; 0 when held still.
    float CurrentStateLength(int layer) const;
    /// The first layer's state, for the pilot.
    std::string BaseState() const { return CurrentState(0); }
    /// The current state's normalised time: 1.5 is half way through its second pass.
    float NormalizedTime(int layer) const;
    bool IsInTransition(int layer) const;
    /// How much of the layer's pose `state` makes now (0..1; several fading copies add up).
    float StateWeight(const std::string& state, int layer) const;
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    int LayerIndex(const std::string& name) const;

    // Clips.
    /// Plays `replacement` wherever the controller plays `original`; an empty replacement undoes it.
    void SetOverride(AssetRef<AnimationClip> original, AssetRef<AnimationClip> replacement);
    void ClearOverrides();
    /// Plays `clip` in place of the clip of `placeholderState` and fades to that state. The override
    /// stays until undone (SetOverride with an empty replacement).
    void PlayClip(AssetRef<AnimationClip> clip, const std::string& placeholderState, float seconds,
                  int layer);
    /// Plays another controller from its start states; parameters take its starting values. Bones the
    /// old one posed start again from their rest pose.
    void SetController(AssetRef<AnimatorController> replacement);
    /// Finds the bones again, e.g. after a skeleton was replaced or a skin moved onto it.
    void Rebind();
    /// Bones found for the clips' names.
    int BoundBoneCount() const;

    /// Advances `dt` seconds and writes the pose. The animation system calls it once a frame.
    void Evaluate(float dt);

private:
    struct Slot {
        std::string name;
        Ref<SceneObject> bone;
        Quat restRotation{1, 0, 0, 0};
        Vec3 restPosition{0};
        bool rotates = false;
        bool moves = false;
    };
    struct Motion {
        const AnimationClip* clip = nullptr;
        /// Slot of each of the clip's channels.
        const std::vector<int>* slots = nullptr;
        float weight = 0;
    };
    struct Playback {
        int state = 0;
        double time = 0;
        double previous = 0;
        float weight = 1;
        float fadeFrom = 0;
        /// Not advanced yet: the first interval starts just before the entry time.
        bool fresh = true;
        std::vector<Motion> motions;
    };
    struct LayerRun {
        std::vector<Playback> playing;  ///< The current state first, then those fading out.
        float fadeElapsed = 0;
        float fadeSeconds = 0;
        float weight = 1;
        std::vector<float> mask;  ///< Per slot.
    };
    struct PendingEvent {
        const ClipEvent* event;
        float weight;
    };

    /// Binds the controller when it changed; false without one. Binding is lazy so that getters work
    /// before the first frame.
    bool Ready() const;
    void Bind();
    void MapClips();
    void BindBones();
    int SlotNamed(const std::string& bone);
    const AnimationClip* Resolve(const AnimationClip* clip) const;
    const AnimatorState& StateOf(int layer, int state) const;
    void PrepareMotions(Playback& playback, int layer);
    /// Passes per second of the playback; sets its motions' blend weights.
    float PassRate(int layer, Playback& playback);
    void Advance(int layer, float dt);
    void TakeTransitions(int layer);
    bool ExitReached(const Playback& playback, float exitTime) const;
    bool ConditionsHold(const Transition& transition) const;
    void Enter(int layer, int state, float seconds, float normalizedTime);
    void CollectEvents(const Playback& playback, float layerWeight);
    void FireEvent(const ClipEvent& event, float weight);
    void Blend();
    bool ValidLayer(int layer) const;
    void Warn(const std::string& what) const;

    const AnimatorController* bound_ = nullptr;
    std::vector<float> values_;
    std::vector<Slot> slots_;
    std::unordered_map<std::string, int> slotByName_;
    std::unordered_map<const AnimationClip*, std::vector<int>> clipSlots_;
    std::vector<std::pair<const AnimationClip*, const AnimationClip*>> overrides_;
    std::vector<LayerRun> layers_;
    std::vector<PendingEvent> pending_;
    std::vector<Quat> rotations_;
    std::vector<Vec3> positions_;
    std::vector<Vec4> sumRotations_;
    std::vector<Vec3> sumPositions_;
    std::vector<float> rotationWeights_;
    std::vector<float> positionWeights_;
    std::vector<float> blendWeights_;
    mutable std::vector<std::string> warned_;
    std::vector<std::string> unheard_;
    bool bonesDirty_ = true;
    bool registered_ = false;
};

}  // namespace engine::animation
