/*
 * Starts the program: it reads the options, deals with a link passed on the command line and then
 * opens the window on the boot scene.
 */
#include <filesystem>

#include "app/game/Allocator.h"
#include "app/game/Program.h"
#include "app/game/WindowLoop.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/device/services/LinkHandler.h"
#include "platform/device/services/LinkInbox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/shell/SceneList.h"

namespace vandoria {
namespace {

/// A link opened in the browser then starts the game with it, and a game that runs on the profile takes it over.
void RegisterAsLinkHandler(const std::string& profile) {
    namespace fs = std::filesystem;
    // Resolving `/proc/self/exe` gives the running binary's real path, and the profile is made
    // absolute because the browser may start the handler from another directory. A failure costs
    // only the link handling, and the game still starts.
    try {
        device::RegisterLinkHandler(device::DesktopFolders::OfUser(), fs::read_symlink("/proc/self/exe"),
                                    fs::absolute(profile));
    } catch (const std::exception& error) {
        Log::Warning("The game could not be made the handler of its links: {}", error.what());
    }
}

}  // namespace
}  // namespace vandoria

int main(int argc, char** argv) {
    using namespace vandoria;
    CapAllocatorArenas();
    Settings settings("Vandoria: four-a-side arcade soccer.");
    return RunProgram(settings, argc, argv, [](const GameOptions& options) {
        // When a running game accepts the link, this process ends here without registering
        // anything or opening a window.
        if (!options.link.empty() && device::LinkInbox::HandOver(options.profile, options.link)) return 0;
        if (options.linkHandler) RegisterAsLinkHandler(options.profile);
        PlayInWindow(options, [] { Service<Scenes>().LoadNow(kBootScene); });
        return 0;
    });
}
