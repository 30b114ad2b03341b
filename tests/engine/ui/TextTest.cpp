// Laying text out: wrapping at spaces, cutting long words, UTF-8, colour tags and literal text.

#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>

#include "UiScene.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Font.h"
#include "engine/ui/Icons.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace {

using engine::ui::LayOutText;
using engine::ui::TextLayout;
using engine::ui::TextOptions;

// Lays text out with the real fonts and theme and turns the result back into strings, so that
// wrapping can be compared line by line. Lay makes a layout, optionally limited to the width of a
// sample text, and Lines reads the glyphs of each laid line back as UTF-8. The fixture's scene
// supplies the fonts and loads the theme that colour names are looked up in. The later tests use
// the same scene for labels and icons, and the last one needs no scene at all.
std::vector<std::string> Lines(const TextLayout& text) {
    std::vector<std::string> lines;
    for (const engine::ui::LaidLine& line : text.lines) {
        std::u32string codepoints;
        // A line is a range of `count` glyphs from `first` in the one glyph list shared by all
        // lines.
        for (size_t i = line.first; i < line.first + line.count; ++i) codepoints += text.glyphs[i].codepoint;
        while (!codepoints.empty() && codepoints.back() == U' ') codepoints.pop_back();
        std::string utf8;
        utf8::utf32to8(codepoints.begin(), codepoints.end(), std::back_inserter(utf8));
        lines.push_back(utf8);
    }
    return lines;
}

class TextTest : public testing::Test {
protected:
    // An empty `widthOf` leaves the width unlimited, so only newlines break the text.
    TextLayout Lay(const std::string& text, bool markup, const std::string& widthOf = "") {
        TextOptions options;
        options.pixelSize = 24;
        options.markup = markup;
        options.namedColor = [](std::string_view name, engine::Color& out) {
            return engine::ui::Theme::Current().ColorNamed(name, out);
        };
        // The sample is measured while no limit is set yet. The extra pixel keeps rounding from
        // wrapping a line exactly as wide as the sample.
        if (!widthOf.empty()) options.maxWidth = LayOutText(fonts(), widthOf, options).size.x + 1;
        return LayOutText(fonts(), text, options);
    }
    const engine::ui::Fonts& fonts() { return scene.ui.GetFonts(); }

    uitest::UiScene scene;
};

TEST_F(TextTest, WrapsCutsAndReadsMarkUp) {
    // An icon is a single codepoint in the laid text, so the expected line can be written as an
    // ordinary string.
    const std::string coin = [] {
        std::string s;
        utf8::append(static_cast<char32_t>(engine::ui::IconCodepoint("coin")), std::back_inserter(s));
        return s;
    }();
    struct Case {
        const char* name;
        std::string text;
        bool markup;
        std::string widthOf;  ///< The lines are as wide as this text.
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"wraps at spaces", "satu dua tiga", true, "satu dua", {"satu dua", "tiga"}},
        {"cuts a word longer than the line", "mmmmmm", true, "mmm", {"mmm", "mmm"}},
        {"breaks at newlines", "pagi\nsore", true, "", {"pagi", "sore"}},
        {"keeps UTF-8 characters whole", "Ñyai été", true, "Ñyai", {"Ñyai", "été"}},
        {"colour tags take no room",
         "<color=#C4623C>merah</color> putih",
         true,
         "merah putih",
         {"merah putih"}},
        {"named colours", "<color=green>+10%</color>", true, "", {"+10%"}},
        {"tags it does not know are text", "<b>tebal</b>", true, "", {"<b>tebal</b>"}},
        {"literal text shows mark-up as typed",
         "<color=red>Budi</color>",
         false,
         "",
         {"<color=red>Budi</color>"}},
        {"inline icons", "<icon=coin> 500", true, "", {coin + " 500"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(Lay(c.text, c.markup, c.widthOf)), c.lines) << c.name;
}

TEST_F(TextTest, ColourTagsColourOnlyWhatTheyEnclose) {
    TextLayout text = Lay("<color=#C4623C>merah</color> putih", true);
    engine::Color terracotta;
    ASSERT_TRUE(engine::ParseHexColor("#C4623C", terracotta));
    for (const engine::ui::LaidGlyph& g : text.glyphs) {
        // `source` counts from the start of the raw text, tags included. The opening tag takes 15
        // characters, so "merah" is 15 to 19 and everything from 20 on is outside.
        bool inside = g.source < 20;
        EXPECT_EQ(g.colored, inside) << static_cast<char>(g.codepoint);
        if (inside) {
            EXPECT_EQ(g.color, terracotta);
        }
    }
    TextLayout named = Lay("<color=green>ya</color>", true);
    engine::Color green;
    ASSERT_TRUE(engine::ui::Theme::Current().ColorNamed("green", green));
    EXPECT_EQ(named.glyphs.front().color, green);
}

TEST_F(TextTest, ALocalizedLabelFollowsTheSelectedLanguage) {
    engine::text::Localization& strings = engine::text::Localization::Get();
    strings.SetTable("id", "UI", {{"close", "Tutup"}});
    strings.SetTable("en", "UI", {{"close", "Close"}});
    // Selected before the scene loads, so the label has its text from the start.
    strings.Select("id");
    scene.Load(uitest::Canvas(
        R"([{"name": "Label", "components": {"UiRect": {}, "UiLabel": {"localized": {"key": "close"}}}}])"));
    const auto& label = scene.Get<engine::ui::UiLabel>("Canvas/Label");
    EXPECT_EQ(label.text, "Tutup");
    // The text changes at once, with no frame in between.
    strings.Select("en");
    EXPECT_EQ(label.text, "Close");
    // The string tables are shared by the whole process and would otherwise still be there for
    // later tests.
    strings.Reset();
}

TEST_F(TextTest, AnIconClearedToNoNameShowsNothingAndOnlyAnUnknownNameIsAFault) {
    scene.Load(
        uitest::Canvas(R"([{"name": "Icon", "components": {"UiRect": {}, "UiIcon": {"icon": "coin"}}}])"));
    auto& icon = scene.Get<engine::ui::UiIcon>("Canvas/Icon");
    icon.SetIcon("");
    // The count is global, so zero also relies on earlier tests having left no faults behind. That
    // is why this test clears its own at the end.
    EXPECT_EQ(engine::log::FaultCount(), 0);
    icon.SetIcon("no-such-icon");
    EXPECT_EQ(engine::log::FaultCount(), 1);
    engine::log::ResetFaultCount();
}

TEST(TextCount, CountsAndCutsByCodepointNotByte) {
    EXPECT_EQ(engine::ui::CountCodepoints("Ñyai été"), 8);
    EXPECT_EQ(engine::ui::FirstCodepoints("été", 2), "ét");
    // The first é takes two bytes in UTF-8, so the character at index 1 starts at byte 2.
    EXPECT_EQ(engine::ui::ByteOffsetOf("été", 1), 2u);
}

}  // namespace
