#pragma once

#include "foundation/core/scene/CountdownTimer.h"

namespace TamrokCode {

/// A bar standing in the world (over a grave) that shows a countdown: its `fill` object is scaled
/// along x from its left end by the share still to run, and the bar turns to face the view.
class WorldProgressBar : public ProgressDisplay {
public:
    static void Describe(engine::Schema<WorldProgressBar>& schema);
    void OnLateUpdate(float dt) override;
    void SetProgress(float current, float max) override;
    float Ratio() const { return ratio_; }

    engine::Ref<engine::SceneObject> fill;
    /// Length of the full bar in metres.
    float length = 1;

private:
    float ratio_ = 1;
};

}  // namespace TamrokCode
