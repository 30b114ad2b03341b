/*
 * Ties one voice of the current SoundManager to a scene object. Play copies the fields into
 * options and keeps the returned voice; the late update then pushes position, volume and pitch to
 * it. Each method asks for the manager anew and does nothing without one, so the component also
 * works in a silent game.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/SceneObject.h"

namespace engine::audio {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("recipe", &AudioSource::recipe)
        .Field("track", &AudioSource::track)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("spatial", &AudioSource::spatial)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Property("playing", &AudioSource::IsPlaying)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnLateUpdate(float) {
    SoundManager* sound = SoundManager::Current();
    if (!sound || voice_.IsNull()) return;
    if (spatial) sound->SetPosition(voice_, Object().Position());
    // Only changes are sent; position goes out every frame because the object may have moved.
    // Other fields, such as loop and the distances, take effect at the next fresh Play.
    if (volume != appliedVolume_) sound->SetVolume(voice_, appliedVolume_ = volume);
    if (pitch != appliedPitch_) sound->SetPitch(voice_, appliedPitch_ = pitch);
}

void AudioSource::Play() {
    SoundManager* sound = SoundManager::Current();
    if (!sound || !recipe) return;
    // A paused voice goes on with the options it was started with.
    if (sound->IsPaused(voice_)) return sound->Resume(voice_);
    // Ends a voice that is still playing, so one source does not sound twice.
    sound->Stop(voice_);
    PlayOptions options;
    options.track = track;
    options.volume = appliedVolume_ = volume;
    options.pitch = appliedPitch_ = pitch;
    options.loop = loop;
    options.spatial = spatial;
    options.position = Object().Position();
    options.minDistance = minDistance;
    options.maxDistance = maxDistance;
    voice_ = sound->Play(*recipe, options);
}

void AudioSource::Stop() {
    if (SoundManager* sound = SoundManager::Current()) sound->Stop(voice_);
    // A null voice lets the late update return early.
    voice_ = {};
}

void AudioSource::Pause() {
    if (SoundManager* sound = SoundManager::Current()) sound->Pause(voice_);
}

bool AudioSource::IsPlaying() const {
    SoundManager* sound = SoundManager::Current();
    return sound && sound->IsActive(voice_);
}

}  // namespace engine::audio
