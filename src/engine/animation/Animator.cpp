/*
 * Runs an animator controller on a scene object and writes the resulting pose to its bones.
 * Evaluate binds what is stale, then moves each layer's playbacks on, collects their events and
 * takes at most one transition per layer; after that it blends the layers over the rest pose and
 * fires the events. Bone names are mapped to slots, and the pose, the sums and the layer masks are
 * all indexed by slot, so new slots need BindBones before the next blend. A layer's playbacks run
 * from newest to oldest, and the front one is the current state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::animation {

namespace {

/// Playbacks a layer keeps while fading; the faintest goes first.
constexpr size_t kMaxPlaybacks = 4;
/// Entering a state sets its last time this far before its start, so that events at the start fire.
constexpr double kBeforeStart = 1e-7;
/// Passes of one event fired in one frame at most (a long frame over a short loop).
constexpr int kMaxPasses = 4;

Vec4 AsVec(Quat q) {
    return Vec4{q.x, q.y, q.z, q.w};
}

Quat Nlerp(Quat a, Quat b, float t) {
    // Flipping b takes the shorter way round, as b and -b are the same rotation.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(
        Quat{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t});
}

/// Weights of a one-dimensional blend at `value`: the two motions around it share by distance.
void BlendWeights(const std::vector<BlendMotion>& motions, float value, std::vector<float>& weights) {
    // Needs at least one motion, with thresholds in rising order. For thresholds 0, 2, 6 and value
    // 3, t is (3 - 2) / (6 - 2) = 0.25 and the weights are 0, 0.75, 0.25. Values outside the range
    // give the end motion full weight.
    size_t n = motions.size();
    weights.assign(n, 0.0f);
    if (value <= motions.front().threshold) {
        weights.front() = 1;
        return;
    }
    if (value >= motions.back().threshold) {
        weights.back() = 1;
        return;
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        float a = motions[i].threshold, b = motions[i + 1].threshold;
        if (value < b) {
            float t = (value - a) / (b - a);
            weights[i] = 1 - t;
            weights[i + 1] = t;
            return;
        }
    }
}

/// How many of the moments `at + k * length` (k whole) lie in (from, to].
int Passes(double from, double to, double at, double length) {
    // From 0.9 to 2.3 with at = 0.25 and length 1, this is floor(2.05) - floor(0.65) = 2, for 1.25
    // and 2.25. When time runs backwards the result is zero or negative, which callers treat as no
    // pass.
    return static_cast<int>(std::floor((to - at) / length) - std::floor((from - at) / length));
}

}  // namespace

void ParameterValue::Describe(Schema<ParameterValue>& schema) {
    schema.Field("name", &ParameterValue::name).Field("value", &ParameterValue::value);
}

void Animator::Describe(Schema<Animator>& schema) {
    using SetByName = void (Animator::*)(const std::string&, float);
    // SetFloat is overloaded, so the cast picks the version that takes a name.
    schema.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("startTime", &Animator::startTime)
        .Field("parameters", &Animator::parameters)
        .Field("eventReceiver", &Animator::eventReceiver)
        .Operation("SetFloat", static_cast<SetByName>(&Animator::SetFloat))
        .Operation("SetInt", &Animator::SetInt)
        .Operation("SetBool", &Animator::SetBool)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("Play", &Animator::Play)
        .Operation("CrossFade", &Animator::CrossFade)
        .Operation("CrossFadeNormalized", &Animator::CrossFadeNormalized)
        .Operation("SetLayerWeight", &Animator::SetLayerWeight)
        .Operation("SetOverride", &Animator::SetOverride)
        .Operation("ClearOverrides", &Animator::ClearOverrides)
        .Operation("PlayClip", &Animator::PlayClip)
        .Operation("SetController", &Animator::SetController)
        .Operation("Rebind", &Animator::Rebind)
        .Property("state", &Animator::BaseState)
        .Property("boundBones", &Animator::BoundBoneCount);
}

Animator::~Animator() {
    if (registered_)
        if (AnimationSystem* system = AnimationSystem::For(GetWorld())) system->Remove(*this);
}

void Animator::OnEnable() {
    // Bones may have been replaced while the animator was off, so they are looked up again at the
    // next evaluation.
    bonesDirty_ = true;
    if (AnimationSystem* system = AnimationSystem::For(GetWorld())) {
        system->Add(*this);
        registered_ = true;
    }
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::For(GetWorld())) system->Remove(*this);
    registered_ = false;
}

bool Animator::Ready() const {
    // Binding is lazy and also happens from const queries, hence the cast. Comparing with the
    // bound controller means that assigning the `controller` field is enough to cause a fresh bind
    // at the next call.
    if (bound_ != controller.Get()) const_cast<Animator*>(this)->Bind();
    return bound_ != nullptr;
}

// Starts over: parameter values, playbacks, slots and waiting events of the former controller are
// dropped. bound_ is set first because MapClips and Enter read it.
void Animator::Bind() {
    bound_ = controller.Get();
    values_.clear();
    layers_.clear();
    pending_.clear();
    slots_.clear();
    slotByName_.clear();
    if (!bound_) return;
    for (const ParameterDesc& p : bound_->parameters) values_.push_back(p.value);
    // Start values from content replace the controller's defaults; an unknown name is reported and
    // skipped.
    for (const ParameterValue& start : parameters) {
        int index = bound_->FindParameter(start.name);
        if (index < 0)
            Warn("has no parameter \"" + start.name + "\" to start with");
        else
            values_[static_cast<size_t>(index)] = start.value;
    }
    // Has to come before Enter, because PrepareMotions looks clips up with at(), which throws for
    // a clip that is not mapped.
    MapClips();
    layers_.resize(bound_->layers.size());
    for (size_t l = 0; l < layers_.size(); ++l) {
        layers_[l].weight = bound_->layers[l].weight;
        // The layer has no playback yet, so Enter gives the start state full weight at once.
        Enter(static_cast<int>(l), bound_->layers[l].startIndex, 0, startTime);
    }
    bonesDirty_ = true;
}

int Animator::SlotNamed(const std::string& bone) {
    // The index is the size before the push, so it matches the new slot's place. Clips that
    // animate the same bone name share one slot.
    auto [it, added] = slotByName_.try_emplace(bone, static_cast<int>(slots_.size()));
    if (added) slots_.push_back(Slot{bone});
    return it->second;
}

// Also runs when overrides change. Existing slots keep their indices and flags, so a bone that
// only a replaced clip animated is still written, and goes back to rest.
void Animator::MapClips() {
    clipSlots_.clear();
    auto map = [&](const AnimationClip* clip) {
        // States often share a clip; one mapping serves them all.
        if (!clip || clipSlots_.count(clip)) return;
        std::vector<int> slots;
        for (const AnimationClip::Channel& channel : clip->Channels()) {
            int slot = SlotNamed(channel.bone);
            // Slots are stored in channel order, so Blend can pair channel c with slots[c].
            slots.push_back(slot);
            slots_[static_cast<size_t>(slot)].rotates |= !channel.rotations.empty();
            slots_[static_cast<size_t>(slot)].moves |= !channel.positions.empty();
        }
        clipSlots_.emplace(clip, std::move(slots));
    };
    for (const AnimatorLayer& layer : bound_->layers)
        for (const AnimatorState& state : layer.states) {
            map(Resolve(state.clip.Get()));
            for (const BlendMotion& motion : state.motions) map(Resolve(motion.clip.Get()));
        }
    size_t n = slots_.size();
    rotations_.resize(n);
    positions_.resize(n);
    sumRotations_.resize(n);
    sumPositions_.resize(n);
    rotationWeights_.resize(n);
    positionWeights_.resize(n);
    // Motions point into clipSlots_, which was cleared above, so those of running playbacks have
    // to be rebuilt here.
    for (size_t l = 0; l < layers_.size(); ++l)
        for (Playback& playback : layers_[l].playing) PrepareMotions(playback, static_cast<int>(l));
}

void Animator::BindBones() {
    bonesDirty_ = false;
    std::vector<Armature*> armatures;
    Object().GetComponentsInChildren<Armature>(armatures);
    for (Slot& slot : slots_) {
        SceneObject* bone = FindInSubtree(Object(), slot.name);
        if (!bone) {
            // Blend skips a slot without a bone, so a clip can animate bones this object lacks.
            slot.bone.Reset();
            continue;
        }
        // The same bone keeps the rest pose it already has. Reading it again could take an
        // animated pose for the rest pose.
        if (bone->Id() == slot.bone.Id()) continue;
        slot.bone = bone->Self();
        slot.restRotation = bone->LocalRotation();
        slot.restPosition = bone->LocalPosition();
        // A skeleton below knows the rest pose even of bones that something else has posed.
        for (Armature* armature : armatures) {
            // The first armature whose skeleton knows the bone decides; without one, the bone's
            // pose at binding is its rest.
            int index = armature->skeleton ? armature->skeleton->Find(slot.name) : -1;
            if (index < 0) continue;
            slot.restRotation = armature->skeleton->bones[static_cast<size_t>(index)].rotation;
            slot.restPosition = armature->skeleton->bones[static_cast<size_t>(index)].position;
            break;
        }
    }
    if (!bound_) return;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const std::vector<std::string>& mask = bound_->layers[l].mask;
        std::vector<float>& weights = layers_[l].mask;
        // An empty mask lets the layer move all slots. Otherwise each slot starts at 0 and has to
        // be let in by name below.
        weights.assign(slots_.size(), mask.empty() ? 1.0f : 0.0f);
        if (mask.empty()) continue;
        // Walks from the bone up to, but not including, the animator's object. With "Spine" in the
        // mask, a hand below an arm below the spine gets 1, so naming one bone takes in its whole
        // branch.
        for (size_t s = 0; s < slots_.size(); ++s)
            for (SceneObject* o = slots_[s].bone.Get(); o && o != &Object(); o = o->Parent())
                if (std::find(mask.begin(), mask.end(), o->Name()) != mask.end()) {
                    weights[s] = 1;
                    break;
                }
    }
}

int Animator::BoundBoneCount() const {
    if (!Ready()) return 0;
    if (bonesDirty_) const_cast<Animator*>(this)->BindBones();
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.bone.IsNull(); }));
}

void Animator::Rebind() {
    if (!Ready()) return;
    // Looks bones up at once instead of waiting for the next evaluation.
    BindBones();
}

const AnimationClip* Animator::Resolve(const AnimationClip* clip) const {
    // Only one step is taken: with A replaced by B and B by C, a state that uses A plays B.
    for (const auto& [original, replacement] : overrides_)
        if (original == clip) return replacement;
    return clip;
}

// Does no range check; the callers pass indices from ValidLayer, FindState or a playback.
const AnimatorState& Animator::StateOf(int layer, int state) const {
    return bound_->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

void Animator::PrepareMotions(Playback& playback, int layer) {
    const AnimatorState& state = StateOf(layer, playback.state);
    playback.motions.clear();
    auto add = [&](const AnimationClip* original) {
        const AnimationClip* clip = Resolve(original);
        // The weight starts at 0 and is set by PassRate.
        if (clip) playback.motions.push_back(Motion{clip, &clipSlots_.at(clip), 0});
    };
    if (state.clip) add(state.clip.Get());
    for (const BlendMotion& motion : state.motions) add(motion.clip.Get());
}

bool Animator::ValidLayer(int layer) const {
    // Without a controller there is no warning, just false.
    if (!Ready()) return false;
    if (layer >= 0 && layer < static_cast<int>(layers_.size())) return true;
    Warn("has no layer " + std::to_string(layer));
    return false;
}

void Animator::Warn(const std::string& what) const {
    // Each text is logged once per animator, so a wrong name used every frame does not flood the
    // log.
    if (std::find(warned_.begin(), warned_.end(), what) != warned_.end()) return;
    warned_.push_back(what);
    log::Warn("{}: {}", DebugName(), what);
}

int Animator::ParameterIndex(const std::string& name) const {
    // -1 stands both for an unknown name and for having no controller.
    return Ready() ? bound_->FindParameter(name) : -1;
}

void Animator::SetFloat(int index, float value) {
    // An index that does not fit is ignored without a warning, unlike an unknown name.
    if (Ready() && index >= 0 && index < static_cast<int>(values_.size()))
        values_[static_cast<size_t>(index)] = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    int index = ParameterIndex(name);
    if (index < 0) return Warn("has no parameter \"" + name + "\"");
    values_[static_cast<size_t>(index)] = value;
}

void Animator::SetInt(const std::string& name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetBool(const std::string& name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

void Animator::SetTrigger(const std::string& name) {
    // A trigger is a parameter held at 1. It stays set until a transition that tests it is taken
    // or ResetTrigger clears it.
    SetFloat(name, 1.0f);
}

void Animator::ResetTrigger(const std::string& name) {
    SetFloat(name, 0.0f);
}

float Animator::GetFloat(const std::string& name) const {
    int index = ParameterIndex(name);
    return index < 0 ? 0.0f : values_[static_cast<size_t>(index)];
}

int Animator::GetInt(const std::string& name) const {
    // Rounds to the nearest whole number, so 2.6 reads as 3 rather than 2.
    return static_cast<int>(std::lround(GetFloat(name)));
}

bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}

void Animator::Play(const std::string& state, int layer) {
    // A fade of 0 seconds makes Enter cut straight to the state.
    CrossFadeAt(state, 0, layer, 0);
}

void Animator::CrossFade(const std::string& state, float seconds, int layer) {
    CrossFadeAt(state, seconds, layer, 0);
}

// `normalizedTime` counts passes through the state: 0.5 starts halfway.
void Animator::CrossFadeAt(const std::string& state, float seconds, int layer, float normalizedTime) {
    if (!ValidLayer(layer)) return;
    int index = bound_->FindState(layer, state);
    if (index < 0) return Warn("has no state \"" + state + "\" in layer " + std::to_string(layer));
    Enter(layer, index, seconds, normalizedTime);
}

std::string Animator::CurrentState(int layer) const {
    if (!ValidLayer(layer)) return {};
    // front() relies on each bound layer having a playback: Enter always leaves one, and Advance
    // drops only those behind it. During a fade this names the state being entered.
    return StateOf(layer, layers_[static_cast<size_t>(layer)].playing.front().state).name;
}

std::string Animator::CurrentStatePath(int layer) const {
    if (!ValidLayer(layer)) return {};
    return bound_->layers[static_cast<size_t>(layer)].name + "." + CurrentState(layer);
}

float Animator::CurrentStateLength(int layer) const {
    if (!ValidLayer(layer)) return 0;
    // A copy, because PassRate writes motion weights into the playback it is given.
    Playback current = layers_[static_cast<size_t>(layer)].playing.front();
    float rate = const_cast<Animator*>(this)->PassRate(layer, current);
    // PassRate gives passes per second, so 0.5 means a length of 2 seconds. A state that stands
    // still or runs backwards reports 0.
    return rate > 0 ? 1 / rate : 0.0f;
}

void Animator::CrossFadeNormalized(const std::string& state, float normalizedDuration, int layer,
                                   float normalizedTime) {
    // The duration is a share of the current state's length: 0.25 of a 2 second state fades for
    // 0.5 seconds. If that length is 0, this becomes a cut.
    CrossFadeAt(state, normalizedDuration * CurrentStateLength(layer), layer, normalizedTime);
}

float Animator::NormalizedTime(int layer) const {
    if (!ValidLayer(layer)) return 0;
    // Not wrapped: 2.25 means two whole passes and a quarter of the third.
    return static_cast<float>(layers_[static_cast<size_t>(layer)].playing.front().time);
}

bool Animator::IsInTransition(int layer) const {
    return ValidLayer(layer) && layers_[static_cast<size_t>(layer)].playing.size() > 1;
}

float Animator::StateWeight(const std::string& state, int layer) const {
    if (!ValidLayer(layer)) return 0;
    float weight = 0;
    for (const Playback& p : layers_[static_cast<size_t>(layer)].playing)
        if (StateOf(layer, p.state).name == state) weight += p.weight;
    return weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer)) layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::LayerWeight(int layer) const {
    return ValidLayer(layer) ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

int Animator::LayerIndex(const std::string& name) const {
    return Ready() ? bound_->FindLayer(name) : -1;
}

void Animator::SetOverride(AssetRef<AnimationClip> original, AssetRef<AnimationClip> replacement) {
    if (!original) return;
    // Removing the old entry first leaves at most one per original. A null replacement, or the
    // original itself, therefore just ends the override.
    std::erase_if(overrides_, [&](const auto& o) { return o.first == original.Get(); });
    if (replacement && replacement != original) overrides_.emplace_back(original.Get(), replacement.Get());
    if (!Ready()) return;
    MapClips();
    // The replacement may animate bones that had no slot, and those need their objects and mask
    // weights.
    BindBones();
}

void Animator::ClearOverrides() {
    overrides_.clear();
    if (!Ready()) return;
    MapClips();
    BindBones();
}

void Animator::PlayClip(AssetRef<AnimationClip> clip, const std::string& placeholderState, float seconds,
                        int layer) {
    if (!ValidLayer(layer)) return;
    int index = bound_->FindState(layer, placeholderState);
    if (index < 0) return Warn("has no state \"" + placeholderState + "\" in layer " + std::to_string(layer));
    const AnimatorState& state = StateOf(layer, index);
    const AnimationClip* original = state.clip ? state.clip.Get() : nullptr;
    // In a blend state without a clip of its own, the first motion's clip is the one replaced.
    if (!original && !state.motions.empty()) original = state.motions.front().clip.Get();
    if (!original) return Warn("state \"" + placeholderState + "\" has no clip to stand in for");
    // The override goes in before Enter so that the new playback resolves to the new clip. It
    // stays after the state ends and applies to each state that uses the original, until it is
    // replaced or cleared.
    SetOverride(AssetRef<AnimationClip>(original), clip);
    Enter(layer, index, seconds, 0);
}

void Animator::SetController(AssetRef<AnimatorController> replacement) {
    // What the old controller posed goes back to rest, so that bones the new one leaves alone do not
    // keep the old pose.
    for (const Slot& slot : slots_) {
        SceneObject* bone = slot.bone.Get();
        if (!bone) continue;
        if (slot.rotates) bone->SetLocalRotation(slot.restRotation);
        if (slot.moves) bone->SetLocalPosition(slot.restPosition);
    }
    controller = replacement;
    Ready();
}

void Animator::Enter(int layer, int state, float seconds, float normalizedTime) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    Playback playback;
    playback.state = state;
    playback.time = normalizedTime;
    playback.previous = normalizedTime;
    PrepareMotions(playback, layer);
    // A cut drops all older playbacks; the first state of a layer always takes this way.
    if (seconds <= 0 || run.playing.empty()) {
        playback.weight = 1;
        run.playing.clear();
        run.playing.push_back(std::move(playback));
        run.fadeSeconds = 0;
        return;
    }
    playback.weight = 0;
    // Remembers the weight each playback has now as the point it fades from. If a fade is
    // interrupted at 0.6 and 0.4, both shrink from there while the new one grows, and the sum
    // stays 1.
    for (Playback& p : run.playing) p.fadeFrom = p.weight;
    run.playing.insert(run.playing.begin(), std::move(playback));
    if (run.playing.size() > kMaxPlaybacks) {
        auto faintest =
            std::min_element(run.playing.begin() + 1, run.playing.end(),
                             [](const Playback& a, const Playback& b) { return a.fadeFrom < b.fadeFrom; });
        run.playing.erase(faintest);
        // Shares out the dropped weight so that the rest add up to 1 again: 0.5, 0.3, 0.15 after
        // dropping 0.05 are divided by 0.95, which makes the first about 0.526.
        float total = 0;
        for (size_t i = 1; i < run.playing.size(); ++i) total += run.playing[i].fadeFrom;
        for (size_t i = 1; i < run.playing.size(); ++i)
            run.playing[i].fadeFrom = total > 0 ? run.playing[i].fadeFrom / total : 0;
    }
    run.fadeElapsed = 0;
    run.fadeSeconds = seconds;
}

void Animator::Evaluate(float dt) {
    if (!Ready()) return;
    if (bonesDirty_) BindBones();
    // Layers run in order over the same parameters, so a trigger used up by one layer is already 0
    // when the next looks at it.
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        Advance(l, dt);
        TakeTransitions(l);
    }
    Blend();
    if (pending_.empty()) return;
    // Events run game code, which may change this animator: they go once the pose is written.
    std::vector<PendingEvent> events;
    // Emptying pending_ before firing means the loop walks its own list, even if an event causes a
    // new bind that clears pending_.
    events.swap(pending_);
    for (const PendingEvent& e : events) FireEvent(*e.event, e.weight);
}

// Returns passes per second and, on the way, sets the weights of the playback's motions, which
// Advance, CollectEvents and Blend depend on.
float Animator::PassRate(int layer, Playback& p) {
    const AnimatorState& state = StateOf(layer, p.state);
    float rate = speed * state.speed;
    if (state.speedIndex >= 0) rate *= values_[static_cast<size_t>(state.speedIndex)];
    if (state.blendIndex >= 0) {
        float value = values_[static_cast<size_t>(state.blendIndex)];
        BlendWeights(state.motions, value, blendWeights_);
        for (size_t i = 0; i < p.motions.size(); ++i) p.motions[i].weight = blendWeights_[i];
        float last = state.motions.back().threshold;
        // Past the last threshold the blend cannot change further, so the playback speeds up
        // instead: with a last threshold of 4 and a value of 6 it runs 1.5 times as fast.
        if (state.scaleBeyondLast && last > 0 && value > last) rate *= value / last;
    } else if (!p.motions.empty()) {
        p.motions.front().weight = 1;
    }
    // Blended clips keep in step: one pass lasts the weighted mean of their lengths.
    float cycle = 0;
    // Lengths 1 and 2 with weights 0.25 and 0.75 give a cycle of 1.75 seconds, or about 0.57
    // passes per second at rate 1. A state without clips counts one second per pass.
    for (const Motion& m : p.motions) cycle += m.weight * m.clip->Length();
    return rate / (cycle > 0 ? cycle : 1.0f);
}

void Animator::Advance(int layer, float dt) {
    LayerRun& run = layers_[static_cast<size_t>(layer)];
    for (Playback& p : run.playing) {
        float rate = PassRate(layer, p);
        // The interval tested for events leaves out its start, so a fresh playback steps back
        // slightly to catch an event placed exactly where it begins.
        p.previous = p.fresh ? p.time - kBeforeStart : p.time;
        p.fresh = false;
        // Time counts passes and is not wrapped here, because Passes has to see how many loop ends
        // were crossed.
        p.time += static_cast<double>(dt * rate);
    }
    if (run.playing.size() > 1) {
        // Fades follow the animator's speed but not the state's, so stopping the animator with
        // speed 0 also halts a fade.
        run.fadeElapsed += dt * speed;
        float t = run.fadeSeconds > 0 ? std::min(run.fadeElapsed / run.fadeSeconds, 1.0f) : 1.0f;
        run.playing.front().weight = t;
        for (size_t i = 1; i < run.playing.size(); ++i)
            run.playing[i].weight = run.playing[i].fadeFrom * (1 - t);
        // Once the fade is complete, only the front playback is left, which is also how
        // IsInTransition knows it is over.
        if (t >= 1) run.playing.resize(1);
    }
    float layerWeight = run.weight;
    // A layer of weight 0 still keeps time but fires no events.
    if (layerWeight > 0)
        for (const Playback& p : run.playing) CollectEvents(p, layerWeight);
}

void Animator::CollectEvents(const Playback& playback, float layerWeight) {
    for (const Motion& m : playback.motions) {
        // A state at 0.5 in its fade, with a motion of weight 0.5 on a full layer, passes 0.25 to
        // the event.
        float weight = playback.weight * m.weight * layerWeight;
        if (weight <= 0 || m.clip->Events().empty()) continue;
        double length = m.clip->Length();
        // Passes are turned into this clip's own seconds, so blended clips of different lengths
        // each fire events at their own times.
        double from = playback.previous * length, to = playback.time * length;
        for (const ClipEvent& e : m.clip->Events()) {
            int passes =
                m.clip->loop ? Passes(from, to, e.time, length) : (from < e.time && e.time <= to ? 1 : 0);
            // A negative count adds nothing, so looping clips fire no events when played
            // backwards.
            for (int i = 0; i < std::min(passes, kMaxPasses); ++i) pending_.push_back({&e, weight});
        }
    }
}

bool Animator::ExitReached(const Playback& playback, float exitTime) const {
    bool looping = !playback.motions.empty() && playback.motions.front().clip->loop;
    // In a loop, an exit time below 1 comes round in each pass and holds only in the frame that
    // crosses it: with exit time 0.75, going from 1.7 to 1.8 crosses 1.75. Other exit times are
    // reached once and hold from then on.
    if (looping && exitTime < 1) return Passes(playback.previous, playback.time, exitTime, 1.0) > 0;
    return playback.time >= exitTime;
}

bool Animator::ConditionsHold(const Transition& transition) const {
    // All conditions must hold; a transition without any passes at once.
    for (const Condition& c : transition.conditions) {
        float v = values_[static_cast<size_t>(c.parameterIndex)];
        bool holds = false;
        switch (c.test) {
            case ConditionTest::True:
                holds = v != 0;
                break;
            case ConditionTest::False:
                holds = v == 0;
                break;
            case ConditionTest::Greater:
                holds = v > c.value;
                break;
            case ConditionTest::Less:
                holds = v < c.value;
                break;
            case ConditionTest::Equal:
                // Compares exactly, which suits values from SetInt and SetBool: whole numbers up
                // to 2^24 are exact in a float.
                holds = v == c.value;
                break;
            case ConditionTest::NotEqual:
                holds = v != c.value;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransitions(int layer) {
    const AnimatorLayer& desc = bound_->layers[static_cast<size_t>(layer)];
    const Playback& current = layers_[static_cast<size_t>(layer)].playing.front();
    // The order of the list is the priority, as the first transition that fits is taken and the
    // rest wait for the next frame.
    for (const Transition& t : desc.transitions) {
        // A negative fromIndex means from whatever state is current. Such a transition is passed
        // over when its target is already playing, unless toSelf is set; otherwise it could
        // restart the state each frame.
        if (t.fromIndex >= 0 ? t.fromIndex != current.state : (t.toIndex == current.state && !t.toSelf))
            continue;
        // A negative exit time means there is none to wait for.
        if (t.exitTime >= 0 && !ExitReached(current, t.exitTime)) continue;
        if (!ConditionsHold(t)) continue;
        // Triggers are used up only here, so one tested by a transition that failed another test
        // stays set.
        for (const Condition& c : t.conditions)
            if (bound_->parameters[static_cast<size_t>(c.parameterIndex)].type == ParameterType::Trigger)
                values_[static_cast<size_t>(c.parameterIndex)] = 0;
        Enter(layer, t.toIndex, t.duration, t.offset);
        // `current` refers into the list that Enter has just changed, so it must not be read
        // again.
        return;
    }
}

void Animator::Blend() {
    // The pose starts at rest, and each layer is then mixed over the result of the layers before
    // it.
    for (size_t s = 0; s < slots_.size(); ++s) {
        rotations_[s] = slots_[s].restRotation;
        positions_[s] = slots_[s].restPosition;
    }
    for (const LayerRun& run : layers_) {
        bool moves = std::any_of(run.playing.begin(), run.playing.end(),
                                 [](const Playback& p) { return p.weight > 0 && !p.motions.empty(); });
        // A layer whose playing states have no clips leaves the pose below it as it is.
        if (run.weight <= 0 || !moves) continue;
        std::fill(sumRotations_.begin(), sumRotations_.end(), Vec4{0});
        std::fill(sumPositions_.begin(), sumPositions_.end(), Vec3{0});
        std::fill(rotationWeights_.begin(), rotationWeights_.end(), 0.0f);
        std::fill(positionWeights_.begin(), positionWeights_.end(), 0.0f);
        for (const Playback& p : run.playing) {
            if (p.weight <= 0) continue;
            for (const Motion& m : p.motions) {
                float w = p.weight * m.weight;
                if (w <= 0) continue;
                const AnimationClip& clip = *m.clip;
                // 2.25 passes of a 2 second looping clip are 4.5 seconds, which LocalTime wraps to
                // 0.5; a clip that does not loop holds its end.
                float t = clip.LocalTime(p.time * clip.Length());
                const auto& channels = clip.Channels();
                const std::vector<int>& slots = *m.slots;
                for (size_t c = 0; c < channels.size(); ++c) {
                    size_t s = static_cast<size_t>(slots[c]);
                    Quat q;
                    if (clip.SampleRotation(channels[c], t, q)) {
                        Vec4 v = AsVec(q);
                        // Turns each sample to the side of the pose below, so that equal rotations
                        // of opposite sign do not cancel in the sum.
                        if (glm::dot(v, AsVec(rotations_[s])) < 0) v = -v;
                        sumRotations_[s] += v * w;
                        rotationWeights_[s] += w;
                    }
                    Vec3 position;
                    if (clip.SamplePosition(channels[c], t, position)) {
                        sumPositions_[s] += position * w;
                        positionWeights_[s] += w;
                    }
                }
            }
        }
        for (size_t s = 0; s < slots_.size(); ++s) {
            float f = run.weight * run.mask[s];
            if (f <= 0) continue;
            if (rotationWeights_[s] > 0) {
                Vec4 v = sumRotations_[s];
                // Normalising makes dividing the sum by its weight unnecessary; the positions
                // further down do need the division.
                Quat mean = glm::normalize(Quat{v.w, v.x, v.y, v.z});
                // If only motions with 0.7 of the weight animate this bone, the pose moves 70% of
                // the way to their mean and keeps the rest from below. The cap stops rounding from
                // overshooting.
                rotations_[s] = Nlerp(rotations_[s], mean, f * std::min(rotationWeights_[s], 1.0f));
            }
            if (positionWeights_[s] > 0) {
                Vec3 mean = sumPositions_[s] / positionWeights_[s];
                positions_[s] = glm::mix(positions_[s], mean, f * std::min(positionWeights_[s], 1.0f));
            }
        }
    }
    for (size_t s = 0; s < slots_.size(); ++s) {
        SceneObject* bone = slots_[s].bone.Get();
        if (!bone) continue;
        // Only what some clip has animated is written, so game code can still place a bone that
        // clips merely rotate.
        if (slots_[s].rotates) bone->SetLocalRotation(rotations_[s]);
        if (slots_[s].moves) bone->SetLocalPosition(positions_[s]);
    }
}

void Animator::FireEvent(const ClipEvent& event, float weight) {
    SceneObject& object = eventReceiver ? *eventReceiver : Object();
    std::string error;
    size_t dot = event.call.find('.');
    // With a dot, the part before it names a type and the part after it an operation; without one,
    // each component that has the operation is called.
    if (dot != std::string::npos) {
        const TypeInfo* type = TypeRegistry::Get().Find(event.call.substr(0, dot));
        const OperationInfo* op = type ? type->FindOperation(event.call.substr(dot + 1)) : nullptr;
        if (!op) return Warn("cannot call \"" + event.call + "\" from an animation event");
        std::vector<Value> args;
        // The weight is passed only to an operation with exactly one parameter.
        if (op->parameters.size() == 1) args.push_back(static_cast<double>(weight));
        GetWorld().Guard(*this, "animation event", [&] {
            if (!InvokeOperation(&object, *type, *op, args, error))
                log::Fault("{}: animation event {}: {}", DebugName(), event.call, error);
        });
        return;
    }
    bool received = false;
    // Collected beforehand, since an operation called below may change the object's list of
    // components.
    std::vector<Component*> components;
    for (const auto& c : object.Components())
        if (!c->Destroying()) components.push_back(c.get());
    for (Component* c : components) {
        const OperationInfo* op = c->Type().FindOperation(event.call);
        // An operation with more than one parameter is passed over and does not count as having
        // received the event.
        if (!op || op->parameters.size() > 1) continue;
        received = true;
        std::vector<Value> args;
        if (op->parameters.size() == 1) args.push_back(static_cast<double>(weight));
        GetWorld().Guard(*this, "animation event", [&] {
            if (!op->invoke(c->Type().fromComponent(c), args, error))
                log::Fault("{}: animation event {}: {}", DebugName(), event.call, error);
        });
    }
    // Many figures ignore many events (footsteps of a passer-by): noted once, not warned about.
    if (!received && std::find(unheard_.begin(), unheard_.end(), event.call) == unheard_.end()) {
        unheard_.push_back(event.call);
        log::Info("{}: nothing on the object receives the animation event \"{}\"", DebugName(), event.call);
    }
}

}  // namespace engine::animation
