/*
 * Creates the long-lived managers of the game and the boot scene that holds them. Managers that
 * need wiring have a builder registered under a template name, and AddManager either instantiates
 * that template or adds a bare component, depending on the type. The registration therefore has to
 * run before a scene is built. The boot scene takes the shell's managers first, then those for the
 * backend, analytics, links and matches, and its own screen last.
 */
#include "analytics/DevToDevManager.h"
#include "analytics/FirebaseManager.h"
#include "analytics/ads/LiveAdsManager.h"
#include "backend/leaderboards/LeaderboardsManager.h"
#include "backend/rest/AwsNetworkRequestManager.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/runner/CustomCallbacks.h"
#include "platform/base/TypeName.h"
#include "scenes/consent/ConsentBanner.h"
#include "scenes/match/MatchScenes.h"
#include "scenes/media/MediaScenes.h"
#include "scenes/phone/PhoneSheets.h"
#include "scenes/shell/Overlays.h"
#include "scenes/shell/PopUps.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/sounds/Sounds.h"
#include "shell/consent/UsercentricsManager.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/pages/PagesManager.h"
#include "shell/popups/PopUpManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/ChangeSceneUtils.h"
#include "shell/state/GlobalGameManager.h"
#include "simulation/map/Assets.h"
#include "social/connectivity/IG_NetworkServices.h"
#include "social/links/BranchManager.h"
#include "social/notifications/PushNotificationHandler.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

void BuildSceneManager(SceneObject& object) {
    ExtSceneManager& manager = object.Add<ExtSceneManager>();
    manager.loadingScreen = AddLoadingScreen(object);
    // The list gets one entry for each map, in the order of Maps().All(), so a map added there
    // needs no change here.
    for (const sim::MapAsset& map : sim::Maps().All()) manager.stadiumScenes.emplace_back(map.scene);
}

void BuildSoundManager(SceneObject& object) {
    SoundManager& manager = object.Add<SoundManager>();
    manager.isPersistent = true;
    manager.menuBgm = Sounds::kMenuMusic;
    manager.ingameBGM = Sounds::kMatchMusic;
}

void BuildGlobalGameManager(SceneObject& object) {
    GlobalGameManager& manager = object.Add<GlobalGameManager>();
    manager.isPersistent = true;
    // The session is not created here. The manager receives a name and the builder to make it
    // with.
    manager.prefabpfm = {"PlayFabAuthManager", BuildSession};
    manager.soramanagerPrefab = MediaTemplate();
}

/// Gives the manager an object of its own, since a duplicate takes its whole object with it.
template <class T>
void AddManager(SceneObject& scene) {
    // Chosen at compile time: a type with a kPrefab is built from the template of that name, whose
    // builder also fills in its fields. Any other type gets a child object named after it and
    // needs an isPersistent member, or this does not compile.
    if constexpr (requires { T::kPrefab; }) {
        Service<Templates>().Instantiate(std::string(T::kPrefab.Name), &scene);
    } else {
        scene.AddChild(TypeName(typeid(T))).Add<T>().isPersistent = true;
    }
}

// Does not go through AddManager because this manager needs a second object below its own and a
// reference to the component on it.
void AddAdvertising(SceneObject& scene) {
    SceneObject& object = scene.AddChild("LiveAdsManager");
    SceneObject& client = object.AddChild("AdClient");
    // The object is switched off before it gets its AdClient, so the component is not added to an
    // active object.
    client.SetActive(false);
    object.Add<LiveAdsManager>().androidanzu = client.Add<AdClient>();
}

}  // namespace

// Only names and builders are recorded here. The names have to equal those in the managers'
// kPrefab, by which AddManager looks them up.
void RegisterManagerTemplates() {
    Templates& templates = Service<Templates>();
    templates.Register("Managers/ExtSceneManager", BuildSceneManager);
    templates.Register("Managers/GlobalGameManager", BuildGlobalGameManager);
    templates.Register("Managers/PopUpManager", BuildPopUpManager);
    templates.Register("Managers/PunManager", BuildMatchManager);
    templates.Register("Managers/SoundManager", BuildSoundManager);
}

PlayFabAuthManager& BuildSession(SceneObject& object) {
    object.Add<PlayfabCloudRequests>();
    object.Add<PlayfabCloudRequests>();
    return object.Add<PlayFabAuthManager>();
}

// Kept apart from the boot scene so that another scene can have the shell's managers without the
// services for accounts, analytics and matches.
void AddShellManagers(SceneObject& scene) {
    AddManager<GameEventsManager>(scene);
    AddManager<ExtSceneManager>(scene);
    AddManager<PagesManager>(scene);
    AddManager<PopUpManager>(scene);
    AddManager<SoundManager>(scene);
}

void BuildBootScene(SceneObject& scene) {
    AddShellManagers(scene);
    AddManager<GlobalGameManager>(scene);
    AddManager<AwsNetworkRequestManager>(scene);
    AddManager<LeaderboardsManager>(scene);
    AddManager<IG_NetworkServices>(scene);
    AddManager<DevToDevManager>(scene);
    AddManager<FirebaseManager>(scene);
    AddAdvertising(scene);
    AddManager<BranchManager>(scene);
    AddManager<PushNotificationHandler>(scene);
    // PhoneSheets and ConsentBanner add themselves, as each brings a screen of its own and not
    // just a component on an empty child.
    PhoneSheets::AddTo(scene);
    AddManager<UsercentricsManager>(scene);
    ConsentBanner::AddTo(scene);
    AddManager<PunManager>(scene);
    AddManager<CustomCallbacks>(scene);

    const Box screen = Node(scene).Screen("Boot").And<Bootstart>().And<ChangeSceneUtils>();
    screen.Backdrop(Scenery::Stripes);
}

}  // namespace vandoria
