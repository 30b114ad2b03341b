#pragma once

#include <string>

#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Schema.h"

namespace engine::dialogue {

/// One line as the dialogue shows it: its text, a sound to play with it and free text for the panel.
struct Statement {
    static void Describe(Schema<Statement>& schema);

    std::string text;
    AssetRef<audio::SoundRecipe> audio;
    std::string meta;
};

}  // namespace engine::dialogue
