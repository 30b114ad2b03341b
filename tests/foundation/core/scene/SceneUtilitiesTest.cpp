// The scene's small helpers: arranging children, counting, timed events, the slider rotation, the door
// and the rope.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/scene/ArrangeChildren.h"
#include "foundation/core/scene/Counter.h"
#include "foundation/core/scene/DoorTrigger.h"
#include "foundation/core/scene/RopeBetweenPoints.h"
#include "foundation/core/scene/RotateWithSlider.h"
#include "foundation/core/scene/TimedActivation.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// Checks small scene components, each in a scene its test builds in the fixture's world.
// Arranging, counting and the slider answer within the call, so their results are read at once.
// The timed event, the door and the rope work over time and are stepped with Frames before
// transforms, events or line points are read.
class SceneUtilitiesTest : public foundationtest::FoundationTest {};

TEST_F(SceneUtilitiesTest, ArrangedChildrenStandSpacingApartFromThePivot) {
    engine::SceneObject& row = world.CreateObject("Row");
    for (int i = 0; i < 3; ++i) world.CreateObject("Child", &row);
    // The pivot is no child of the row, so it is not arranged itself; standing off the origin, it
    // shows that positions are measured from it.
    engine::SceneObject& pivot = world.CreateObject("Pivot");
    pivot.SetPosition({1, 0, 1});
    auto& arrange = row.AddComponent<ArrangeChildren>();
    arrange.pivot = pivot.Self();
    arrange.spacing = 2;

    arrange.direction = ArrangeDirection::Up;
    arrange.Arrange();
    // The first child stands on the pivot, so the third is 2 * 2 = 4 above it.
    EXPECT_EQ(row.Children()[2]->Position(), Vec3(1, 4, 1));
    arrange.direction = ArrangeDirection::Center;
    arrange.Arrange();
    // Centred children alternate sides in child order: with the pivot at x = 1, the second goes to
    // 1 - 2 = -1 and the third to 1 + 2 = 3.
    EXPECT_EQ(row.Children()[1]->Position(), Vec3(-1, 0, 1));
    EXPECT_EQ(row.Children()[2]->Position(), Vec3(3, 0, 1));
}

TEST_F(SceneUtilitiesTest, ACounterCompletesOnceWhenItReachesOrPassesItsTarget) {
    auto& counter = world.CreateObject("Counter").AddComponent<Counter>();
    counter.currentAmount = 8;
    counter.targetAmont = 10;
    int completed = 0;
    std::vector<std::string> progress;
    engine::Subscription done = counter.OnCompleted.Subscribe([&] { ++completed; });
    engine::Subscription text =
        counter.OnProgressText.Subscribe([&](std::string t) { progress.push_back(t); });
    // 8 + 1 = 9 reports the text "9". Adding 5 gives 14, which passes 10 and completes without a
    // progress text. After that the counter is closed: neither the last Add nor Substract changes
    // the 14.
    counter.Add(1);
    counter.Add(5);
    counter.Add(1);
    counter.Substract(20);
    EXPECT_EQ(counter.GetCurrentAmount(), 14);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(progress, (std::vector<std::string>{"9"}));
}

TEST_F(SceneUtilitiesTest, ATimedEventWithAWarningRepeatsOnTime) {
    auto& timed = world.CreateObject("Timer").AddComponent<TimedActivation>();
    timed.timeEvent = 3;
    timed.isCallPreActionEvent = true;
    timed.preEventTimeBefore = 1;
    std::vector<int> heard;
    // Adding a half before the cast rounds to the nearest second, so small errors in the summed
    // frame time do not matter.
    auto now = [&] { return static_cast<int>(world.time.time + 0.5); };
    // Warnings are recorded as negative seconds to tell them from the events in one ordered list.
    engine::Subscription pre = timed.OnPreActionEvent.Subscribe([&] { heard.push_back(-now()); });
    engine::Subscription main = timed.OnActionEvent.Subscribe([&] { heard.push_back(now()); });
    timed.StartActivating();
    // 61 frames run just past 6 s. With a period of 3 and a warning 1 before it, that gives a
    // warning at 2, the event at 3, then 5 and 6.
    Frames(61);
    EXPECT_EQ(heard, (std::vector<int>{-2, 3, -5, 6}));
}

TEST_F(SceneUtilitiesTest, TheSliderTurnsTheTargetBetweenItsTwoAngles) {
    engine::SceneObject& lid = world.CreateObject("Lid");
    auto& slider = world.CreateObject("Slider").AddComponent<RotateWithSlider>();
    slider.targetObject = lid.Self();
    // The angle falls as the value rises, 75 * (1 - value), so 0.5 gives 37.5. Values outside 0 to
    // 1 are held to the nearer end: -1 gives 75 and 3 gives 0.
    const std::pair<float, float> cases[] = {{0, 75}, {1, 0}, {0.5f, 37.5f}, {-1, 75}, {3, 0}};
    for (auto [value, degrees] : cases) {
        slider.OnSliderChanged(value);
        EXPECT_NEAR(engine::ToEulerDegrees(lid.LocalRotation()).z, degrees, 1e-3f) << value;
    }
}

TEST_F(SceneUtilitiesTest, ADoorLeftHalfwayOpenTurnsBackAndReportsOnlyItsClosing) {
    engine::SceneObject& door = world.CreateObject("Door");
    engine::SceneObject& player = world.CreateObject("Player");
    player.tag = "Player";
    auto& trigger = world.CreateObject("Doorway").AddComponent<DoorTrigger>();
    trigger.door = door.Self();
    trigger.openRotation = {0, 90, 0};
    int opened = 0, closed = 0;
    engine::Subscription o = trigger.OnOpened.Subscribe([&] { ++opened; });
    engine::Subscription c = trigger.OnClosed.Subscribe([&] { ++closed; });
    Frames(1);

    engine::Contact contact;
    contact.other = player.Self();
    trigger.OnContactEnter(contact);
    // Three frames are too few to finish opening, so OnOpened must stay silent when the player
    // leaves.
    Frames(3);
    trigger.OnContactExit(contact);
    // Long enough for the door to turn all the way back, which counts as one closing even though
    // it never stood fully open.
    Frames(100);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(engine::ToEulerDegrees(door.Rotation()).y, 0, 1e-3f);
}

TEST_F(SceneUtilitiesTest, ARopeDisappearsWhileAnEndIsInactiveAndReturnsAfterwards) {
    engine::SceneObject& a = world.CreateObject("A");
    engine::SceneObject& b = world.CreateObject("B");
    b.SetPosition({4, 0, 0});
    engine::SceneObject& holder = world.CreateObject("Rope");
    holder.SetActive(false);  // set up whole before it is created, as content is
    auto& line = holder.AddComponent<engine::render::LineRenderer>();
    auto& rope = holder.AddComponent<RopeBetweenPoints>();
    rope.pointA = a.Self();
    rope.pointB = b.Self();
    rope.segmentCount = 4;
    holder.SetActive(true);
    Frames(1);
    // Four segments need five points. Both ends are at height 0, so the middle point, index 2,
    // shows the sag of 2.
    ASSERT_EQ(line.points.size(), 5u);
    EXPECT_NEAR(line.points[2].y, -2, 1e-4f);

    b.SetActive(false);
    Frames(1);
    // The line itself is switched off, while the rope's own object stays active to notice the
    // end's return.
    EXPECT_FALSE(line.Enabled());
    b.SetActive(true);
    Frames(1);
    EXPECT_TRUE(line.Enabled());
    EXPECT_NEAR(glm::distance(line.points.back(), Vec3(4, 0, 0)), 0, 1e-4f);
}

}  // namespace
