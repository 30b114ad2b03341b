#pragma once

namespace engine::audio {

/// Registers the sound recipe asset and the sound components for content.
void RegisterAudioTypes();

}  // namespace engine::audio
