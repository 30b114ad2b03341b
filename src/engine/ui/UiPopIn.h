#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Pops the element in each time it is shown: it grows from `fromScale` (overshooting a little) and
/// fades in from `fromAlpha`. PopOut plays it backwards and hides the object.
class UiPopIn : public Component {
public:
    static void Describe(Schema<UiPopIn>& schema);
    void OnCreate() override;
    void OnEnable() override;

    float seconds = 0.24f;
    float fromScale = 0.85f;
    float fromAlpha = 0;

    void Play();
    void PopOut();
    /// Multiplies the element's alpha.
    float Alpha() const { return alpha_; }

private:
    Vec3 rest_{1};
    float alpha_ = 1;
    Task scaling_;
    Task fading_;
};

}  // namespace engine::ui
