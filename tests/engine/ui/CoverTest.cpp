// Whether the interface hides the whole screen: only an element that paints every pixel at full
// opacity does, so the engine may leave the scene under it undrawn.

#include <gtest/gtest.h>

#include <functional>

#include "UiScene.h"
#include "engine/ui/UiImage.h"

namespace {

// Anchored to stretch, an element's size is added to that of its parent, so [0, 0] fills the
// canvas exactly. The group changes nothing at its default and is there for the fading case to
// dim.
const char* kCover = R"([
    {"name": "Cover", "components": {"UiRect": {"anchor": "stretch", "size": [0, 0]}, "UiImage": {"color": "#1E120A"},
                                     "UiCanvasGroup": {}}}
])";

TEST(UiCover, OnlyAnOpaqueElementOverTheWholeScreenCoversIt) {
    struct Case {
        const char* name;
        std::function<void(uitest::UiScene&)> arrange;
        bool covers;
    };
    // The first case leaves the cover as it is; every other one breaks a single condition, so a
    // failure points at the rule that was lost.
    const Case cases[] = {
        {"an opaque full-screen image", [](uitest::UiScene&) {}, true},
        {"hidden", [](uitest::UiScene& s) { s.Object("Canvas/Cover").SetActive(false); }, false},
        {"its group fading",
         [](uitest::UiScene& s) { s.Get<engine::ui::UiCanvasGroup>("Canvas/Cover").alpha = 0.99f; }, false},
        {"a translucent colour",
         [](uitest::UiScene& s) { s.Get<engine::ui::UiImage>("Canvas/Cover").color.w = 0.5f; }, false},
        {"rounded corners", [](uitest::UiScene& s) { s.Get<engine::ui::UiImage>("Canvas/Cover").radius = 8; },
         false},
        {"short of an edge",
         [](uitest::UiScene& s) {
             // Two units narrower than the canvas is enough to leave a strip of the scene visible.
             s.Get<engine::ui::UiRect>("Canvas/Cover").size = {-2, 0};
         },
         false},
        {"partly filled",
         [](uitest::UiScene& s) {
             auto& image = s.Get<engine::ui::UiImage>("Canvas/Cover");
             image.fill = engine::ui::FillMethod::Horizontal;
             image.fillAmount = 0.5f;
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh scene, so no change carries over. The frame comes after the
        // change and before the question, so that the answer reflects the changed element.
        uitest::UiScene scene;
        scene.Load(uitest::Canvas(kCover));
        c.arrange(scene);
        scene.Frame();
        EXPECT_EQ(scene.ui.CoversScreen(), c.covers) << c.name;
    }
}

}  // namespace
