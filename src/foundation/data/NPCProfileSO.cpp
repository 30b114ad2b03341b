/*
 * Binds a character's profile to its content fields and resolves the name to display.
 */
#include "foundation/data/NPCProfileSO.h"

#include "engine/dialogue/DialogueTree.h"
#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void NPCProfileSO::Describe(engine::Schema<NPCProfileSO>& schema) {
    schema.Field("npcName", &NPCProfileSO::npcName)
        .Field("localizedNpcName", &NPCProfileSO::localizedNpcName)
        .Field("npcSprite", &NPCProfileSO::npcSprite)
        .Field("typingSounds", &NPCProfileSO::typingSounds)
        .Field("isUseExternalAssetDialog", &NPCProfileSO::isUseExternalAssetDialog)
        .Field("dialogueAsset", &NPCProfileSO::dialogueAsset);
}

std::string NPCProfileSO::GetLocalizedNpcName() const {
    engine::text::LocalizedString name = localizedNpcName;
    // Cleared on a copy, leaving the asset untouched, so that the localised string's own fallback
    // cannot take precedence over `npcName`.
    name.fallback.clear();
    return LocalizedText(name, npcName);
}

}  // namespace TamrokCode
