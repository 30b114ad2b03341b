#pragma once

#include <string>

#include "engine/scene/EventSlot.h"
#include "engine/scene/Schema.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

/// A day of the game's week.
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
inline engine::EnumInfo DescribeEnum(DayOfWeek*) {
    return {"DayOfWeek",
            {{"Sunday", 0},
             {"Monday", 1},
             {"Tuesday", 2},
             {"Wednesday", 3},
             {"Thursday", 4},
             {"Friday", 5},
             {"Saturday", 6}}};
}

/// The cemetery's clock: adds `minuteXAdd` game minutes per 60 s of scaled game time, rolls minutes
/// into hours and hours into days of a 30-day month and a 7-day week. It starts from the scene's
/// values every time and is never saved.
class DayNightTimeManager : public TRSingleton<DayNightTimeManager> {
public:
    static constexpr float kSecondsPerTick = 60;

    static void Describe(engine::Schema<DayNightTimeManager>& schema);
    void OnUpdate(float dt) override { CalculateTime(dt); }

    /// One frame of the clock: at most one tick per call, whatever `dt` is. A tick raises
    /// OnHourChanged (when the hour turned, with the new hour, 0 at midnight), then OnMinuteChanged,
    /// then OnDayChanged (when the day turned; day, dayCount and dayOfWeek are already the new day's).
    void CalculateTime(float dt);
    /// `dayOfWeek` = the index when it is 0 to 6, else Sunday.
    void SetCurrentDayEnum(int dayIndex);
    /// "Sunday" to "Saturday" for 0 to 6, "Unknown" otherwise.
    static std::string GetDayOfWeekName(int dayIndex);
    /// The name of the weekday `dayCount` days after a Sunday, which also becomes `dayOfWeek`.
    std::string CalculateDayOfWeek(int dayCount);

    /// Multiplier of the frame time.
    int timeScale = 1;
    /// Game minutes added per tick.
    int minuteXAdd = 10;
    /// Never changed.
    int year = 1;
    DayOfWeek dayOfWeek = DayOfWeek::Monday;
    /// Days since the start, never wrapped.
    int dayCount = 1;
    /// Day of the month, 1 to 30.
    int day = 1;
    /// 0 to 23.
    int hours = 6;
    /// 0 to 59.
    int minutes = 0;
    /// Whole seconds accumulated towards the next tick.
    int seconds = 0;
    /// Seconds accumulated towards the next tick.
    float elapsedTime = 0;

    engine::EventSlot<> OnDayChanged;
    engine::EventSlot<int> OnHourChanged;
    engine::EventSlot<> OnMinuteChanged;
    /// Raised by nothing yet: for a clock that is set rather than run.
    engine::EventSlot<> OnTimeSet;
};

}  // namespace TamrokCode
