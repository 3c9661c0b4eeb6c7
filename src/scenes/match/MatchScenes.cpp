#include "scenes/match/MatchScenes.h"

#include "match/connection/PunManager.h"
#include "match/input/LocalInput.h"
#include "match/runner/EntityViews.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/scene/Scenes.h"
#include "simulation/map/Assets.h"

namespace vandoria {
namespace {

void BuildStadiumScene(SceneObject& scene) {
    SceneObject& camera = scene.AddChild("SideCam").Add<Camera>().Object();
    camera.tag = Camera::kMainTag;
    camera.localRotation = Euler({40, -90, 0});
    scene.AddChild("Entities").Add<EntityViews>();
    scene.AddChild("Input").Add<LocalInput>();
}

}  // namespace

void BuildMatchManager(SceneObject& object) {
    object.Add<PunManager>().serverSettings = {.appVersion = Service<device::DeviceInfo>().applicationVersion,
                                               .SelectableRegions = {{"Europe", "eu"}}};
}

void RegisterStadiumScenes() {
    for (const sim::MapAsset& map : sim::Maps().All())
        Service<Scenes>().Register(std::string(map.scene), BuildStadiumScene);
}

}  // namespace vandoria
