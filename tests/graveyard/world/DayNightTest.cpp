// The clock's ticks, rolls and event order; the part of the day and what applying it changes; the label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/FoundationFixture.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/world/DayNightCycle.h"
#include "graveyard/world/DayNightTimeManager.h"
#include "graveyard/world/DayNightUi.h"
#include "graveyard/world/MaterialColorChanger.h"

namespace {

using namespace TamrokCode;

// Gives each test a clock in a world of its own and a log of the clock's events in the order they
// are raised, so a test can check order as well as values.
class DayNightTest : public foundationtest::FoundationTest {
protected:
    DayNightTest() {
        RegisterGraveyardTypes();
        events.push_back("");
        hourSub =
            clock.OnHourChanged.Subscribe([this](int h) { events.push_back("hour " + std::to_string(h)); });
        minuteSub = clock.OnMinuteChanged.Subscribe([this] { events.push_back("minute"); });
        daySub = clock.OnDayChanged.Subscribe([this] {
            // The day is read from the clock while the event is being raised, so the log shows
            // whether the new date was already in place by then.
            events.push_back("day " + std::to_string(clock.day) + " " + std::to_string(clock.dayCount));
        });
        // Each test starts with an empty log, whatever the set-up above put in it.
        events.clear();
    }

    DayNightTimeManager& clock = world.CreateObject("Clock").AddComponent<DayNightTimeManager>();
    std::vector<std::string> events;
    // Declared after the clock and the log, so destroyed before both: the handlers write to the
    // log, and one reads the clock.
    engine::Subscription hourSub, minuteSub, daySub;
};

// Time adds up across calls: 59.5 s gives nothing, and 0.5 s more reaches 60 and moves the clock
// on ten minutes.
TEST_F(DayNightTest, TicksEverySixtySecondsAtMostOncePerFrame) {
    EXPECT_EQ(clock.hours, 6);
    clock.CalculateTime(59.5f);
    EXPECT_EQ(clock.minutes, 0);
    clock.CalculateTime(0.5f);
    EXPECT_EQ(clock.minutes, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"minute"}));
    // One long frame gives one tick; the time it held is not lost.
    clock.CalculateTime(150);
    EXPECT_EQ(clock.minutes, 20);
    EXPECT_EQ(clock.seconds, 90);
    // A frame of no length still ticks, because the 90 s left over already exceed 60.
    clock.CalculateTime(0);
    EXPECT_EQ(clock.minutes, 30);
    // Over an hour of 60 s frames: six ticks, one hour.
    clock.minutes = 0;
    clock.elapsedTime = 0;
    events.clear();
    for (int i = 0; i < 6; ++i) clock.CalculateTime(60);
    EXPECT_EQ(clock.hours, 7);
    EXPECT_EQ(clock.minutes, 0);
    // Six minute events and one hour event. The sixth tick raises its hour before its minute, so
    // the hour stands at index 5, after five minutes.
    EXPECT_EQ(events.size(), 7u);
    EXPECT_EQ(events[5], "hour 7");
}

// From 23:50 on day 30 a single tick rolls everything over: the day of the month returns to 1
// while the running count goes on to 31.
TEST_F(DayNightTest, MidnightRollsHourThenMinuteThenDayWithTheNewDayInPlace) {
    clock.hours = 23;
    clock.minutes = 50;
    clock.day = 30;
    clock.dayCount = 30;
    clock.CalculateTime(60);
    EXPECT_EQ(clock.hours, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"hour 0", "minute", "day 1 31"}));
    EXPECT_EQ(clock.dayOfWeek, DayOfWeek::Wednesday);  // 31 % 7 == 3
}

TEST_F(DayNightTest, WeekdayNames) {
    EXPECT_EQ(DayNightTimeManager::GetDayOfWeekName(0), "Sunday");
    EXPECT_EQ(DayNightTimeManager::GetDayOfWeekName(6), "Saturday");
    // The name lookup does not wrap, unlike the calculation below, which takes 7 to 0 and -1 to 6.
    EXPECT_EQ(DayNightTimeManager::GetDayOfWeekName(7), "Unknown");
    EXPECT_EQ(clock.CalculateDayOfWeek(7), "Sunday");
    EXPECT_EQ(clock.CalculateDayOfWeek(-1), "Saturday");
    // Calculating the weekday also stores it on the clock.
    EXPECT_EQ(clock.dayOfWeek, DayOfWeek::Saturday);
    clock.SetCurrentDayEnum(9);
    // An index out of range falls back to Sunday; wrapping would have made 9 a Tuesday.
    EXPECT_EQ(clock.dayOfWeek, DayOfWeek::Sunday);
}

