// Placing elements: anchors, pivots and offsets, rows, columns and grids with fitting (up to a widest)
// and growing, and the canvas scaling with the window so that the layout fits from 960 × 540 to 21:9.

#include <gtest/gtest.h>

#include "UiScene.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiLabel.h"

namespace {

using engine::Vec2;
using engine::ui::Rect;
using engine::ui::UiRect;

// One canvas shared by two tests, with sizes in canvas units. "Off" and "Free" sit in the row to
// show what a layout skips: an inactive child takes neither width nor spacing, and one that
// ignores the layout is placed by its own anchors. The column and the grid have height 0 because
// fitting supplies it.
const char* kElements = R"([
    {"name": "Corner", "components": {"UiRect": {"anchor": "topLeft", "offset": [20, -20], "size": [200, 100]}}},
    {"name": "Inset", "components": {"UiRect": {"anchor": "stretch", "size": [-40, -40]}}},
    {"name": "Low", "components": {"UiRect": {"anchor": "bottomRight", "offset": [-10, 10], "size": [100, 50]}}},
    {"name": "Band", "components": {"UiRect": {"anchorMin": [0.25, 0], "anchorMax": [0.75, 0], "pivot": [0.5, 0],
                                               "size": [0, 80]}}},
    {"name": "Row", "components": {
        "UiRect": {"anchor": "bottomLeft", "size": [600, 100]},
        "UiLayout": {"direction": "row", "spacing": [10, 0], "padding": [5, 5], "crossAlign": "center"}},
     "children": [
        {"name": "A", "components": {"UiRect": {"size": [100, 50]}}},
        {"name": "B", "components": {"UiRect": {"size": [100, 90], "grow": 1}}},
        {"name": "C", "components": {"UiRect": {"size": [100, 50], "grow": 3}}},
        {"name": "Off", "active": false, "components": {"UiRect": {"size": [100, 50]}}},
        {"name": "Free", "components": {"UiRect": {"anchor": "topRight", "size": [10, 10], "ignoreLayout": true}}}]},
    {"name": "Column", "components": {
        "UiRect": {"anchor": "left", "size": [300, 0], "fit": "height"},
        "UiLayout": {"direction": "column", "spacing": [0, 8], "padding": [10, 12], "crossAlign": "stretch"}},
     "children": [
        {"name": "Top", "components": {"UiRect": {"size": [0, 40]}}},
        {"name": "Bottom", "components": {"UiRect": {"size": [0, 60]}}}]},
    {"name": "Grid", "components": {
        "UiRect": {"anchor": "top", "size": [340, 0], "fit": "height"},
        "UiLayout": {"direction": "grid", "cellSize": [100, 100], "spacing": [20, 20]}},
     "children": [
        {"name": "G0", "components": {"UiRect": {}}}, {"name": "G1", "components": {"UiRect": {}}},
        {"name": "G2", "components": {"UiRect": {}}}, {"name": "G3", "components": {"UiRect": {}}}]}
])";

// Compares the lower-left corner and the size with a tolerance of 0.01, as scaled layouts give
// fractions. `what` names the element in the failure message.
void ExpectRect(const Rect& actual, Vec2 min, Vec2 size, const std::string& what) {
    EXPECT_NEAR(actual.min.x, min.x, 0.01f) << what;
    EXPECT_NEAR(actual.min.y, min.y, 0.01f) << what;
    EXPECT_NEAR(actual.Size().x, size.x, 0.01f) << what;
    EXPECT_NEAR(actual.Size().y, size.y, 0.01f) << what;
}

