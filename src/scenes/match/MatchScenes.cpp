/*
 * Registers a builder for each map's scene and sets up the match's connection settings. When a
 * builder runs, it puts the stadium and the display into the same scene and then links them, so
 * that the display can reach the stadium's camera, goals and light.
 */
#include "scenes/match/MatchScenes.h"

#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/hud/Announcer.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/hud/Hud.h"
#include "scenes/stadium/Stadium.h"
#include "simulation/map/Assets.h"

namespace vandoria {
namespace {

void BuildStadiumScene(SceneObject& scene, std::string_view name) {
    const StadiumParts stadium = BuildStadium(scene, name);
    // The flag is true in the tutorial's stadium alone, told by the scene's name.
    InGameUI& hud = BuildHud(scene, name == MatchStarters::kTutorialStadium);
    // The display needs parts of the stadium, so these links wait until both are built.
    hud.camT = stadium.camT;
    hud.goodGoal = stadium.goodGoal;
    hud.badGoal = stadium.badGoal;
    hud.announcer->effectsLight = stadium.effectsLight;
}

}  // namespace

void BuildMatchManager(SceneObject& object) {
    object.Add<PunManager>().serverSettings = {.appVersion = Service<device::DeviceInfo>().applicationVersion,
                                               .SelectableRegions = {{"Europe", "eu"}}};
}

void RegisterStadiumScenes() {
    // The map's scene name serves twice: as the key of the registration, and in the closure to
    // tell `BuildStadium` which stadium to build.
    for (const sim::MapAsset& map : sim::Maps().All()) {
        Service<Scenes>().Register(std::string(map.scene),
                                   [name = map.scene](SceneObject& scene) { BuildStadiumScene(scene, name); });
    }
}

}  // namespace vandoria
