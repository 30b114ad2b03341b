/*
 * Does whole-file work on POSIX descriptors and streams, and hands failures back as text. A write
 * goes to a temporary file that is synced, closed and renamed over the target, in that order, so
 * the new name never points at bytes still unwritten. Reading and setting aside are independent of
 * that path.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine::files {
namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    /// Closes now, so that a failing close is seen.
    bool Close() {
        // Giving up the number first keeps the destructor from closing it again, when it might
        // already belong to another file.
        int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only part: 4 of 10 bytes leaves 6 for the next turn.
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::string WriteAtomically(const fs::path& file, std::string_view bytes) {
    fs::path temporary = file;
    temporary += fmt::format(".tmp-{}", ::getpid());
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.Get() < 0) return std::strerror(errno);
    bool ok = WriteAll(out.Get(), bytes) && ::fsync(out.Get()) == 0;
    // Saved now because closing may overwrite errno.
    int writeError = errno;
    if (!out.Close() && ok) {
        ok = false;
        writeError = errno;
    }
    if (ok && ::rename(temporary.c_str(), file.c_str()) == 0) {
        // The rename itself lasts once the folder is synced; a failure here loses nothing already there.
        Descriptor folder(
            ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
        if (folder.Get() >= 0) ::fsync(folder.Get());
        return {};
    }
    if (ok) writeError = errno;
    ::unlink(temporary.c_str());
    return std::strerror(writeError);
}

std::optional<std::string> ReadAll(const fs::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file sets failbit on `text`, not on `stream`, so it returns an empty string rather
    // than nothing.
    if (stream.bad()) {
        error = "the file could not be read to its end";
        return std::nullopt;
    }
    return std::move(text).str();
}

fs::path SetAside(const fs::path& file, std::string& error) {
    std::error_code failure;
    fs::path aside;
    int n = 0;
    do {
        // Restarts from `file` each turn so that suffixes don't pile up; with .damaged-1 and
        // .damaged-2 taken, the result ends in .damaged-3.
        aside = file;
        aside += fmt::format(".damaged-{}", ++n);
    } while (fs::exists(aside, failure) && !failure);
    if (!failure) fs::rename(file, aside, failure);
    if (failure) {
        error = failure.message();
        return {};
    }
    return aside;
}

}  // namespace engine::files
