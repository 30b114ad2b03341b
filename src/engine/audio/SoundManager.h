#pragma once
// Plays sounds: a pool of voices shared by every sound of the game, mixed on four tracks whose volumes
// the settings set. When the pool is full the oldest one-shot is cut off for the new sound (a loop only
// when every voice loops). Without a device every call is accepted and nothing is heard.
//
// A voice is a weak handle: once its sound has ended, been stopped or cut off, calls on it do nothing.
// Whether a sound still plays follows the device's clock, not game time: game rules wait on their own
// timers, never on a sound.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"

namespace engine::render {
struct Camera;
}

namespace engine::audio {

class AudioDevice;
class SoundRecipe;

enum class Track { Sfx, Ui, Music, Ambience };

inline EnumInfo DescribeEnum(Track*) {
    return {"Track", {{"sfx", 0}, {"ui", 1}, {"music", 2}, {"ambience", 3}}};
}

struct Voice {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 names nothing.
    bool IsNull() const { return generation == 0; }
    friend bool operator==(Voice, Voice) = default;
};

struct PlayOptions {
    Track track = Track::Sfx;
    float volume = 1;
    /// Speed of playback: 2 plays an octave up in half the time.
    float pitch = 1;
    bool loop = false;
    /// Placed in the world at `position`, fading with distance from `minDistance` (full level) to
    /// `maxDistance` (metres; no further fading beyond). Otherwise heard evenly wherever the listener is.
    bool spatial = false;
    Vec3 position{0};
    float minDistance = 1;
    float maxDistance = 40;
};

class SoundManager {
public:
    static constexpr int kDefaultVoiceLimit = 32;

    /// Plays through `device`; with none, silently.
    explicit SoundManager(std::unique_ptr<AudioDevice> device, int voiceLimit = kDefaultVoiceLimit);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// The sound manager made last and still alive, or nullptr.
    static SoundManager* Current();

    bool Audible() const { return device_ != nullptr; }
    AudioDevice* Device() const { return device_.get(); }

    /// A sound heard evenly, for the interface and the player's own actions.
    Voice PlayFlat(const SoundRecipe& recipe, Track track = Track::Sfx, float pitch = 1);
    /// A sound at a place in the world.
    Voice PlayAt(const SoundRecipe& recipe, Vec3 position, Track track = Track::Sfx, float pitch = 1);
    Voice Play(const SoundRecipe& recipe, const PlayOptions& options);

    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice);
    /// Playing or paused: the voice still holds its sound.
    bool IsActive(Voice voice) const;
    bool IsPaused(Voice voice) const;
    void SetPosition(Voice voice, Vec3 position);
    void SetVolume(Voice voice, float volume);
    void SetPitch(Voice voice, float pitch);
    void StopAll();

    /// Levels 0..1 (1 at first); a change reaches the voices already playing.
    void SetTrackVolume(Track track, float volume);
    float TrackVolume(Track track) const { return trackVolumes_[static_cast<size_t>(track)]; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    /// At most this many sounds at once (1 or more); shrinking stops the oldest.
    void SetVoiceLimit(int limit);
    int VoiceLimit() const { return voiceLimit_; }
    int ActiveVoices() const;

    /// The ears: a place and a view direction, in world space.
    void SetListener(Vec3 position, Vec3 forward, Vec3 up = kUp);
    void SetListener(const render::Camera& camera);
    /// Once a frame: the listener follows the camera of the running scene renderer, if any, and voices
    /// whose sound has ended are freed.
    void Update();

private:
    struct Slot {
        unsigned source = 0;
        uint32_t generation = 1;
        bool busy = false;
        bool loop = false;
        bool paused = false;
        Track track = Track::Sfx;
        float volume = 1;
        uint64_t startedAt = 0;
    };

    Slot* Find(Voice voice);
    const Slot* Find(Voice voice) const;
    Slot& TakeSlot();
    void Release(Slot& slot);
    void ApplyGain(const Slot& slot) const;
    unsigned BufferFor(const SoundRecipe& recipe);

    std::unique_ptr<AudioDevice> device_;
    std::vector<Slot> slots_;
    std::unordered_map<uint64_t, unsigned> buffers_;
    std::array<float, 4> trackVolumes_{1, 1, 1, 1};
    float masterVolume_ = 1;
    int voiceLimit_;
    uint64_t plays_ = 0;
    SoundManager* previous_ = nullptr;
};

}  // namespace engine::audio
