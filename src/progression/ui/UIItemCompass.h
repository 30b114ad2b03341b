#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace TamrokCode {

/// One marker on the compass bar: its target and the metres to it.
class UIItemCompass : public engine::Component {
public:
    static void Describe(engine::Schema<UIItemCompass>& schema);
    void OnCreate() override;

    void SetTarget(engine::Ref<engine::SceneObject> target);
    void SetDistanceText(const std::string& text);

    engine::Ref<engine::ui::UiRect> rectSelf;
    engine::Ref<engine::ui::UiLabel> textDistance;
    engine::Ref<engine::SceneObject> compassTargetTransform;
};

}  // namespace TamrokCode
