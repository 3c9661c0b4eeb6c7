/*
 * Paints cards, teams, avatars and events in turn, by default into the content folder under the
 * data path. The first exception ends the run with its message on stderr and exit code 1; pictures
 * already saved stay.
 */
#include <exception>

#include <fmt/core.h>

#include "content/Pictures.h"
#include "platform/base/Files.h"
#include "platform/base/Settings.h"

int main(int argc, char** argv) {
    using namespace vandoria;

    std::string folder = DataPath("content");
    Settings settings("Paints the content store's pictures from the catalogue and the game's art.");
    settings.Add("out", folder, "The folder to write to");
    if (const auto exitCode = settings.Parse(argc, argv)) return *exitCode;

    try {
        content::PaintCards(folder);
        content::PaintTeams(folder);
        content::PaintAvatars(folder);
        content::PaintEvents(folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
