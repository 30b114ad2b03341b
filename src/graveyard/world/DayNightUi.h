#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Schema.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {

/// The clock's time on a label, e.g. "7:00", "13:50" and "0:00" at midnight; kept up to date while
/// enabled.
class DayNightUi : public engine::Component {
public:
    static void Describe(engine::Schema<DayNightUi>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// The hour without a leading zero, a colon and two digits of minutes.
    static std::string FormatTime(int hours, int minutes);
    /// Writes the clock's time on `textJam`.
    void UpdateUiJam();

    engine::Ref<engine::ui::UiLabel> textJam;

private:
    engine::Subscription minuteChanged_;
};

}  // namespace TamrokCode
