#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"

namespace engine::dialogue {
class DialogueTree;
}

namespace TamrokCode {

/// A talking character's profile: its name, the portrait and typing sounds of its dialogue, and the
/// conversation it holds when it has one of its own.
class NPCProfileSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<NPCProfileSO>& schema);
    /// The localised name; `npcName` when the lookup finds nothing.
    std::string GetLocalizedNpcName() const;

    std::string npcName;
    engine::text::LocalizedString localizedNpcName;
    /// The portrait shown in dialogue, rendered from the character's figure.
    engine::dialogue::Portrait npcSprite;
    std::vector<engine::AssetRef<engine::audio::SoundRecipe>> typingSounds;
    bool isUseExternalAssetDialog = false;
    engine::AssetRef<engine::dialogue::DialogueTree> dialogueAsset;
};

}  // namespace TamrokCode
