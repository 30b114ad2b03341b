#pragma once

#include <string>
#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"

namespace TamrokCode {

/// A talking character's profile: its name and the sounds its dialogue text types with.
class NPCProfileSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<NPCProfileSO>& schema);
    /// The localised name; `npcName` when the lookup finds nothing.
    std::string GetLocalizedNpcName() const;

    std::string npcName;
    engine::text::LocalizedString localizedNpcName;
    std::vector<engine::AssetRef<engine::audio::SoundRecipe>> typingSounds;
    bool isUseExternalAssetDialog = false;
};

}  // namespace TamrokCode
