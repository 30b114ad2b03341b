#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"

namespace engine::render {

/// How a drawn mesh looks beyond its vertex colours; shared by every kind of mesh renderer and copied
/// into its draw item each frame.
struct Appearance {
    /// Multiplies the vertex colours (linear RGB; alpha multiplies `alpha`).
    Color tint{1};
    /// Added to the lit colour everywhere on the item (linear RGB).
    Color emission{0, 0, 0, 0};
    /// How strongly emissive vertices glow (lamps: 1 at night, 0 by day).
    float glow = 1;
    /// Below 1 the item is blended.
    float alpha = 1;
    bool castsShadow = true;
    bool receivesShadow = true;

    bool operator==(const Appearance&) const = default;

    /// Lists the appearance fields in a renderer's description.
    template <typename T>
    static void DescribeFields(Schema<T>& schema) {
        schema.Field("tint", &Appearance::tint)
            .Field("emission", &Appearance::emission)
            .Field("glow", &Appearance::glow)
            .Field("alpha", &Appearance::alpha)
            .Field("castsShadow", &Appearance::castsShadow)
            .Field("receivesShadow", &Appearance::receivesShadow);
    }
    /// Copies the appearance into a draw item of any kind.
    template <typename Item>
    void ApplyTo(Item& item) const {
        item.tint = tint;
        item.emission = emission;
        item.glow = glow;
        item.alpha = alpha;
        item.castsShadow = castsShadow;
        item.receivesShadow = receivesShadow;
    }
};

}  // namespace engine::render
