/*
 * Places the children of its object in order along one axis from the pivot, each time Arrange is
 * called; children added or a pivot moved later need another call.
 */
#include "foundation/core/scene/ArrangeChildren.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void ArrangeChildren::Describe(engine::Schema<ArrangeChildren>& schema) {
    schema.Field("pivot", &ArrangeChildren::pivot)
        .Field("spacing", &ArrangeChildren::spacing)
        .Field("direction", &ArrangeChildren::direction)
        .Operation("Arrange", &ArrangeChildren::Arrange);
}

engine::Vec3 ArrangeChildren::GetDirectionVector() const {
    switch (direction) {
        case ArrangeDirection::Right:
            return engine::kRight;
        case ArrangeDirection::Left:
            return -engine::kRight;
        case ArrangeDirection::Up:
            return engine::kUp;
        case ArrangeDirection::Front:
            return engine::kForward;
        default:
            return engine::Vec3(0);
    }
}

void ArrangeChildren::Arrange() {
    const engine::SceneObject* from = pivot.Get();
    if (!from) {
        engine::log::Error("Pivot is not assigned!");
        return;
    }
    const bool centred = direction == ArrangeDirection::Center;
    // The named directions are world axes, so turning the pivot does not turn the row; Centre
    // follows the pivot's own right and does turn with it.
    const engine::Vec3 axis = centred ? from->Right() : GetDirectionVector();
    const auto& children = Object().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        float steps = static_cast<float>(i);
        // Integer division pairs the children up and odd indices go to the negative side: i = 3
        // gives 4 / 2 = 2, so −2, and i = 4 gives 5 / 2 = 2, so +2.
        if (centred) steps = static_cast<float>((i + 1) / 2) * (i % 2 == 1 ? -1.0f : 1.0f);
        children[i]->SetPosition(from->Position() + axis * spacing * steps);
    }
}

}  // namespace TamrokCode
