#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// The "equipped" marker of a card: shows or hides its marker object.
class UIEquippedInfo : public engine::Component {
public:
    static void Describe(engine::Schema<UIEquippedInfo>& schema);
    void SetEquip(bool isEquip);

    engine::Ref<engine::SceneObject> equipPanel;
};

}  // namespace TamrokCode
