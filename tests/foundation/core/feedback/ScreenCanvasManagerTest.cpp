// Fade timing: the two callbacks at half and whole of the duration, the fading flag a second longer,
// and overlapping fades.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/core/player/PlayerInputClass.h"

namespace {

using TamrokCode::ScreenCanvasManager;
using TamrokCode::Input::PlayerInputClass;

class ScreenCanvasManagerTest : public foundationtest::FoundationTest {
protected:
    /// Game seconds at which each callback came.
    std::vector<std::string> heard;
    std::string Now() { return std::to_string(static_cast<int>(world.time.time * 10 + 0.5)); }
};

TEST_F(ScreenCanvasManagerTest, AFadeCallsBackAtHalfAndAtTheEndAndFadesASecondLonger) {
    ScreenCanvasManager& overlays = ScreenCanvasManager::Instance();
    overlays.ScreenFadeBlack([&] { heard.push_back("full " + Now()); },
                             [&] { heard.push_back("clear " + Now()); });
    EXPECT_TRUE(PlayerInputClass::IsFadingScreen());
    Frames(29);
    EXPECT_TRUE(overlays.IsFading());
    Frames(1);
    EXPECT_FALSE(overlays.IsFading());
    EXPECT_EQ(heard, (std::vector<std::string>{"full 10", "clear 20"}));
}

TEST_F(ScreenCanvasManagerTest, FadingLastsWhileAnyOfOverlappingFadesRuns) {
    ScreenCanvasManager& overlays = ScreenCanvasManager::Instance();
    overlays.ScreenFadeBlack({}, {});
    Frames(15);
    overlays.ScreenSleep({}, {});
    Frames(15);
    EXPECT_TRUE(overlays.IsFading());
    Frames(15);
    EXPECT_FALSE(overlays.IsFading());
}

}  // namespace
