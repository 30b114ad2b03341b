#pragma once

#include "engine/ui/UiRect.h"

namespace TamrokCode {

/// Pins a rectangle onto a slider's handle (or any rectangle): bound to the slider's change event.
class UISnapToSlider : public engine::Component {
public:
    static void Describe(engine::Schema<UISnapToSlider>& schema);
    /// Moves `targetRect` so that its pivot sits on the pivot of `target` as last laid out; the
    /// rectangle is placed by its anchors, so its parent must not lay it out in a row or column.
    void SetPositionBasedOnWorldRect(engine::Ref<engine::ui::UiRect> targetRect);

    engine::Ref<engine::ui::UiRect> target;
};

}  // namespace TamrokCode
