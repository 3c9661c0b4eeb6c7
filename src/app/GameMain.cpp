#include "app/game/Allocator.h"
#include "app/game/Program.h"
#include "app/game/WindowLoop.h"
#include "platform/base/Settings.h"
#include "platform/device/services/LinkInbox.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/shell/SceneList.h"

int main(int argc, char** argv) {
    using namespace vandoria;
    CapAllocatorArenas();
    Settings settings("Vandoria: four-a-side arcade soccer.");
    return RunProgram(settings, argc, argv, [](const GameOptions& options) {
        if (!options.link.empty() && device::LinkInbox::HandOver(options.profile, options.link)) return 0;
        PlayInWindow(options, [] { Service<Scenes>().LoadNow(kBootScene); });
        return 0;
    });
}
