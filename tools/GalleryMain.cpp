/*
 * Opens the widget gallery in a window through the same RunProgram start as the driver, with no
 * settings of its own.
 */
#include "app/game/Program.h"
#include "app/game/WindowLoop.h"
#include "gallery/Gallery.h"
#include "platform/base/Settings.h"

int main(int argc, char** argv) {
    using namespace vandoria;
    Settings settings("Shows every widget and every kind of pop-up of Vandoria.");
    return RunProgram(settings, argc, argv, [](const GameOptions& options) {
        PlayInWindow(options, OpenGallery);
        return 0;
    });
}
