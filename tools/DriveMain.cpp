/*
 * Runs the game under a Driver that takes its commands from standard input and writes the answers
 * to standard output. The settings choose the clock, the seed and whether the gallery opens in
 * place of the game. RunProgram then calls the lambda, which builds the driver and hands it to
 * RunCommands.
 */
#include <iostream>

#include "app/game/Allocator.h"
#include "app/game/Program.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "gallery/Gallery.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace {

constexpr char kDescription[] =
    R"(Plays Vandoria without a window. It reads one command a line and answers each in JSON.

  run SECONDS                        let time pass
  wait page|scene|text|control NAME  run until it is on screen, 300 game seconds at most
  see                                list the scene, page, pop-up, texts and controls
  tap NAME | tap NAME#2 | tap X Y    touch a control
  drag X Y X Y                       drag from one point to another
  type TEXT | key NAME down|up       use the keyboard
  autoplay on|off                    let a scripted player work the match's keys
  link URL                           let a link arrive
  focus on|off                       give or take the window's focus
  shot FILE                          write a PNG of the screen
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace vandoria;
    CapAllocatorArenas();
    bool realtime = false;
    bool gallery = false;
    int seed = 0;
    Settings settings(kDescription);
    settings.Add("realtime", realtime, "Runs on the real clock, as a journey of two players must");
    settings.Add("gallery", gallery, "Opens the gallery of widgets in place of the game");
    settings.Add("seed", seed, "Decides loot, bots and the like; 0 for a different run each time");

    // The lambda captures the variables by reference, so it sees the values they have when it is
    // called, not the defaults above.
    return RunProgram(settings, argc, argv, [&](const GameOptions& options) {
        Log::SetConsoleLevel(Log::Level::Off);
        // A seed of 7 is passed on as it is, while 0 asks for a fresh one. An empty function in
        // the last place means that no gallery is opened.
        Driver driver(options, realtime ? Driver::Clock::Real : Driver::Clock::Simulated,
                      seed != 0 ? seed : Random::FreshSeed(), gallery ? OpenGallery : std::function<void()>());
        // The result of RunCommands becomes the exit code, so a calling script can tell failure
        // from success.
        return RunCommands(driver, std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
