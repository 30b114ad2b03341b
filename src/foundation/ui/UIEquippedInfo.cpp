/*
 * Passes the equipped state on as the active flag of one referenced object, and does nothing while
 * that reference resolves to none.
 */
#include "foundation/ui/UIEquippedInfo.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void UIEquippedInfo::Describe(engine::Schema<UIEquippedInfo>& schema) {
    schema.Field("equipPanel", &UIEquippedInfo::equipPanel).Operation("SetEquip", &UIEquippedInfo::SetEquip);
}

void UIEquippedInfo::SetEquip(bool isEquip) {
    if (engine::SceneObject* marker = equipPanel.Get()) marker->SetActive(isEquip);
}

}  // namespace TamrokCode
