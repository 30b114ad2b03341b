/*
 * Checks that preferences come back from disk, that an unreadable file is moved aside, and that a
 * failed save leaves the old file alone. Each test works in its own temporary folder, made by the
 * fixture and removed after it. The tests build a second Preferences on the same path to see what
 * really reached the disk, and count folder entries to catch leftover temporary files.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {
namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a missing file fails a comparison with
// expected text.
std::string Read(const fs::path& file) {
    std::ifstream stream(file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void Write(const fs::path& file, const std::string& text) {
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the next step reads it.
    std::ofstream(file) << text;
}

class PreferencesTest : public testing::Test {
protected:
    PreferencesTest() {
        // The test name and process id keep tests that run at the same time out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.json";
    }
    ~PreferencesTest() override {
        // A test that stops early may leave the folder unwritable, which would block the removal.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    fs::path folder;
    fs::path file;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.Has("volume"));
        EXPECT_EQ(prefs.GetFloat("volume", 0.8f), 0.8f);
        prefs.SetInt("slot", 3);
        prefs.SetFloat("volume", 0.25f);
        // A float with a whole value must still read back as a float, just as the integer "slot"
        // does below.
        prefs.SetFloat("sensitivity", 2.0f);
        prefs.SetString("language", "id");
        prefs.SetString("gone", "soon");
        prefs.Delete("gone");
        EXPECT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("slot"), 3);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.25f);
    EXPECT_EQ(prefs.GetFloat("sensitivity"), 2.0f);
    EXPECT_EQ(prefs.GetFloat("slot"), 3.0f);
    EXPECT_EQ(prefs.GetString("language"), "id");
    EXPECT_FALSE(prefs.Has("gone"));
    // Another type reads as the default.
    EXPECT_EQ(prefs.GetInt("language", -1), -1);
    EXPECT_EQ(prefs.GetString("slot", "none"), "none");

    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(Preferences(file).Has("slot"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "a temporary file is left";
}

TEST_F(PreferencesTest, DamagedFileIsSetAsideAndDefaultsUsed) {
    // Takes the first number, so the three damaged files below must land in damaged-2, -3 and -4.
    Write(folder / "prefs.json.damaged-1", "an earlier one");
    for (const char* damaged : {"{\"volume\": 0.5,", "[1, 2]", R"({"volume": [0.5]})"}) {
        SCOPED_TRACE(damaged);
        Write(file, damaged);
        Preferences prefs(file);
        EXPECT_FALSE(prefs.Has("volume"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Read(folder / "prefs.json.damaged-1"), "an earlier one");
        // Leaves a good file behind; the next pass overwrites it with damaged text, and the last
        // one is read at the end.
        prefs.SetFloat("volume", 1);
        EXPECT_TRUE(prefs.Save());
    }
    EXPECT_EQ(Read(folder / "prefs.json.damaged-2"), "{\"volume\": 0.5,");
    EXPECT_EQ(Read(folder / "prefs.json.damaged-3"), "[1, 2]");
    EXPECT_EQ(Read(folder / "prefs.json.damaged-4"), R"({"volume": [0.5]})");
    EXPECT_EQ(Preferences(file).GetFloat("volume"), 1.0f);
}

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFile) {
    {
        Preferences prefs(file);
        prefs.SetString("language", "en");
        ASSERT_TRUE(prefs.Save());
    }
    const std::string before = Read(file);
    Preferences prefs(file);
    // 4096 characters cannot fit under the 1024-byte limit set further down.
    prefs.SetString("language", std::string(4096, 'x'));

    // An unwritable folder; privileged users write anyway, so probe first.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    bool folderRefuses = !std::ofstream(folder / "probe");
    if (folderRefuses) {
        EXPECT_FALSE(prefs.Save());
        EXPECT_EQ(Read(file), before);
    }
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove(folder / "probe");

    // A full disk, made by a file size limit that holds for every user.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Just the soft limit is lowered; with the hard limit untouched, the process may raise it
    // again without privileges.
    rlimit small = old;
    small.rlim_cur = 1024;
    // Going over the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write fails with an error that Save() can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    bool saved = prefs.Save();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);

    // Checked after the limit is lifted, so that test output written to a file is not cut short by
    // it.
    EXPECT_FALSE(saved);
    EXPECT_EQ(Read(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "a temporary file is left";
}

}  // namespace
}  // namespace engine
