/*
 * Enters the grave components in the engine's type registry under fixed names, which content uses
 * to refer to them.
 */
#include "graveyard/graves/GravesTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/graves/DigObject.h"
#include "graveyard/graves/DragTanahObject.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/PanelDigObject.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/graves/WorldProgressBar.h"

namespace TamrokCode {

// Each string is independent of the C++ type name. Renaming a class leaves content working as long
// as its string stays, while changing a string breaks content that uses it.
void RegisterGravesTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<Interactable_Lahat>("Interactable_Lahat");
    registry.Register<DigObject>("DigObject");
    registry.Register<TanahDragAble>("TanahDragAble");
    registry.Register<DragTanahObject>("DragTanahObject");
    registry.Register<DetectTanahDragable>("DetectTanahDragable");
    registry.Register<buryObject>("buryObject");
    registry.Register<PanelDigObject>("PanelDigObject");
    registry.Register<SkinDataEquipped>("SkinDataEquipped");
    registry.Register<SkinModel>("SkinModel");
    registry.Register<SkinModel_PallbearerBase>("SkinModel_PallbearerBase");
    registry.Register<WorldProgressBar>("WorldProgressBar");
}

}  // namespace TamrokCode
