#pragma once
// The engine's log. Lines go to a bounded file in the data folder; the terminal shows only errors
// and faults unless verbose output was asked for. A fault is an error that the game survived but a
// test must not: a failed reference, an exception caught by the frame loop, a content mistake.

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error, Fault };

/// Starts writing to `file` (bounded, rotated) besides the terminal; `verbose` shows info lines there too.
void Open(const std::string& file, bool verbose);
/// Stops writing to the file; later lines go to the terminal only.
void Close();
void Write(Level level, std::string_view text);

/// Faults written since the counter was last reset.
int FaultCount();
void ResetFaultCount();
/// The text of the most recent fault, for test messages.
std::string LastFault();

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
