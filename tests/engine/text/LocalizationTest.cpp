// Localisation: lookups and their fallbacks, switching the language, tables read from content,
// smart-string formatting with sources, and finding keys that content uses but a language lacks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentFolder.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/TextTypes.h"

namespace {

using engine::text::FormatArgs;
using engine::text::Localization;
using engine::text::LocalizedString;
using engine::text::MissingString;

/// A data asset with localised fields at several depths, as game definitions have.
struct Line {
    LocalizedString text;
    static void Describe(engine::Schema<Line>& schema) { schema.Field("text", &Line::text); }
};
// Holds one reference directly and others inside a list of structs, so collecting strings has to
// descend through nested schemas to find them all.
class Profile : public engine::DataAsset {
public:
    static void Describe(engine::Schema<Profile>& schema) {
        schema.Field("name", &Profile::name).Field("lines", &Profile::lines);
    }
    LocalizedString name;
    std::vector<Line> lines;
};

// Registers the text types ahead of the asset whose fields use them, before any test runs. The
// name given here is the one the asset's JSON puts in "type".
[[maybe_unused]] const bool kRegistered = [] {
    engine::text::RegisterTextTypes();
    engine::TypeRegistry::Get().Register<Profile>("TextTestProfile");
    return true;
}();

// Localization is one instance shared by the whole process, so it is reset both before and after
// each test. The two tables overlap on purpose: "greeting" and "named" are in both, "only_id" and
// "only_en" in one each. No locale is selected here, which leaves "id", the default after a reset.
class Strings : public testing::Test {
protected:
    void SetUp() override {
        Localization& l = Localization::Get();
        l.Reset();
        l.SetTable("id", "UI",
                   {{"greeting", "Halo"}, {"only_id", "Hanya"}, {"named", "Halo, {player.name}"}});
        l.SetTable("en", "UI",
                   {{"greeting", "Hello"}, {"only_en", "Only"}, {"named", "Hello, {player.name}"}});
    }
    void TearDown() override { Localization::Get().Reset(); }
};

TEST_F(Strings, LookupFallsBackToTheOtherLocaleThenThePlainTextThenTheKey) {
    struct Case {
        const char* locale;
        const char* table;
        const char* key;
        const char* fallback;
        const char* expected;
    };
    // The cases walk down the chain one step at a time: the selected locale, the other locale, the
    // fallback, the key. An empty fallback counts as none, so "nowhere" without one reads as
    // "nowhere". The last case shows that a key is sought only in its own table: "greeting" exists
    // in UI but is not found through Elsewhere.
    const Case cases[] = {
        {"id", "UI", "greeting", "", "Halo"},
        {"en", "UI", "greeting", "", "Hello"},
        {"id", "UI", "only_en", "", "Only"},
        {"en", "UI", "only_id", "", "Hanya"},
        {"id", "UI", "nowhere", "Plain", "Plain"},
        {"id", "UI", "nowhere", "", "nowhere"},
        {"en", "Elsewhere", "greeting", "", "greeting"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Localization::Get().Select(c.locale));
        EXPECT_EQ(Localization::Get().Lookup(c.table, c.key, c.fallback), c.expected)
            << c.locale << " " << c.table << "/" << c.key;
        EXPECT_EQ((LocalizedString{c.table, c.key, c.fallback}.Text()), c.expected);
    }
    EXPECT_EQ(LocalizedString{}.Text(), "") << "an empty reference reads as its (empty) fallback";
}

TEST_F(Strings, SwitchingLocaleRaisesTheEventOnceAndRelabels) {
    Localization& l = Localization::Get();
    std::vector<std::string> changes;
    auto watching = l.LocaleChanged.Subscribe([&](const std::string& code) { changes.push_back(code); });
    std::string label;
    int shown = 0;
    // Binding calls the setter straight away, so `shown` is already 1 before any switch.
    auto binding = engine::text::BindText(LocalizedString{"UI", "greeting"}, [&](const std::string& text) {
        label = text;
        ++shown;
    });
    EXPECT_EQ(label, "Halo") << "bound text is shown at once";

    // Selecting the current locale again succeeds without raising anything, and an unknown one
    // returns false and leaves "en" selected. That gives one event, and `shown` is 2: one call
    // from binding and one from the single real change.
    EXPECT_TRUE(l.Select("en"));
    EXPECT_TRUE(l.Select("en"));
    EXPECT_FALSE(l.Select("fr"));
    EXPECT_EQ(l.Selected(), "en");
    EXPECT_EQ(changes, std::vector<std::string>{"en"});
    EXPECT_EQ(label, "Hello");
    EXPECT_EQ(shown, 2);

    // Only the binding ends here. The LocaleChanged subscription goes on, which is why "id" is
    // still recorded while the label keeps its old text.
    binding.Reset();
    l.Select("id");
    EXPECT_EQ(label, "Hello") << "an ended binding is not called";
    EXPECT_EQ(changes, (std::vector<std::string>{"en", "id"}));
}

TEST_F(Strings, SmartStringsFillPlaceholdersFromArgumentsAndSources) {
    // A source receives what follows the dot in "{player.name}", here "name". Returning nullopt
    // says it does not know the selector, and the placeholder is then treated as unresolved.
    auto player =
        Localization::Get().AddSource("player", [](std::string_view selector) -> std::optional<std::string> {
            if (selector == "name") return "Sari";
            return std::nullopt;
        });
    // The values passed to Of are reached by position, {0} to {2}, and Set adds one reached by
    // name.
    FormatArgs args = FormatArgs::Of("Budi", 3, 2.5);
    args.Set("place", "makam");
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Three rules meet here. Doubled braces give one literal brace, so "{{0}}" reads "{0}" and is
    // not filled. A well-formed placeholder without a value loses its braces and shows its own
    // name: an unknown name, index 7 with three arguments, or a selector the source declines. What
    // does not form a placeholder, such as "{ spaced }", "{}" or an unclosed "{0", is copied as
    // written.
    const Case cases[] = {
        {"{0} digs {1} graves in {2} hours", "Budi digs 3 graves in 2.5 hours"},
        {"to the {place}", "to the makam"},
        {"{player.name} and {0}", "Sari and Budi"},
        {"{{0}} is {0}", "{0} is Budi"},
        {"}} and {{", "} and {"},
        {"{missing} {7} {player.age}", "missing 7 player.age"},
        {"{ spaced } {0", "{ spaced } {0"},
        {"{}", "{}"},
        {"tanpa kurung", "tanpa kurung"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localization::Get().FormatText(c.pattern, args), c.expected) << c.pattern;
}

TEST_F(Strings, SourceAnswersUntilItsSubscriptionEndsOrItIsRemoved) {
    Localization& l = Localization::Get();
    int changed = 0;
    auto watching = l.TextChanged.Subscribe([&] { ++changed; });
    auto source = [](std::string_view) -> std::optional<std::string> { return "Sari"; };
    LocalizedString named{"UI", "named"};

    // A source can go in two ways: by resetting the subscription AddSource returned, or by
    // RemoveSource with its name. Either way the text falls back to the bare selector. TextChanged
    // is raised for add, reset, add and remove, which makes the 4 expected at the end.
    auto player = l.AddSource("player", source);
    EXPECT_EQ(named.Format({}), "Halo, Sari");
    player.Reset();
    EXPECT_EQ(named.Format({}), "Halo, player.name");

    auto again = l.AddSource("player", source);
    l.RemoveSource("player");
    EXPECT_FALSE(l.HasSource("player"));
    EXPECT_EQ(named.Format({}), "Halo, player.name");
    EXPECT_EQ(changed, 4) << "each source added or removed may change shown texts";
}

TEST_F(Strings, TablesLoadFromContentAndMistakesNameFileAndKey) {
    scenetest::ContentFolder content;
    // The path carries the meaning: the folder under strings/ is the locale and the file name is
    // the table. The two files therefore make one table, "UI", in two languages.
    content.Write("strings/id/UI.json", "// comments are allowed\n{\"close\": \"Tutup\"}");
    content.Write("strings/en/UI.json", "{\"close\": \"Close\"}");
    Localization& l = Localization::Get();
    // Resetting also takes back readiness, so the check after Load shows that loading is what
    // makes it ready. await_ready answers whether a co_await could go on without suspending.
    l.Reset();
    EXPECT_FALSE(l.WhenReady().await_ready());
    l.Load(content.Root() + "/strings");
    EXPECT_TRUE(l.WhenReady().await_ready());
    EXPECT_EQ(l.Selected(), "id");
    EXPECT_EQ(l.Lookup("UI", "close"), "Tutup");
    EXPECT_EQ(l.Tables(), std::vector<std::string>{"UI"});

    // Two independent mistakes, in different files, have to arrive in one ContentError, so loading
    // must go on past the first. Each message names the file and, for a bad value, the JSON
    // pointer to it.
    content.Write("strings/en/UI.json", "{\"close\": 3}");
    content.Write("strings/fr/UI.json", "{}");
    try {
        // FAIL returns from the test and throws nothing, so it is reached only if Load accepts the
        // bad files, and the catch below does not swallow it.
        l.Load(content.Root() + "/strings");
        FAIL() << "mistakes must be reported";
    } catch (const engine::ContentError& e) {
        ASSERT_EQ(e.Mistakes().size(), 2u);
        EXPECT_EQ(e.Mistakes()[0], "content/strings/en/UI.json: /close: expected text, found number");
        EXPECT_NE(e.Mistakes()[1].find("content/strings/fr/UI.json: \"fr\" is not an offered locale"),
                  std::string::npos);
    }
    EXPECT_EQ(l.Lookup("UI", "close"), "Tutup") << "a failed load keeps the tables it had";
}

TEST_F(Strings, TheOfferedLocalesAreTheContentsListInItsOrderOfFallback) {
    scenetest::ContentFolder content;
    // The order of this list matters twice: the first entry is the default locale, and a missing
    // text is sought through the others in this order. "jv" gives only its thousands separator, to
    // show that the decimal one is filled in by itself.
    content.Write("strings/locales.json", R"([
        {"code": "id", "name": "Bahasa Indonesia"},
        {"code": "en", "name": "English", "thousands": ",", "decimal": "."},
        {"code": "jv", "name": "Basa Jawa", "thousands": "'"}
    ])");
    content.Write("strings/id/UI.json", R"({"close": "Tutup", "only_id": "Hanya"})");
    content.Write("strings/en/UI.json",
                  R"({"close": "Close", "only_id": "Only", "only_en": "English only"})");
    // This table has just one key, so the others must fall back. "only_id" stops at "id" with
    // "Hanya" although "en" has it too, and "only_en" passes "id" and is found in "en". The latter
    // reads "English only", not the fixture's "Only", so the loaded tables have taken the place of
    // those from SetUp.
    content.Write("strings/jv/UI.json", R"({"close": "Tutupen"})");
    Localization& l = Localization::Get();
    l.Load(content.Root() + "/strings");
    ASSERT_EQ(l.Locales().size(), 3u);
    EXPECT_EQ(l.Selected(), "id") << "the first listed is the default";
    ASSERT_NE(l.FindLocale("jv"), nullptr);
    EXPECT_EQ(l.FindLocale("jv")->name, "Basa Jawa");
    EXPECT_EQ(l.FindLocale("jv")->thousands, '\'');
    EXPECT_EQ(l.FindLocale("jv")->decimal, ',') << "separators not given are the default ones";

    EXPECT_TRUE(l.Select("jv"));
    EXPECT_EQ(l.Lookup("UI", "close"), "Tutupen");
    EXPECT_EQ(l.Lookup("UI", "only_id"), "Hanya") << "a missing text falls back in the listed order";
    EXPECT_EQ(l.Lookup("UI", "only_en"), "English only");

    // Every entry is wrong in its own way: a separator of two characters, then an empty name
    // together with a repeated code, then an unknown field together with a code that cannot be a
    // folder name because of its slash.
    content.Write("strings/locales.json", R"([
        {"code": "id", "name": "Bahasa Indonesia", "thousands": ".."},
        {"code": "id", "name": ""},
        {"code": "en/x", "name": "English", "flag": 1}
    ])");
    try {
        l.Load(content.Root() + "/strings");
        FAIL() << "a malformed list must be reported";
    } catch (const engine::ContentError& e) {
        // The order is part of what is expected: entry by entry, and within an entry the code is
        // judged after the other fields. The number in each pointer is the entry's index in the
        // list, from 0.
        const std::vector<std::string> expected = {
            "content/strings/locales.json: /0/thousands: expected one character",
            "content/strings/locales.json: /1/name: expected the language's name in itself",
            "content/strings/locales.json: /1/code: \"id\" is listed twice",
            "content/strings/locales.json: /2/flag: unknown field (a locale has code, name, thousands, "
            "decimal)",
            "content/strings/locales.json: /2/code: expected the name of a folder in strings/",
        };
        // Only the list's own five mistakes are compared, whatever else the same load reports
        // after them.
        EXPECT_EQ(std::vector<std::string>(e.Mistakes().begin(), e.Mistakes().begin() + 5), expected);
    }
    EXPECT_NE(l.FindLocale("jv"), nullptr) << "a failed load keeps the locales it had";
    // A reset also drops the locales read from content and returns to the two built-in ones, so
    // "jv" does not leak into later tests.
    l.Reset();
    EXPECT_EQ(l.Locales().size(), 2u);
}