TEST(UiLayout, PlacesByAnchorsAndByRowsColumnsAndGrids) {
    struct Case {
        const char* path;
        Vec2 min, size;  // canvas units, Y up, in a 1920 × 1080 canvas
    };
    // Y runs up, so Corner's lower edge is 1080 - 20 - 100 = 960. Band spans its anchors, 480 to
    // 1440, and its width of 0 adds nothing. The row has 600 - 10 padding - 20 spacing - 300 for
    // its children = 270 to spare: B takes 67.5 and C 202.5, so C starts at 115 + 167.5 + 10 =
    // 292.5. The column is 12 + 40 + 8 + 60 + 12 = 132 high and centred on 540, which puts its
    // foot at 474. The grid needs 3 × 100 + 2 × 20 = 340 across and two rows, 220, down.
    const Case cases[] = {
        {"Canvas/Corner", {20, 960}, {200, 100}},
        {"Canvas/Inset", {20, 20}, {1880, 1040}},
        {"Canvas/Low", {1810, 10}, {100, 50}},
        {"Canvas/Band", {480, 0}, {960, 80}},
        // The row shares its 270 spare units 1 : 3 and centres its children across.
        {"Canvas/Row/A", {5, 25}, {100, 50}},
        {"Canvas/Row/B", {115, 5}, {167.5f, 90}},
        {"Canvas/Row/C", {292.5f, 25}, {302.5f, 50}},
        {"Canvas/Row/Free", {590, 90}, {10, 10}},
        // The column fits its children's height and stretches them across.
        {"Canvas/Column", {0, 474}, {300, 132}},
        {"Canvas/Column/Top", {10, 554}, {280, 40}},
        {"Canvas/Column/Bottom", {10, 486}, {280, 60}},
        // Three cells fit the grid's width; the fourth starts the second row.
        {"Canvas/Grid", {790, 860}, {340, 220}},
        {"Canvas/Grid/G2", {1030, 980}, {100, 100}},
        {"Canvas/Grid/G3", {790, 860}, {100, 100}},
    };
    uitest::UiScene scene;
    scene.Load(uitest::Canvas(kElements));
    // Area is in canvas units, whereas ScreenArea, used by the next tests, is in window pixels.
    for (const Case& c : cases) ExpectRect(scene.Get<UiRect>(c.path).Area(), c.min, c.size, c.path);
    EXPECT_FALSE(scene.Get<UiRect>("Canvas/Row/Off").Shown());
}

