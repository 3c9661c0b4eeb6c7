#include "scenes/match/MatchScenes.h"

#include "match/connection/PunManager.h"
#include "match/input/LocalInput.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/engine/scene/Scenes.h"
#include "scenes/stadium/Stadium.h"
#include "simulation/map/Assets.h"

namespace vandoria {
namespace {

void BuildStadiumScene(SceneObject& scene, std::string_view name) {
    BuildStadium(scene, name);
    scene.AddChild("Input").Add<LocalInput>();
}

}  // namespace

void BuildMatchManager(SceneObject& object) {
    object.Add<PunManager>().serverSettings = {.appVersion = Service<device::DeviceInfo>().applicationVersion,
                                               .SelectableRegions = {{"Europe", "eu"}}};
}

void RegisterStadiumScenes() {
    for (const sim::MapAsset& map : sim::Maps().All()) {
        Service<Scenes>().Register(std::string(map.scene),
                                   [name = map.scene](SceneObject& scene) { BuildStadiumScene(scene, name); });
    }
}

}  // namespace vandoria
