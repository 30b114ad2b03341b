// Starts the game: ./play [options]; ./play --help lists them.

#include <cstdio>
#include <exception>

#include "app/CommandLine.h"
#include "app/Types.h"
#include "engine/Engine.h"

int main(int argc, char** argv) {
    app::LaunchOptions launch = app::ParseCommandLine(argc, argv);
    // Help, the version and mistakes end here, before a window opens.
    if (launch.exitNow) return launch.exitCode;
    try {
        // Must precede the Engine, whose constructor loads assets and the first scene.
        app::RegisterAllTypes();
        engine::Engine game(launch.engine);
        return game.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frangipani: %s\n", e.what());
        return 1;
    }
}
