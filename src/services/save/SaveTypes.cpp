/*
 * Enters three types into the engine's type registry under strings equal to their class names;
 * renaming a class would not change its string.
 */
#include "services/save/SaveTypes.h"

#include "engine/scene/Schema.h"
#include "services/save/GPGS_SaveGame.h"
#include "services/save/SaveManager.h"
#include "services/save/UISavingIndicator.h"

namespace TamrokCode {

void RegisterSaveTypes() {
    engine::TypeRegistry& types = engine::TypeRegistry::Get();
    types.Register<SaveManager>("SaveManager");
    types.Register<GPGS_SaveGame>("GPGS_SaveGame");
    types.Register<UISavingIndicator>("UISavingIndicator");
}

}  // namespace TamrokCode
