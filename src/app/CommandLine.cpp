/*
 * Turns the program's arguments into LaunchOptions. The flags and options write straight into the
 * embedded EngineOptions, so one that is not given keeps the default it has there. The window size
 * alone goes through a string first, which ParseSize checks once the parse has succeeded.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace app {

std::optional<engine::IVec2> ParseSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The trailing %c must find nothing: "1280x720" converts three items and passes, "1280x720p"
    // converts four and "1280x" two, and both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return {};
    // The bounds are inclusive, so 320x240 and 8192x8192 are both accepted.
    if (w < 320 || h < 240 || w > 8192 || h > 8192) return {};
    return engine::IVec2{w, h};
}

LaunchOptions ParseCommandLine(int argc, char** argv) {
    LaunchOptions launch;
    engine::EngineOptions& o = launch.engine;
    CLI::App cli{"Frangipani: keep a village cemetery in Java."};
    cli.set_version_flag("--version", std::string("frangipani ") + FRANGIPANI_VERSION);
    std::string size = "1280x720";
    cli.add_option("--device", o.device, "pc (keyboard and mouse) or mobile (touch controls)")
        ->check(CLI::IsMember({"pc", "mobile"}));
    cli.add_option("--size", size, "window size, WxH")->default_str("1280x720");
    cli.add_flag("--fullscreen", o.fullscreen, "fill the screen");
    cli.add_option("--data-dir", o.dataDir,
                   "where progress, preferences and the log are kept (default $XDG_DATA_HOME/frangipani)");
    cli.add_option("--services", o.servicesFile,
                   "the accounts file, shareable between running games (default services.sqlite in the data "
                   "folder)");
    cli.add_option("--account", o.account, "the account a sign-in signs in to (default: your login name)");
    cli.add_option("--seed", o.seed, "seed of the random source");
    cli.add_flag("--verbose", o.verbose, "show the log in the terminal");
    cli.add_flag("--dev", o.developer, "offer the developer tools (the developer panel, F10)");
    try {
        cli.parse(argc, argv);
        auto parsed = ParseSize(size);
        // ValidationError derives from ParseError, so a bad size ends in the catch below and is
        // reported like any other mistake.
        if (!parsed)
            throw CLI::ValidationError("--size", "expected WxH such as 1280x720, got \"" + size + "\"");
        o.size = *parsed;
    } catch (const CLI::ParseError& e) {
        // The engine options may be half filled here; main leaves on exitNow before it reads them.
        launch.exitNow = true;
        // --help and --version print and succeed; every mistake is one line and the usage status.
        if (e.get_exit_code() == 0) {
            launch.exitCode = cli.exit(e);
        } else {
            std::fprintf(stderr, "frangipani: %s (see --help)\n", e.what());
            launch.exitCode = 2;
        }
    }
    return launch;
}

}  // namespace app
