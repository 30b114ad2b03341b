#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"

namespace app {

/// What the game's command line asks for.
struct LaunchOptions {
    engine::EngineOptions engine;
    bool exitNow = false;  ///< --help or --version was answered.
    int exitCode = 0;
};

/// Parses the game's options; prints help or the version (exit code 0), or one clear error line
/// (exit code 2), and then sets exitNow.
LaunchOptions ParseCommandLine(int argc, char** argv);

/// Parses "WxH"; nothing when the text is not two positive whole numbers.
std::optional<engine::IVec2> ParseSize(const std::string& text);

}  // namespace app
