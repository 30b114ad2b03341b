// Fade timing: the two callbacks at half and whole of the duration, the fading flag a second longer,
// and overlapping fades; the loading overlay, opaque at once and clearing gradually.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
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

TEST_F(ScreenCanvasManagerTest, TheLoadingOverlayIsOpaqueAtOnceAndClearsOnceSeen) {
    ScreenCanvasManager& overlays = ScreenCanvasManager::Instance();
    overlays.fadeLoadingSaveDataDuration = 0.5f;
    engine::SceneObject& overlay = world.CreateObject("LoadingSave");
    auto& group = overlay.AddComponent<engine::ui::UiCanvasGroup>();
    overlay.SetActive(false);
    overlays.screenLoadingSaveData = &overlay;

    // A load handed out in the frame it began was never seen: nothing lingers.
    overlays.ScreenLoadingSaveData(true);
    overlays.ScreenLoadingSaveData(false);
    EXPECT_FALSE(overlay.ActiveSelf());

    group.alpha = 0.3f;
    overlays.ScreenLoadingSaveData(true);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(group.alpha, 1);
    Frames(1);
    overlays.ScreenLoadingSaveData(false);
    EXPECT_FALSE(group.blocksPointer);
    Frames(2);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_GT(group.alpha, 0);
    EXPECT_LT(group.alpha, 1);
    // Shown again while it clears: opaque again, and it stays.
    overlays.ScreenLoadingSaveData(true);
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.blocksPointer);
    Frames(10);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_EQ(group.alpha, 1);
    overlays.ScreenLoadingSaveData(false);
    Frames(6);
    EXPECT_FALSE(overlay.ActiveSelf());
}

}  // namespace
