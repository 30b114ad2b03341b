// The countdown: when it finishes, what its bar shows, replacing and shortening a countdown.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/scene/CountdownTimer.h"

namespace {

using TamrokCode::CountdownTimer;
using TamrokCode::ProgressDisplay;

/// Records every value shown as (current, max).
class RecordingBar : public ProgressDisplay {
public:
    static void Describe(engine::Schema<RecordingBar>&) {}
    void SetProgress(float current, float max) override { shown.emplace_back(current, max); }
    std::vector<std::pair<float, float>> shown;
};

// Holds one timer and one recording bar on separate objects, so a test can destroy or hide the bar
// without touching the timer.
class CountdownTimerTest : public foundationtest::FoundationTest {
protected:
    CountdownTimerTest()
        : timer(world.CreateObject("Grave").AddComponent<CountdownTimer>()),
          bar(world.CreateObject("Bar").AddComponent<RecordingBar>()) {
        // Hidden first, so that a bar found active later was shown by the countdown.
        bar.Object().SetActive(false);
    }
    engine::Ref<ProgressDisplay> Bar() { return engine::Ref<ProgressDisplay>(&bar); }
    std::function<void()> Count() {
        return [this] { ++finished; };
    }

    CountdownTimer& timer;
    RecordingBar& bar;
    int finished = 0;
};

TEST_F(CountdownTimerTest, ACountdownOfNoTimeFinishesOnTheFirstFrameNotAtTheStart) {
    // A negative time behaves like zero: the callback waits for the next frame, and the bar gets
    // one value before it is hidden.
    for (float time : {0.0f, -2.0f}) {
        finished = 0;
        bar.shown.clear();
        timer.StartCountdown(time, Bar(), Count());
        EXPECT_TRUE(bar.Object().ActiveSelf());
        EXPECT_EQ(finished, 0);
        Frames(1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(bar.shown.size(), 1u);
        EXPECT_FALSE(bar.Object().ActiveSelf());
    }
}

TEST_F(CountdownTimerTest, TheBarShowsTheTimeLeftBeforeEachFrameAndNeverZero) {
    // At a tenth of a second a frame the bar gets 0.25, 0.15 and 0.05. Each value is shown before
    // the frame's time is taken off, so the end itself is not drawn.
    timer.StartCountdown(0.25f, Bar(), Count());
    Frames(5);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(bar.shown.size(), 3u);
    EXPECT_FLOAT_EQ(bar.shown.front().first, 0.25f);
    EXPECT_GT(bar.shown.back().first, 0.0f);
    EXPECT_FLOAT_EQ(timer.GetProgressTime(), 0);
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 0);
}

TEST_F(CountdownTimerTest, AResumedCountdownIsMeasuredAgainstItsBase) {
    // 20 seconds left of a base of 60 starts the bar at a third, not full.
    timer.StartCountdown(20, 60, Bar(), Count());
    EXPECT_FLOAT_EQ(timer.GetProgressTime(), 1.0f / 3);
    Frames(1);
    EXPECT_FLOAT_EQ(bar.shown.at(0).first / bar.shown.at(0).second, 1.0f / 3);
}

TEST_F(CountdownTimerTest, ANewStartReplacesTheCountdownWithoutItsCallback) {
    int replaced = 0;
    // An empty bar reference is accepted. The 15 frames below outlast both countdowns, so the
    // replaced one would have reported if it were still alive.
    timer.StartCountdown(1, {}, [&] { ++replaced; });
    timer.StartCountdown(0.2f, {}, Count());
    Frames(15);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTimerTest, ShorteningLeavesFiveSecondsAndFinishingAnIdleTimerDoesNothing) {
    timer.FinishCountdown();
    timer.Set5SecondsToCompleted();
    EXPECT_FALSE(timer.IsCounting());
    timer.StartCountdown(2, {}, Count());
    timer.Set5SecondsToCompleted();
    // The time left becomes 5 even when only 2 remained, while the base stays 2. Progress is then
    // 5 / 2 = 2.5, so it may exceed 1.
    EXPECT_FLOAT_EQ(timer.GetCurrentTime(), 5);
    EXPECT_FLOAT_EQ(timer.GetProgressTime(), 2.5f);
    timer.FinishCountdown();
    // The second call finds the timer idle and must not report again.
    timer.FinishCountdown();
    EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTimerTest, ACountdownWhoseBarWasDestroyedStillFinishes) {
    timer.StartCountdown(0.2f, Bar(), Count());
    // The timer still holds its reference to the bar and has to notice that the object is gone.
    bar.Object().Destroy();
    Frames(4);
    EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTimerTest, ACountdownRestartedByItsCallbackKeepsItsBarShown) {
    // The callback starts a new countdown on the same bar while the old one is finishing. Hiding
    // the bar after the callback without regard to the restart would hide the new countdown's bar.
    timer.StartCountdown(0.1f, Bar(), [this] { timer.StartCountdown(5, Bar(), Count()); });
    Frames(2);
    EXPECT_TRUE(timer.IsCounting());
    EXPECT_TRUE(bar.Object().ActiveSelf());
}

}  // namespace
