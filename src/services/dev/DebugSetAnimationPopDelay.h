#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiPopIn.h"

namespace TamrokCode {

/// An authoring aid: gives a list of pop-ins one duration and pops them in one after another.
class DebugSetAnimationPopDelay : public engine::Component {
public:
    static void Describe(engine::Schema<DebugSetAnimationPopDelay>& schema);

    /// The i-th pop-in (from 0) takes `setDuration` and plays `setFirstDelay` + i × `setIntervalEach`
    /// seconds from now. An empty list changes nothing.
    void Set();

    std::vector<engine::Ref<engine::ui::UiPopIn>> allAnim;
    /// Seconds.
    float setFirstDelay = 0;
    float setIntervalEach = 0.05f;
    float setDuration = 0.24f;

private:
    std::vector<engine::Task> pops_;
};

}  // namespace TamrokCode