// The hours sit on both sides of each border; night runs from 18 through midnight to 3.
TEST_F(DayNightTest, PartsOfTheDayAtTheirBorders) {
    const std::pair<int, DayTime> table[] = {{3, DayTime::MALAM},  {4, DayTime::PAGI},   {9, DayTime::PAGI},
                                             {10, DayTime::SIANG}, {15, DayTime::SIANG}, {16, DayTime::SORE},
                                             {17, DayTime::SORE},  {18, DayTime::MALAM}, {0, DayTime::MALAM}};
    for (auto [hour, part] : table) EXPECT_EQ(DayNightCycle::PartOfHour(hour), part) << hour;
}

TEST_F(DayNightTest, EnteringAPartBlendsItsLookSwitchesLampsAndRaisesItsEventOnce) {
    auto& sky = world.CreateObject("Sky").AddComponent<engine::render::Atmosphere>();
    sky.looks.resize(4);
    // Each look gets its own fog density, 0.1 to 0.4, so the density alone tells which look is
    // applied.
    for (int i = 0; i < 4; ++i)
        sky.looks[static_cast<size_t>(i)].fogDensity = 0.1f * static_cast<float>(i + 1);
    engine::SceneObject& lampObject = world.CreateObject("Lamp");
    auto& lampMesh = lampObject.AddComponent<engine::render::MeshRenderer>();
    auto& lampLight = world.CreateObject("Glow", &lampObject).AddComponent<engine::render::LampLight>();
    auto& lamp = lampObject.AddComponent<MaterialColorChanger>();
    auto& cycle = world.CreateObject("Cycle").AddComponent<DayNightCycle>();
    cycle.atmosphere = engine::Ref<engine::render::Atmosphere>(&sky);
    cycle.emissionLampu = {engine::Ref<MaterialColorChanger>(&lamp)};
    std::vector<std::string> parts;
    auto pagi = cycle.OnPagi.Subscribe([&] { parts.push_back("pagi"); });
    auto sore = cycle.OnSore.Subscribe([&] { parts.push_back("sore"); });
    auto malam = cycle.OnMalam.Subscribe([&] { parts.push_back("malam"); });

    world.Frame(0.1f);  // 6:00, shown at once
    EXPECT_EQ(cycle.dayTime, DayTime::PAGI);
    EXPECT_FLOAT_EQ(sky.fogDensity, 0.1f);
    EXPECT_EQ(lampMesh.glow, 0);
    EXPECT_FALSE(lampLight.Enabled());

    // All the frames here add up to about 4.3 s, well short of a tick, so the hour changes only
    // where the test sets it.
    clock.hours = 16;
    world.Frame(0.1f);
    world.Frame(0.1f);
    EXPECT_EQ(cycle.dayTime, DayTime::SORE);
    // The lamps are already on two frames into the evening.
    EXPECT_EQ(lampMesh.glow, 1);
    EXPECT_TRUE(lampLight.Enabled());
    // Night within the evening's blend: the night look is the one left.
    clock.hours = 18;
    // Four seconds of frames let the night's blend finish, though it began only 0.2 s after the
    // evening's.
    for (int i = 0; i < 40; ++i) world.Frame(0.1f);
    EXPECT_FLOAT_EQ(sky.fogDensity, 0.4f);
    EXPECT_TRUE(cycle.isMalam && !cycle.isSore && !cycle.isPagi && !cycle.isSiang);
    // Each part lasts several frames yet is logged once.
    EXPECT_EQ(parts, (std::vector<std::string>{"pagi", "sore", "malam"}));
}

// The hour stays on the 24-hour clock: midnight is 0 and one in the afternoon is 13.
TEST_F(DayNightTest, LabelTimeHasNoLeadingZeroOnTheHourAndTwoDigitMinutes) {
    EXPECT_EQ(DayNightUi::FormatTime(0, 0), "0:00");
    EXPECT_EQ(DayNightUi::FormatTime(7, 10), "7:10");
    EXPECT_EQ(DayNightUi::FormatTime(13, 50), "13:50");
}

}  // namespace
