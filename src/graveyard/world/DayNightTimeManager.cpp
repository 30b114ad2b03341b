/*
 * Turns frame time into the game's calendar. CalculateTime gathers scaled seconds until a tick is
 * due, moves minutes, hours and days on in that order, and raises the events last. The weekday is
 * not stepped on its own but worked out from dayCount modulo 7, through the same range-checked
 * setter that CalculateDayOfWeek uses.
 */
#include "graveyard/world/DayNightTimeManager.h"

#include <array>

namespace TamrokCode {

namespace {
constexpr int kDaysPerMonth = 30;
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
}  // namespace

void DayNightTimeManager::Describe(engine::Schema<DayNightTimeManager>& schema) {
    schema.Field("timeScale", &DayNightTimeManager::timeScale)
        .Field("minuteXAdd", &DayNightTimeManager::minuteXAdd)
        .Field("year", &DayNightTimeManager::year)
        .Field("dayOfWeek", &DayNightTimeManager::dayOfWeek)
        .Field("dayCount", &DayNightTimeManager::dayCount)
        .Field("day", &DayNightTimeManager::day)
        .Field("hours", &DayNightTimeManager::hours)
        .Field("minutes", &DayNightTimeManager::minutes)
        .Field("seconds", &DayNightTimeManager::seconds)
        .Field("elapsedTime", &DayNightTimeManager::elapsedTime)
        .Event("OnDayChanged", &DayNightTimeManager::OnDayChanged)
        .Event("OnHourChanged", &DayNightTimeManager::OnHourChanged)
        .Event("OnMinuteChanged", &DayNightTimeManager::OnMinuteChanged)
        .Event("OnTimeSet", &DayNightTimeManager::OnTimeSet)
        .Operation("SetCurrentDayEnum", &DayNightTimeManager::SetCurrentDayEnum)
        .Operation("CalculateDayOfWeek", &DayNightTimeManager::CalculateDayOfWeek);
}

void DayNightTimeManager::CalculateTime(float dt) {
    // With timeScale 1 a tick takes 60 real seconds; with 60 and a dt of 0.5, each frame adds 30
    // and every second frame ticks.
    elapsedTime += dt * static_cast<float>(timeScale);
    if (elapsedTime >= kSecondsPerTick) {
        // The remainder carries over so the clock keeps to 60 s per tick; one tick per frame at most.
        elapsedTime -= kSecondsPerTick;
        minutes += minuteXAdd;
        bool hourTurned = false;
        bool dayTurned = false;
        // With the default step of 10, minutes go from 50 to 60 and restart at 0 with nothing left
        // over.
        if (minutes >= 60) {
            hourTurned = true;
            minutes = 0;
            if (++hours > 23) {
                hours = 0;
                dayTurned = true;
            }
        }
        if (dayTurned) {
            ++dayCount;
            if (++day > kDaysPerMonth) day = 1;
            // Count 1 gives Monday, matching the default dayOfWeek; count 7 gives 0, Sunday.
            SetCurrentDayEnum(dayCount % 7);
        }
        // Raised after all calendar fields are written, so a handler called for hour 0 already
        // reads the new day and weekday.
        if (hourTurned) OnHourChanged.Raise(hours);
        OnMinuteChanged.Raise();
        if (dayTurned) OnDayChanged.Raise();
    }
    seconds = static_cast<int>(elapsedTime);
}

void DayNightTimeManager::SetCurrentDayEnum(int dayIndex) {
    dayOfWeek = dayIndex >= 0 && dayIndex < 7 ? static_cast<DayOfWeek>(dayIndex) : DayOfWeek::Sunday;
}

std::string DayNightTimeManager::GetDayOfWeekName(int dayIndex) {
    return dayIndex >= 0 && dayIndex < 7 ? kDayNames[static_cast<size_t>(dayIndex)] : "Unknown";
}

std::string DayNightTimeManager::CalculateDayOfWeek(int dayCountValue) {
    // A negative count would otherwise give a negative index and read as Sunday.
    const int index = ((dayCountValue % 7) + 7) % 7;
    // For -1 the index is 6, Saturday; for 8 it is 1, Monday.
    SetCurrentDayEnum(index);
    return GetDayOfWeekName(index);
}

}  // namespace TamrokCode
