/*
 * Registers the plain item picker and its two skin variants with the engine, each derived class
 * under its own name because registering the base names only the base.
 */
#include "progression/customize/CustomizeTypes.h"

#include "engine/scene/Component.h"
#include "progression/customize/Btn_ChangeableItem.h"
#include "progression/customize/Btn_ChangeableItem_SkinProfitInfo.h"

namespace TamrokCode {

void RegisterCustomizeTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<Btn_ChangeableItem>("Btn_ChangeableItem");
    registry.Register<Btn_ChangeableItem_SkinProfitInfo>("Btn_ChangeableItem_SkinProfitInfo");
    registry.Register<Btn_ChangeableItem_SkinProfitInfo_Pallperson>(
        "Btn_ChangeableItem_SkinProfitInfo_Pallperson");
}

}  // namespace TamrokCode
