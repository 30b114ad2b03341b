// The pilot's command line: plays a script against the game with no display.

#include <CLI/CLI.hpp>
#include <map>

#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "pilot/Pilot.h"

// The exit status tells a caller what went wrong: 2 for a malformed --size, 1 for an unreadable
// script or an exception, otherwise what RunScript returns. Command-line errors leave with CLI11's
// own codes.
int main(int argc, char** argv) {
    CLI::App cli{"Plays the game headless from a script of commands (see docs/pilot.md)."};
    pilot::PilotOptions options;
    options.verbose = true;
    // The size stays text until parsing is over, so the default passes through the same ParseSize
    // as a typed value.
    std::string size = "1280x720", script;
    cli.add_option("--scene", options.scene, "first scene");
    cli.add_option("--seed", options.seed, "seed of the random source");
    // Both bounds are accepted: 10 and 1000 pass, 9 is refused.
    cli.add_option("--fps", options.fps, "frames per second of game time")->check(CLI::Range(10, 1000));
    cli.add_option("--size", size, "window size, WxH");
    cli.add_option("--device", options.device, "pc or mobile")->check(CLI::IsMember({"pc", "mobile"}));
    std::map<std::string, engine::render::RenderQuality> qualities{
        {"low", engine::render::RenderQuality::Low},
        {"medium", engine::render::RenderQuality::Medium},
        {"high", engine::render::RenderQuality::High},
        {"ultra", engine::render::RenderQuality::Ultra}};
    // The transformer swaps the name for its enum value before it is stored, so "High" and "high"
    // both give RenderQuality::High and an unknown name is a parse error.
    cli.add_option("--quality", options.quality,
                   "the most the drawing may cost: low, medium, high (default) or ultra")
        ->transform(CLI::CheckedTransformer(qualities, CLI::ignore_case));
    cli.add_flag("--dev", options.developer, "offer the developer tools (the developer panel, F10)");
    cli.add_option("--data-dir", options.dataDir, "data folder (default: a fresh temporary one)");
    cli.add_option("--services", options.servicesFile, "accounts file (default: the one in the data folder)");
    cli.add_option("--account", options.account,
                   "the account a sign-in signs in to (default: your login name)");
    cli.add_option("script", script, "script file, or - for standard input")->required();
    // The macro returns from main on a parse error and also after --help, so no pilot is built
    // then.
    CLI11_PARSE(cli, argc, argv);
    auto parsed = app::ParseSize(size);
    if (!parsed) {
        std::cerr << "pilot: --size expects WxH such as 1280x720\n";
        return 2;
    }
    options.size = *parsed;
    try {
        // Built inside the try so that an exception from the constructor is also reported as exit
        // status 1.
        pilot::Pilot pilot(options);
        if (script == "-") return pilot.RunScript(std::cin);
        std::ifstream file(script);
        if (!file) {
            std::cerr << "pilot: cannot read " << script << "\n";
            return 1;
        }
        return pilot.RunScript(file);
    } catch (const std::exception& e) {
        std::cerr << "pilot: " << e.what() << "\n";
        return 1;
    }
}
