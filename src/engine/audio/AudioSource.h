#pragma once

#include "engine/audio/SoundManager.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Component.h"

namespace engine::audio {

/// A sound that belongs to an object: an engine's hum, a splash, a ghost's moan. A spatial one follows
/// the object. It stops when the component is disabled. Volume and pitch may change while it plays.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float dt) override;

    /// Starts the recipe from its beginning, or goes on where Pause left it.
    void Play();
    void Stop();
    void Pause();
    /// Playing or paused.
    bool IsPlaying() const;

    AssetRef<SoundRecipe> recipe;
    Track track = Track::Sfx;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Placed at the object and fading with distance; otherwise heard evenly.
    bool spatial = true;
    /// Metres: full level up to `minDistance`, fading to `maxDistance`.
    float minDistance = 1;
    float maxDistance = 40;
    bool playOnEnable = false;

private:
    Voice voice_;
    float appliedVolume_ = 1;
    float appliedPitch_ = 1;
};

}  // namespace engine::audio
