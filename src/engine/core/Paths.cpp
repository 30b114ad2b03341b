/*
 * Resolves the data and content folders, with a folder set by the caller going before the
 * environment and the defaults. The data folder is worked out and created again on each call. A
 * content folder found by searching is remembered until the content folder is next set, so later
 * changes to the environment have no effect on it.
 */
#include "engine/core/Paths.h"

#include <fmt/core.h>
#include <fmt/std.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace engine::paths {
namespace fs = std::filesystem;

namespace {

struct State {
    fs::path dataOverride;
    fs::path contentOverride;
    std::optional<fs::path> contentFound;
};

State& Get() {
    static State state;
    return state;
}

// An unset variable and an empty one both give an empty path, so callers need only one test.
fs::path Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    // With an error code, a missing or unreadable path counts as no folder instead of throwing.
    return fs::is_directory(path, error);
}

fs::path DefaultDataFolder() {
    // Relative values of XDG_DATA_HOME are to be ignored.
    fs::path xdg = Environment("XDG_DATA_HOME");
    // An empty path isn't absolute either, so an unset variable also falls through to HOME.
    if (xdg.is_absolute()) return xdg / "frangipani";
    fs::path home = Environment("HOME");
    if (home.empty()) throw EngineError("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
    return home / ".local" / "share" / "frangipani";
}

fs::path ExecutableFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : exe.parent_path();
}

fs::path FindContent(std::vector<fs::path>& looked) {
    // A set variable is final: a wrong value throws rather than falling through to some other
    // content folder.
    if (fs::path env = Environment("FRANGIPANI_CONTENT"); !env.empty()) {
        if (IsFolder(env)) return env;
        throw EngineError(fmt::format("FRANGIPANI_CONTENT is {} but there is no folder there", env));
    }
    // For an executable in /opt/game/bin this tries /opt/game/bin/content, /opt/game/content,
    // /opt/content and /content. If the executable's folder can't be read, the loop is skipped.
    for (fs::path folder = ExecutableFolder(); !folder.empty(); folder = folder.parent_path()) {
        looked.push_back(folder / "content");
        if (IsFolder(looked.back())) return looked.back();
        // The parent of the root is the root itself, so the loop would not end without this.
        if (folder == folder.root_path()) break;
    }
#ifdef FRANGIPANI_SOURCE_CONTENT
    looked.emplace_back(FRANGIPANI_SOURCE_CONTENT);
    if (IsFolder(looked.back())) return looked.back();
#endif
    return {};
}

}  // namespace

void SetDataFolder(fs::path folder) {
    Get().dataOverride = std::move(folder);
}

fs::path DataFolder() {
    fs::path folder = Get().dataOverride.empty() ? DefaultDataFolder() : Get().dataOverride;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw EngineError(fmt::format("cannot create the data folder {}: {}", folder, error.message()));
    return folder;
}

void SetContentFolder(fs::path folder) {
    Get().contentOverride = std::move(folder);
    // Forgets the earlier find, so that clearing the override searches afresh.
    Get().contentFound.reset();
}

fs::path ContentFolder() {
    State& s = Get();
    if (!s.contentOverride.empty()) {
        // Checked on each call, unlike a folder found by searching, which is returned without
        // another look.
        if (!IsFolder(s.contentOverride))
            throw EngineError(fmt::format("the content folder {} does not exist", s.contentOverride));
        return s.contentOverride;
    }
    if (s.contentFound) return *s.contentFound;
    std::vector<fs::path> looked;
    fs::path found = FindContent(looked);
    if (found.empty()) {
        std::string places;
        for (const fs::path& place : looked) places += fmt::format("\n  {}", place);
        throw EngineError("cannot find the content folder; set FRANGIPANI_CONTENT to it. Looked at:" +
                          places);
    }
    s.contentFound = found;
    return found;
}

fs::path ContentPath(std::string_view relative) {
    return ContentFolder() / relative;
}

}  // namespace engine::paths
