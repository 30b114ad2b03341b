// The game's options: what they set, and one clear refusal with the usage status for a mistake.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

app::LaunchOptions Parse(std::vector<std::string> words) {
    // The program name takes the first place, as in a real argument list. It goes in before the
    // pointers are gathered, because inserting moves the strings and would leave earlier pointers
    // dangling.
    words.insert(words.begin(), "frangipani");
    std::vector<char*> argv;
    // The pointers lead into words, which is held by value and outlives the parse.
    for (std::string& word : words) argv.push_back(word.data());
    return app::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, OptionsSetTheEngine) {
    app::LaunchOptions launch =
        Parse({"--device", "mobile", "--size", "800x600", "--fullscreen", "--data-dir", "saves", "--seed",
               "42", "--verbose", "--services", "shared/accounts.sqlite", "--account", "sari"});
    EXPECT_FALSE(launch.exitNow);
    const engine::EngineOptions& o = launch.engine;
    EXPECT_EQ(o.device, "mobile");
    EXPECT_EQ(o.size, (engine::IVec2{800, 600}));
    EXPECT_TRUE(o.fullscreen && o.verbose);
    EXPECT_EQ(o.dataDir, "saves");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.servicesFile, "shared/accounts.sqlite");
    EXPECT_EQ(o.account, "sari");

    // With no options the size falls back to 1280 by 720.
    EXPECT_EQ(Parse({}).engine.size, (engine::IVec2{1280, 720}));
}

TEST(CommandLine, MistakesExitWithTheUsageStatus) {
    // One row for each kind of mistake: an unknown option, a malformed size, a well-formed size
    // that is still refused, an unknown device and a seed that isn't a number.
    for (std::vector<std::string> words : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                                {"--size", "12x"},
                                                                                {"--size", "100x100"},
                                                                                {"--device", "tablet"},
                                                                                {"--seed", "abc"}}) {
        // Names the failing row by its last word, such as 12x.
        SCOPED_TRACE(words.back());
        app::LaunchOptions launch = Parse(words);
        EXPECT_TRUE(launch.exitNow);
        EXPECT_EQ(launch.exitCode, 2);
    }
    // Asking for the version also ends the launch, but as a success with status 0.
    app::LaunchOptions version = Parse({"--version"});
    EXPECT_TRUE(version.exitNow);
    EXPECT_EQ(version.exitCode, 0);
}

}  // namespace
