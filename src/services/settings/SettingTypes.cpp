/*
 * Enters the three settings classes in the engine's type registry, each under a string name
 * spelled the same as the class it stands for.
 */
#include "services/settings/SettingTypes.h"

#include "engine/scene/Schema.h"
#include "services/settings/Panel_Setting.h"
#include "services/settings/SaveDataDeletion.h"
#include "services/settings/SettingManager.h"

namespace TamrokCode {

void RegisterSettingTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<SettingManager>("SettingManager");
    registry.Register<Panel_Setting>("Panel_Setting");
    registry.Register<SaveDataDeletion>("SaveDataDeletion");
}

}  // namespace TamrokCode