TEST(UiLayout, CanvasScalesSoTheReferenceSizeFitsEveryWindow) {
    struct Case {
        engine::IVec2 window;
        const char* path;
        Vec2 min, size;  // pixels
    };
    // The scale is the smaller of window width / 1920 and window height / 1080. 2560 × 1440 gives
    // 4/3 both ways. 1024 × 768 gives 0.533 across and 0.711 down, so the width decides.
    const float third = 4.0f / 3.0f, narrow = 1024.0f / 1920.0f;
    // At 960 × 540 everything halves: Low's 1810 becomes 905. At 1024 × 768 Corner still hangs
    // from the top edge, its foot 20 + 100 = 120 scaled units below 768. At 2560 × 1080 the height
    // keeps the scale at 1, so the canvas is 2560 units wide: Low starts at 2560 - 110 = 2450, and
    // the grid is centred at (2560 - 340) / 2 = 1110.
    const Case cases[] = {
        {{960, 540}, "Canvas/Corner", {10, 480}, {100, 50}},
        {{960, 540}, "Canvas/Low", {905, 5}, {50, 25}},
        {{2560, 1440}, "Canvas/Corner", {20 * third, 960 * third}, {200 * third, 100 * third}},
        {{2560, 1440}, "Canvas/Low", {2560 - 110 * third, 10 * third}, {100 * third, 50 * third}},
        // 4:3 is narrower than the reference: the canvas grows taller and keeps its corners.
        {{1024, 768}, "Canvas/Corner", {20 * narrow, 768 - 120 * narrow}, {200 * narrow, 100 * narrow}},
        {{1024, 768}, "Canvas/Low", {1024 - 110 * narrow, 10 * narrow}, {100 * narrow, 50 * narrow}},
        // 21:9 is wider: the canvas grows wider and centred elements stay centred.
        {{2560, 1080}, "Canvas/Low", {2450, 10}, {100, 50}},
        {{2560, 1080}, "Canvas/Grid", {1110, 860}, {340, 220}},
    };
    uitest::UiScene scene;
    scene.Load(uitest::Canvas(kElements));
    for (const Case& c : cases) {
        // The same scene goes through every window size in turn, so each case also checks that
        // nothing is left over from the size before.
        scene.Resize(c.window);
        ExpectRect(
            scene.Get<UiRect>(c.path).ScreenArea(), c.min, c.size,
            std::string(c.path) + " at " + std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
    }
}

TEST(UiLayout, FittingFollowsWrappedTextAndScaleAboutThePivot) {
    uitest::UiScene scene;
    scene.Load(uitest::Canvas(R"([
        {"name": "Note", "components": {
            "UiRect": {"anchor": "topLeft", "size": [300, 0], "fit": "height"},
            "UiLabel": {"text": "Kuburan desa ini dijaga oleh seorang juru kunci yang ramah.", "style": "body"}}},
        {"name": "Word", "components": {
            "UiRect": {"anchor": "bottomLeft", "size": [0, 50], "fit": "width", "maxWidth": 400},
            "UiLabel": {"text": "Makam", "wrap": false}}},
        {"name": "Toast", "components": {
            "UiRect": {"anchor": "topRight", "size": [0, 0], "fit": "both"},
            "UiLayout": {"direction": "row", "padding": [10, 10]}},
         "children": [{"name": "Text", "components": {
            "UiRect": {"size": [0, 0], "fit": "both", "maxWidth": 300},
            "UiLabel": {"text": "Kuburan desa ini dijaga oleh seorang juru kunci yang ramah.", "style": "body"}}}]},
        {"name": "Grown", "scale": [2, 2, 1], "components": {"UiRect": {"size": [100, 100]}},
         "children": [{"name": "Dot", "components": {"UiRect": {"anchor": "topRight", "size": [10, 10]}}}]}
    ])"));
    // The same text is laid out directly at Note's width of 300 to get the height to expect, so
    // the test needs no numbers that depend on the font.
    const engine::ui::TextLayout& laid =
        scene.Get<engine::ui::UiLabel>("Canvas/Note")
            .LayOut(scene.ui.GetFonts(), engine::ui::Theme::Current(), 28, 300);
    // With a single line, the height checks below would say nothing about wrapping.
    EXPECT_GE(laid.lines.size(), 2u);
    EXPECT_NEAR(scene.Get<UiRect>("Canvas/Note").Area().Size().y, laid.size.y, 0.01f);
    // A loose range, since the exact width depends on the font. It lies well below the maxWidth of
    // 400, so the element follows its word and not its limit.
    float word = scene.Get<UiRect>("Canvas/Word").Area().Size().x;
    EXPECT_GT(word, 60);
    EXPECT_LT(word, 120);
    // Held to its widest, the text wraps there and the row around it takes the wrapped lines.
    Vec2 text = scene.Get<UiRect>("Canvas/Toast/Text").Area().Size();
    EXPECT_LE(text.x, 300);
    EXPECT_GT(text.x, 200);
    // The toast's text is the same as Note's and wraps at the same 300, so the heights must agree.
    EXPECT_NEAR(text.y, laid.size.y, 0.01f);
    // The padding of 10 on each side adds 20 both ways. The toast hangs from the top right corner,
    // so it grows left and down, and its lower-left corner depends on the text's size.
    ExpectRect(scene.Get<UiRect>("Canvas/Toast").Area(), {1920 - text.x - 20, 1080 - text.y - 20},
               text + Vec2{20, 20}, "Toast");
    // Scaled twice about its centre: 200 × 200 on screen, the child in its scaled corner.
    ExpectRect(scene.Get<UiRect>("Canvas/Grown").ScreenArea(), {860, 440}, {200, 200}, "Grown");
    // Unscaled, Grown covers 910 to 1010 across and Dot its last ten units, 1000 to 1010. Doubling
    // the distances from the centre at 960 takes Dot to 1040 to 1060; upwards, 580 to 590 about
    // 540 becomes 620 to 640.
    ExpectRect(scene.Get<UiRect>("Canvas/Grown/Dot").ScreenArea(), {1040, 620}, {20, 20}, "Dot");
}

}  // namespace
