/*
 * Registers the audio asset, the components and the structs nested in them with the type registry,
 * under the names given here, so this must run before content uses them.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/FeedbackPlayer.h"
#include "engine/audio/SoundRecipe.h"

namespace engine::audio {

void RegisterAudioTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<SoundLayer>("SoundLayer");
    registry.Register<SoundRecipe>("SoundRecipe");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<FeedbackStep>("FeedbackStep");
    registry.Register<FeedbackPlayer>("FeedbackPlayer");
}

}  // namespace engine::audio
