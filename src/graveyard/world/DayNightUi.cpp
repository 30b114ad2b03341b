/*
 * Mirrors the clock on a label: enabling subscribes to the minute event and draws once, and each
 * tick then reads hours and minutes afresh from the clock singleton.
 */
#include "graveyard/world/DayNightUi.h"

#include <fmt/format.h>

#include "graveyard/world/DayNightTimeManager.h"

namespace TamrokCode {

void DayNightUi::Describe(engine::Schema<DayNightUi>& schema) {
    schema.Field("textJam", &DayNightUi::textJam).Operation("UpdateUiJam", &DayNightUi::UpdateUiJam);
}

void DayNightUi::OnEnable() {
    minuteChanged_ = DayNightTimeManager::Instance().OnMinuteChanged.Subscribe([this] { UpdateUiJam(); });
    // The label shows the time from the first frame, not only from the first tick.
    UpdateUiJam();
}

void DayNightUi::OnDisable() {
    // Ends the updates while disabled; OnEnable subscribes again and redraws, which covers ticks
    // missed in between.
    minuteChanged_.Reset();
}

std::string DayNightUi::FormatTime(int hours, int minutes) {
    // 7 and 5 give "7:05".
    return fmt::format("{}:{:02}", hours, minutes);
}

void DayNightUi::UpdateUiJam() {
    const DayNightTimeManager& clock = DayNightTimeManager::Instance();
    if (engine::ui::UiLabel* label = textJam.Get()) label->SetText(FormatTime(clock.hours, clock.minutes));
}

}  // namespace TamrokCode
