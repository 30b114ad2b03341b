/*
 * Plays sound recipes through a limited pool of OpenAL sources. Play uploads a recipe's samples
 * once, takes a slot, sets up its source and returns a voice made of slot index and generation.
 * Later calls look that voice up and do nothing once the slot has been released or reused. Update
 * has to run regularly: it moves the listener with the camera and frees the slots whose sound has
 * ended. Without a device no slot becomes busy, and the same calls go through silently.
 */
#include "engine/audio/SoundManager.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/World.h"

namespace engine::audio {

namespace {

// The manager constructed last; its destructor clears the pointer only if it is still the current
// one.
SoundManager* g_current = nullptr;
/// OpenAL refuses a pitch of 0 or below.
constexpr float kLowestPitch = 0.05f;

/// OpenAL's space is right-handed with -Z ahead; the world's is left-handed with +Z ahead.
Vec3 ToAl(Vec3 v) {
    // Flipping Z converts between the two: (1, 2, 3) becomes (1, 2, -3). Positions and directions
    // both need it.
    return {v.x, v.y, -v.z};
}

}  // namespace

SoundManager::SoundManager(std::unique_ptr<AudioDevice> device, int voiceLimit)
    : device_(std::move(device)), voiceLimit_(std::max(1, voiceLimit)) {
    slots_.resize(static_cast<size_t>(voiceLimit_));
    if (device_) {
        device_->MakeCurrent();
        // With the rolloff of 1 set in Play, gain is the minimum distance divided by the distance.
        // For 1 and 40 metres that is 0.5 at 2 metres and 0.025 at 40, and it stays there beyond.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    }
    g_current = this;
}

SoundManager::~SoundManager() {
    if (g_current == this) g_current = nullptr;
    if (!device_) return;
    device_->MakeCurrent();
    // Sources go before buffers, because OpenAL does not delete a buffer still attached to a
    // source. The device itself closes after this body, when its member is destroyed.
    for (Slot& slot : slots_)
        if (slot.source) {
            alSourceStop(slot.source);
            alDeleteSources(1, &slot.source);
        }
    for (auto& [serial, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

SoundManager* SoundManager::Current() {
    return g_current;
}

Voice SoundManager::PlayFlat(const SoundRecipe& recipe, Track track, float pitch) {
    PlayOptions options;
    options.track = track;
    options.pitch = pitch;
    return Play(recipe, options);
}

Voice SoundManager::PlayAt(const SoundRecipe& recipe, Vec3 position, Track track, float pitch) {
    PlayOptions options;
    options.track = track;
    options.pitch = pitch;
    options.spatial = true;
    options.position = position;
    return Play(recipe, options);
}

Voice SoundManager::Play(const SoundRecipe& recipe, const PlayOptions& options) {
    float pitch = options.pitch;
    // Drawn whether or not anything is heard, so that a game runs the same with and without sound.
    if (recipe.pitchVariation > 0 && World::HasCurrent())
        pitch *= 1 + World::Current().random.Range(-recipe.pitchVariation, recipe.pitchVariation);
    if (!device_ || recipe.Samples().empty()) return {};
    device_->MakeCurrent();
    unsigned buffer = BufferFor(recipe);
    Slot& slot = TakeSlot();
    // The slot is not marked busy yet, so giving up here leaves it free for the next sound.
    if (!buffer || !slot.source) return {};

    const ALuint source = slot.source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, std::max(pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, options.loop ? AL_TRUE : AL_FALSE);
    // Sources are reused, so both branches must set every property that the other one may have
    // changed.
    if (options.spatial) {
        Vec3 p = ToAl(options.position);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, p.x, p.y, p.z);
        alSourcef(source, AL_REFERENCE_DISTANCE, std::max(options.minDistance, 0.01f));
        // Keeps the range from turning inside out when the maximum is below the minimum.
        alSourcef(source, AL_MAX_DISTANCE, std::max(options.maxDistance, options.minDistance));
        alSourcef(source, AL_ROLLOFF_FACTOR, 1);
    } else {
        // Position 0 relative to the listener, with no rolloff, sounds the same wherever the
        // camera is.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    slot.busy = true;
    slot.loop = options.loop;
    slot.paused = false;
    slot.track = options.track;
    slot.volume = options.volume;
    // A running count rather than a time, which gives TakeSlot a strict order of age.
    slot.startedAt = ++plays_;
    ApplyGain(slot);
    alSourcePlay(source);
    return {static_cast<uint32_t>(&slot - slots_.data()), slot.generation};
}

// Prefers a free slot and otherwise cuts off a playing one. The result may have source 0 when
// OpenAL has none left, so the caller must check it.
SoundManager::Slot& SoundManager::TakeSlot() {
    Slot* chosen = nullptr;
    for (Slot& slot : slots_)
        if (!slot.busy) {
            chosen = &slot;
            break;
        }
    if (!chosen) {
        auto older = [](const Slot& a, const Slot& b) {
            // One-shots are given up before loops, and older before newer: with a loop started 1st
            // and one-shots started 3rd and 5th, the 3rd goes. A loop is taken only when every
            // slot holds one.
            if (a.loop != b.loop) return !a.loop;
            return a.startedAt < b.startedAt;
        };
        chosen = &*std::min_element(slots_.begin(), slots_.end(), older);
        Release(*chosen);
    }
    // Sources are created on a slot's first use and then kept, as Release only empties them.
    if (!chosen->source) {
        // Clears an earlier error, so that the check below speaks for alGenSources alone.
        alGetError();
        alGenSources(1, &chosen->source);
        if (alGetError() != AL_NO_ERROR) {
            chosen->source = 0;
            log::Warn("the audio device has no voice left");
        }
    }
    return *chosen;
}

void SoundManager::Release(Slot& slot) {
    if (slot.source) {
        // Stopped first, since OpenAL refuses to change the buffer of a playing or paused source.
        alSourceStop(slot.source);
        alSourcei(slot.source, AL_BUFFER, 0);
    }
    slot.busy = false;
    slot.paused = false;
    // The new generation makes voices handed out earlier stale, so their holders cannot touch the
    // next sound in this slot. A wrap-around goes to 1, skipping 0.
    if (++slot.generation == 0) slot.generation = 1;
}

SoundManager::Slot* SoundManager::Find(Voice voice) {
    return const_cast<Slot*>(std::as_const(*this).Find(voice));
}

// Returns a slot only if it is busy with this very sound. Slots become busy only when there is a
// device, so a non-null result also lets callers use device_ without testing it.
const SoundManager::Slot* SoundManager::Find(Voice voice) const {
    if (voice.IsNull() || voice.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[voice.index];
    return slot.busy && slot.generation == voice.generation ? &slot : nullptr;
}

void SoundManager::ApplyGain(const Slot& slot) const {
    // The three levels multiply: a voice at 0.5 on a track at 0.8 under a master of 0.5 plays at
    // 0.2.
    float gain = slot.volume * trackVolumes_[static_cast<size_t>(slot.track)] * masterVolume_;
    alSourcef(slot.source, AL_GAIN, std::max(gain, 0.0f));
}

// Buffers are shared by all voices of a recipe and live until the manager is destroyed, keyed by
// the recipe's serial.
unsigned SoundManager::BufferFor(const SoundRecipe& recipe) {
    if (auto it = buffers_.find(recipe.Serial()); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const auto& samples = recipe.Samples();
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), kSampleRate);
    if (alGetError() != AL_NO_ERROR) {
        log::Warn("the sound {} could not be handed to the audio device", recipe.Path());
        alDeleteBuffers(1, &buffer);
        // Failures are not stored, so the next Play of this recipe tries again.
        return 0;
    }
    buffers_[recipe.Serial()] = buffer;
    return buffer;
}

void SoundManager::Stop(Voice voice) {
    if (Slot* slot = Find(voice)) {
        device_->MakeCurrent();
        Release(*slot);
    }
}

void SoundManager::Pause(Voice voice) {
    if (Slot* slot = Find(voice); slot && !slot->paused) {
        device_->MakeCurrent();
        alSourcePause(slot->source);
        // The slot stays busy while paused: Update passes over it, but it counts towards the limit
        // and TakeSlot may still take it.
        slot->paused = true;
    }
}

void SoundManager::Resume(Voice voice) {
    if (Slot* slot = Find(voice); slot && slot->paused) {
        device_->MakeCurrent();
        alSourcePlay(slot->source);
        slot->paused = false;
    }
}

bool SoundManager::IsActive(Voice voice) const {
    const Slot* slot = Find(voice);
    if (!slot) return false;
    if (slot->paused) return true;
    // Asks OpenAL itself, because a sound that has just ended keeps its slot until the next
    // Update.
    device_->MakeCurrent();
    ALint state = AL_STOPPED;
    alGetSourcei(slot->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool SoundManager::IsPaused(Voice voice) const {
    const Slot* slot = Find(voice);
    return slot && slot->paused;
}

void SoundManager::SetPosition(Voice voice, Vec3 position) {
    if (Slot* slot = Find(voice)) {
        device_->MakeCurrent();
        Vec3 p = ToAl(position);
        alSource3f(slot->source, AL_POSITION, p.x, p.y, p.z);
    }
}

void SoundManager::SetVolume(Voice voice, float volume) {
    if (Slot* slot = Find(voice)) {
        device_->MakeCurrent();
        slot->volume = volume;
        ApplyGain(*slot);
    }
}

void SoundManager::SetPitch(Voice voice, float pitch) {
    if (Slot* slot = Find(voice)) {
        device_->MakeCurrent();
        alSourcef(slot->source, AL_PITCH, std::max(pitch, kLowestPitch));
    }
}

void SoundManager::StopAll() {
    if (!device_) return;
    device_->MakeCurrent();
    for (Slot& slot : slots_)
        if (slot.busy) Release(slot);
}

void SoundManager::SetTrackVolume(Track track, float volume) {
    // Stored even without a device. Sounds already playing on the track are adjusted below, later
    // ones pick the value up in Play.
    trackVolumes_[static_cast<size_t>(track)] = std::clamp(volume, 0.0f, 1.0f);
    if (!device_) return;
    device_->MakeCurrent();
    for (const Slot& slot : slots_)
        if (slot.busy && slot.track == track) ApplyGain(slot);
}

void SoundManager::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!device_) return;
    device_->MakeCurrent();
    for (const Slot& slot : slots_)
        if (slot.busy) ApplyGain(slot);
}

void SoundManager::SetVoiceLimit(int limit) {
    limit = std::max(1, limit);
    if (device_) {
        device_->MakeCurrent();
        // Going from 32 voices to 8 stops slots 8 to 31 and deletes their sources. This must come
        // before the resize, which drops the only record of them.
        for (size_t i = static_cast<size_t>(limit); i < slots_.size(); ++i) {
            if (slots_[i].busy) Release(slots_[i]);
            if (slots_[i].source) alDeleteSources(1, &slots_[i].source);
        }
    }
    slots_.resize(static_cast<size_t>(limit));
    voiceLimit_ = limit;
}

// Counts paused sounds too, and finished ones until Update releases them.
int SoundManager::ActiveVoices() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy; }));
}

void SoundManager::SetListener(Vec3 position, Vec3 forward, Vec3 up) {
    if (!device_) return;
    device_->MakeCurrent();
    Vec3 p = ToAl(position), f = ToAl(forward), u = ToAl(up);
    // OpenAL expects six numbers here, the forward direction followed by up.
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundManager::SetListener(const render::Camera& camera) {
    // The view matrix's second row is the camera's up in world space.
    Vec3 up{camera.view[0][1], camera.view[1][1], camera.view[2][1]};
    SetListener(camera.position, camera.Forward(), up);
}

void SoundManager::Update() {
    if (!device_) return;
    // Without a renderer the listener stays where SetListener last put it.
    if (auto* scene = render::SceneRenderer::Current()) SetListener(scene->LastCamera());
    device_->MakeCurrent();
    for (Slot& slot : slots_) {
        if (!slot.busy || slot.paused) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
        // Gives the slot back once a one-shot has played out; looping sounds do not reach this
        // state by themselves.
        if (state == AL_STOPPED) Release(slot);
    }
}

}  // namespace engine::audio