TEST_F(Strings, ContentFieldsListKeysMissingInEitherLanguage) {
    // The asset holds five references: "greeting", "only_id" twice, "melati" from another table,
    // and an empty one.
    const auto& asset = engine::Assets::Get().Add("text-test/keeper", engine::Json::parse(R"({
        "type": "TextTestProfile",
        "name": {"key": "greeting"},
        "lines": [{"text": {"key": "only_id"}}, {"text": {"table": "Item Description", "key": "melati",
                                                          "fallback": "Jasmine"}},
                  {"text": {"key": "only_id"}}, {"text": {}}]
    })"));
    const auto& profile = dynamic_cast<const Profile&>(asset);
    EXPECT_EQ(profile.name.table, "UI") << "the table defaults to UI";
    EXPECT_EQ(profile.lines[1].text.Text(), "Jasmine");

    std::vector<LocalizedString> used;
    // The walk is driven by the type's schema over an untyped pointer, so the pointer must be to
    // an object of exactly that type. The reference cast above throws if the asset were anything
    // else.
    engine::text::CollectStrings(asset.Type(), &profile, used);
    // Repeats are kept at this stage, so "only_id" counts twice: five references less the empty
    // one make 4.
    EXPECT_EQ(used.size(), 4u) << "empty references are not collected";
    // Repeats are merged here and the result is ordered by locale, table and key. "melati" is
    // missing in both languages although its fallback gives it a text to show: a fallback does not
    // count as a translation. "greeting" is absent because both languages have it.
    const std::vector<MissingString> expected = {
        {"en", "Item Description", "melati"},
        {"en", "UI", "only_id"},
        {"id", "Item Description", "melati"},
    };
    EXPECT_EQ(engine::text::FindMissingStrings(used), expected);
}

// Runs on the game's real string tables and outside the fixture, so it does its own reset at the
// end to leave the shared instance empty for other tests.
TEST(ShippedStrings, EveryTableHasTheSameKeysInBothLanguages) {
    Localization& l = Localization::Get();
    l.Load(engine::paths::ContentPath("strings"));
    // Without this check the loop below would pass with nothing compared if no table were found.
    EXPECT_FALSE(l.Tables().empty());
    for (const std::string& table : l.Tables()) EXPECT_EQ(l.Keys("id", table), l.Keys("en", table)) << table;
    l.Reset();
}

}  // namespace
