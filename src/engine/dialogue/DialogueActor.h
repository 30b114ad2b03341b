#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedModel.h"
#include "engine/scene/Component.h"

namespace engine::dialogue {

/// A picture rendered from a model or a figure, as the dialogue panel shows a speaker.
struct Portrait {
    static void Describe(Schema<Portrait>& schema);
    bool IsEmpty() const { return !model && !figure; }

    AssetRef<render::Model> model;
    AssetRef<render::SkinnedModel> figure;
    /// Degrees turned and looked down on, how close (3: about a third of the height) and where it
    /// centres as a fraction of the height; as the interface's model picture takes them.
    float yaw = -20;
    float pitch = 6;
    float zoom = 3.2f;
    float height = 0.86f;
};

/// Someone who speaks in dialogues: the name and portrait the panel shows and the sounds the line
/// types with. Lines are said from the actor's object.
class DialogueActor : public Component {
public:
    static void Describe(Schema<DialogueActor>& schema);

    std::string actorName;
    Portrait portrait;
    std::vector<AssetRef<audio::SoundRecipe>> typingSounds;
};

}  // namespace engine::dialogue
