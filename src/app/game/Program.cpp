/*
 * Wraps a whole run of the game: settings first, then the given function, with any standard
 * exception turned into a line on stderr and a failing exit code.
 */
#include "app/game/Program.h"

#include <cstdlib>

#include "platform/base/Log.h"

namespace vandoria {

int RunProgram(Settings& settings, int argc, const char* const* argv,
               const std::function<int(const GameOptions&)>& run) {
    try {
        GameOptions options;
        if (const auto exitCode = options.Parse(settings, argc, argv)) return *exitCode;
        Log::SetConsoleLevel(Log::Level::Error);
        return run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace vandoria
