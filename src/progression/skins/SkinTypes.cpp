/*
 * Enters the two wardrobe components in the engine's registry under string names, which stay the
 * same if a C++ class is renamed.
 */
#include "progression/skins/SkinTypes.h"

#include "engine/scene/Component.h"
#include "progression/skins/Panel_ChangeSkin.h"
#include "progression/skins/SkinInventoryManager.h"

namespace TamrokCode {

void RegisterSkinTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<SkinInventoryManager>("SkinInventoryManager");
    registry.Register<Panel_ChangeSkin>("Panel_ChangeSkin");
}

}  // namespace TamrokCode
