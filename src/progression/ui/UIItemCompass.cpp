/*
 * Holds one marker's target and writes its distance label, while the tracker reads the target and
 * the rect from here and does the measuring and placing.
 */
#include "progression/ui/UIItemCompass.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void UIItemCompass::Describe(engine::Schema<UIItemCompass>& schema) {
    schema.Field("rectSelf", &UIItemCompass::rectSelf)
        .Field("textDistance", &UIItemCompass::textDistance)
        .Field("compassTargetTransform", &UIItemCompass::compassTargetTransform);
}

void UIItemCompass::OnCreate() {
    // A rect assigned in the scene wins over the one on this object; with neither, the tracker
    // leaves the marker where it is.
    if (!rectSelf) rectSelf = engine::Ref<engine::ui::UiRect>(GetComponent<engine::ui::UiRect>());
}

void UIItemCompass::SetTarget(engine::Ref<engine::SceneObject> target) {
    compassTargetTransform = target;
}

void UIItemCompass::SetDistanceText(const std::string& text) {
    if (engine::ui::UiLabel* label = textDistance.Get()) label->SetText(text);
}

}  // namespace TamrokCode
