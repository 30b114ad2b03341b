// Routines: when each kind of wait resumes within a frame, game time against real time, cancelling
// through tasks, and the timed calls built on routines.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Trace.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace {

using engine::Routine;
using engine::Task;
using scenetest::Lines;
using scenetest::Trace;

// A quarter has an exact binary form, so four frames add up to exactly one second and no wait
// slips into a neighbouring frame through rounding.
constexpr float kDt = 0.25f;

/// Notes "frame label" for its hooks and routines; the test picks which routines run and when.
class Clock : public engine::Component {
public:
    static void Describe(engine::Schema<Clock>& schema) { schema.Operation("Ring", &Clock::Ring); }
    void OnUpdate(float) override {
        Note("update");
        // The callback is taken out before it is called, so it runs in one frame only, though this
        // hook comes every frame.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void OnLateUpdate(float) override { Note("late"); }
    void Ring() { Note("ring"); }
    void Note(const std::string& label) { Trace::Add(std::to_string(GetTime().frame) + " " + label); }

    Routine Zero() {
        Note("zero: before");
        co_await engine::Seconds(0);
        Note("zero: after");
    }
    Routine Next() {
        co_await engine::NextFrame();
        Note("next frame");
    }
    Routine End() {
        co_await engine::EndOfFrame();
        Note("end of frame");
    }
    Routine WaitUntil() {
        // The condition is asked again as the frames go by and reads a member, so a test can end
        // the wait from outside by setting ready.
        co_await engine::Until{[this] { return ready; }};
        Note("until");
    }
    Routine Wait(double seconds, bool real) {
        if (real)
            co_await engine::RealSeconds(seconds);
        else
            co_await engine::Seconds(seconds);
        Note("awake");
    }
    /// Counts frames and cancels itself through `task` at three.
    Routine CountToThree() {
        while (true) {
            co_await engine::NextFrame();
            // Cancelling from inside does not leave the function here. The line "counted" is still
            // written for the third time, and the routine ends at the next co_await, which keeps
            // count at 3.
            if (++count == 3) task.Cancel();
            Note("counted");
        }
    }
    // The label is taken by value so that the routine keeps its own copy. A reference to the
    // caller's temporary string would dangle after the first wait.
    Routine Forever(std::string label) {
        while (true) {
            co_await engine::NextFrame();
            Note(label);
        }
    }
    Routine Throw() {
        // Waits first, so the exception comes out while the world resumes routines in a frame and
        // not inside the call to Run.
        co_await engine::NextFrame();
        throw std::runtime_error("the bell cracked");
    }

    std::function<void()> onUpdate;
    bool ready = false;
    int count = 0;
    Task task;
};

[[maybe_unused]] const bool kRegistered = [] {
    engine::TypeRegistry::Get().Register<Clock>("RoutineClock");
    return true;
}();

class RoutineTest : public testing::Test {
protected:
    RoutineTest() : clock(world.CreateObject("Clock").AddComponent<Clock>()) {
        Trace::Clear();
        // Drawing is noted too, because the end of a frame can only be told from its other phases
        // by coming after the draw.
        world.systems.draw = [this] { Trace::Add(std::to_string(world.time.frame) + " draw"); };
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(kDt);
    }
    engine::World world;
    Clock& clock;
};

TEST_F(RoutineTest, EachWaitResumesInItsPhaseOfTheFrame) {
    clock.Run(clock.WaitUntil());
    // A routine runs up to its first wait inside Run, so "zero: before" is noted ahead of "update
    // done". Its wait of zero seconds then ends in the routine phase of the same frame, while
    // Next, started from the same hook, has to wait for frame 2.
    clock.onUpdate = [this] {
        clock.Run(clock.Zero());
        clock.Note("update done");
        clock.Run(clock.Next());
        clock.Run(clock.End());
    };
    // Replaces the fixture's callback. The flag is set while frame 2 is drawn, after that frame's
    // routine phase, so WaitUntil can notice it in frame 3 at the earliest.
    world.systems.draw = [this] {
        Trace::Add(std::to_string(world.time.frame) + " draw");
        clock.ready = world.time.frame == 2;
    };
    Frames(3);
    EXPECT_EQ(Trace::All(), (Lines{"1 update", "1 zero: before", "1 update done", "1 zero: after", "1 late",
                                   "1 draw", "1 end of frame", "2 update", "2 next frame", "2 late", "2 draw",
                                   "3 update", "3 until", "3 late", "3 draw"}));
}

TEST_F(RoutineTest, SecondsCountGameTimeAndRealSecondsDoNot) {
    struct Case {
        float scale;
        bool real;
        double seconds;
        int wakeFrame;
    };
    // A frame adds 0.25 times the scale to game time. One second therefore takes 4 frames at scale
    // 1, 8 at 0.5 and 2 at 2, while the real wait takes 4 at any scale. A wait of 0.1 s is over
    // within the first frame. Ten frames are enough for the slowest case.
    for (const Case& test : {Case{1, false, 1, 4}, Case{0.5f, false, 1, 8}, Case{2, false, 1, 2},
                             Case{0.5f, true, 1, 4}, Case{1, false, 0.1, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "scale " << test.scale << (test.real ? " real " : " game ") << test.seconds);
        // Every case gets its own world, so scale and elapsed time start afresh.
        engine::World local;
        Clock& timed = local.CreateObject("Timed").AddComponent<Clock>();
        local.time.scale = test.scale;
        Trace::Clear();
        timed.Run(timed.Wait(test.seconds, test.real));
        for (int frame = 0; frame < 10; ++frame) local.Frame(kDt);
        // The wake-up line must stand directly in front of that frame's late update, which pins
        // the phase as well as the frame.
        EXPECT_EQ(Trace::IndexOf(std::to_string(test.wakeFrame) + " awake") + 1,
                  Trace::IndexOf(std::to_string(test.wakeFrame) + " late"))
            << "wakes in the routine phase of that frame";
        EXPECT_EQ(Trace::Of(std::to_string(test.wakeFrame) + " awake").size(), 1u);
    }
}

TEST_F(RoutineTest, AWaitCountsTheClockOfItsOwnWorld) {
    // Four frames bring this world's clock to 1 s before the second world appears.
    Frames(4);
    engine::World later;  // now the current world, its clock at zero
    Trace::Clear();
    clock.Run(clock.Wait(1, false));
    Frames(4);
    EXPECT_EQ(Trace::Of("8 awake").size(), 1u) << "asked at 1 s of its world's time, so due at 2 s";
    // Frame 5 is where the wait would have ended had its due time been counted from the other
    // world's clock: 0 s + 1 s is already reached there.
    EXPECT_TRUE(Trace::Of("5 awake").empty());
}

TEST_F(RoutineTest, TasksCancelTheirRoutines) {
    // Start hands back a Task that holds on to its routine. The task is stored in the component so
    // that the routine can reach it and cancel itself.
    clock.task = clock.Start(clock.CountToThree());
    Task replaced = clock.Start(clock.Forever("replaced"));
    Task dropped = clock.Start(clock.Forever("dropped"));
    Frames(1);
    // Assigning over a task cancels the routine it held, here by a new one and on the next line by
    // an empty task. Neither needs a call to Cancel.
    replaced = clock.Start(clock.Forever("replacement"));
    dropped = Task();
    Frames(4);
    EXPECT_EQ(clock.count, 3) << "a routine that cancels itself stops at its next wait";
    EXPECT_FALSE(clock.task.Running());
    EXPECT_TRUE(replaced.Running());
    // In frame 1 the three routines resume in the order in which they were started. By frame 5
    // only the replacement is left, as the routine count confirms.
    EXPECT_EQ(Trace::Of("1 "),
              (Lines{"1 update", "1 counted", "1 replaced", "1 dropped", "1 late", "1 draw"}));
    EXPECT_EQ(Trace::Of("5 "), (Lines{"5 update", "5 replacement", "5 late", "5 draw"}));
    EXPECT_EQ(world.RoutineCount(), 1u);
}

TEST_F(RoutineTest, TimedCallsAndInvokeByName) {
    // With frames of 0.25 s, "after" is due in frame 2, "repeat" in frames 2, 3 and 4, and Ring in
    // frame 3 and then again in frame 5. That second ring never comes, because CancelInvoke is
    // called after frame 4.
    Task after = clock.After(0.5, [this] { clock.Note("after"); });
    Task repeating = clock.Start(engine::RepeatingCall(0.5, 0.25, [this] { clock.Note("repeat"); }));
    clock.Invoke("Ring", 0.75, 0.5);
    Frames(4);
    clock.CancelInvoke();
    repeating.Cancel();
    // Four more frames in which nothing may be called. A timer that survived its cancelling would
    // add lines to the list below.
    Frames(4);
    Lines calls;
    // Leaves out the lines that the hooks and the draw write every frame, so only the timed calls
    // are compared.
    for (const auto& line : Trace::All())
        if (line.find("update") == std::string::npos && line.find("late") == std::string::npos &&
            line.find("draw") == std::string::npos)
            calls.push_back(line);
    EXPECT_EQ(calls, (Lines{"2 after", "2 repeat", "3 repeat", "3 ring", "4 repeat"}));
    EXPECT_EQ(world.RoutineCount(), 0u);

    // An unknown operation is logged as a fault during the call itself. Nothing is thrown, and no
    // frame has to pass before the checks.
    clock.Invoke("Toll", 0);
    EXPECT_EQ(engine::log::FaultCount(), 1);
    EXPECT_NE(engine::log::LastFault().find("Toll"), std::string::npos) << engine::log::LastFault();
    engine::log::ResetFaultCount();
}

TEST_F(RoutineTest, ARoutineThatThrowsEndsWithAFaultNamingItsOwner) {
    clock.Run(clock.Throw());
    // Started second, so it shows both that the failing routine does not stop the others in its
    // frame and that they go on in the next.
    clock.Run(clock.Forever("still here"));
    Frames(2);
    EXPECT_EQ(engine::log::FaultCount(), 1);
    EXPECT_NE(engine::log::LastFault().find("Clock (RoutineClock)"), std::string::npos)
        << engine::log::LastFault();
    EXPECT_NE(engine::log::LastFault().find("the bell cracked"), std::string::npos);
    EXPECT_EQ(Trace::Of("2 still here").size(), 1u);
    // Only Forever is still counted. The routine that threw has been removed and is not resumed in
    // frame 2.
    EXPECT_EQ(world.RoutineCount(), 1u);
    engine::log::ResetFaultCount();
}

}  // namespace
