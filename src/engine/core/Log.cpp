/*
 * Sends lines through one spdlog logger, built on first use with the terminal as its only sink.
 * Opening a file swaps in a logger with both sinks, and closing swaps back. The terminal sink is
 * shared by all of these loggers, so its level and pattern outlive each swap. Faults are counted
 * on the way through, whatever the sinks let pass.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine::log {
namespace {

constexpr size_t kFileBytes = 1024 * 1024;
// Counts rotated files besides the current one, so the log takes up to three files of about 1 MiB
// each.
constexpr size_t kFileCount = 2;

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> terminal;
    int faults = 0;
    std::string lastFault;
};

State& Get() {
    static State state = [] {
        State s;
        s.terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.terminal->set_level(spdlog::level::err);
        s.logger = std::make_shared<spdlog::logger>("frangipani", s.terminal);
        s.logger->set_level(spdlog::level::debug);
        s.logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
        return s;
    }();
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
        case Level::Fault:
            return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

void Open(const std::string& file, bool verbose) {
    State& s = Get();
    s.terminal->set_level(verbose ? spdlog::level::debug : spdlog::level::err);
    std::vector<spdlog::sink_ptr> sinks{s.terminal};
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kFileBytes, kFileCount));
    } catch (const spdlog::spdlog_ex& e) {
        // Goes straight to the terminal sink, and the new logger then runs with that sink alone: a
        // log file that can't be opened doesn't stop the game.
        s.terminal->log(spdlog::details::log_msg("frangipani", spdlog::level::err,
                                                 fmt::format("cannot open log file {}: {}", file, e.what())));
    }
    s.logger = std::make_shared<spdlog::logger>("frangipani", sinks.begin(), sinks.end());
    s.logger->set_level(spdlog::level::debug);
    s.logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    // Warnings and worse reach the file at once; lower lines may wait in the buffer.
    s.logger->flush_on(spdlog::level::warn);
}

void Close() {
    State& s = Get();
    s.logger = std::make_shared<spdlog::logger>("frangipani", s.terminal);
    // No pattern is set here because spdlog keeps it in the sinks, and the terminal sink still has
    // its own.
    s.logger->set_level(spdlog::level::debug);
}

void Write(Level level, std::string_view text) {
    State& s = Get();
    if (level == Level::Fault) {
        ++s.faults;
        s.lastFault = std::string(text);
    }
    // Passed as an argument, not as the format, so braces in `text` are printed as they are.
    s.logger->log(ToSpd(level), "{}", text);
}

int FaultCount() {
    return Get().faults;
}
void ResetFaultCount() {
    Get().faults = 0;
    Get().lastFault.clear();
}
std::string LastFault() {
    return Get().lastFault;
}

}  // namespace engine::log
