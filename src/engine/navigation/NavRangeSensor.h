#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine::nav {

class NavAgent;

/// Lists the navigation agents within `range` of its object (its own agent excepted), refreshed every
/// frame once the agents have moved.
class NavRangeSensor : public Component {
public:
    static void Describe(Schema<NavRangeSensor>& schema);
    void OnEnable() override;
    void OnDisable() override;

    float range = 5;  ///< Metres.
    /// Raised when an agent came into range or left it, after the list was refreshed.
    EventSlot<> OnDetectionChanged;

    /// The agents in range, in the order they were enabled.
    const std::vector<Ref<NavAgent>>& Detected() const { return detected_; }
    int DetectedCount() const { return static_cast<int>(detected_.size()); }

private:
    friend class Navigation;
    std::vector<Ref<NavAgent>> detected_;
};

}  // namespace engine::nav
