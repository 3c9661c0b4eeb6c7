/*
 * Builds the game's managers on top of test services and steps them by frames, so that tests can
 * log in and wait for requests without a real device. The constructor provides the services,
 * registers scenes and templates, and only then asks for the managers and enters the boot scene.
 * Each frame start moves the test clock and delivers HTTP answers, which is why the waiting
 * helpers work by running frames.
 */
#include "support/SessionTest.h"

#include "shell/loading/ExtSceneManager.h"
#include "shell/popups/PopUpManager.h"
#include "social/requests/PlayfabCloudRequests.h"

namespace vandoria {
namespace {

constexpr std::chrono::seconds kAnswerLimit{60};

PlayFabAuthManager& BuildSession(SceneObject& object) {
    object.Add<PlayfabCloudRequests>();
    return object.Add<PlayFabAuthManager>();
}

void BuildPopUps(SceneObject& object) {
    PopUpManager& manager = object.Add<PopUpManager>();
    manager.isPersistent = true;
    const Template<DefaultPopUp> bare{"PopUp", [](SceneObject& on) -> DefaultPopUp& { return on.Add<DefaultPopUp>(); }};
    // Relies on the enum running without gaps from 0 to InfoPWS; a type placed after it would get
    // no preset.
    for (int type = 0; type <= static_cast<int>(PopUpType::InfoPWS); ++type) {
        manager.presets.push_back({static_cast<PopUpType>(type), bare});
    }
}

void RegisterManagers(Templates& templates) {
    templates.Register("Managers/ExtSceneManager",
                       [](SceneObject& on) { on.Add<ExtSceneManager>().isPersistent = true; });
    templates.Register("Managers/PopUpManager", BuildPopUps);
    templates.Register("Managers/GlobalGameManager", [](SceneObject& on) {
        on.Add<GlobalGameManager>().prefabpfm = {"Session", BuildSession};
    });
}

}  // namespace

OfflineTest::OfflineTest() {
    engine.Provide<WallClock>(services.clock);
    engine.Provide<online::HttpClient>(http);
    engine.Provide<online::BackendClient>(backend);
    engine.Provide<device::DeviceInfo>(deviceInfo);
    engine.Provide<device::CredentialStore>(credentials);
    engine.Provide<device::AddressOpener>(addressOpener);
    engine.Provide<rtc::MediaSystem>(media);
    engine.onFrameStart.Add(&listener, [this] {
        // The clock moves by one frame, 16,667 microseconds at 60 frames a second, however long
        // the frame really takes.
        services.clock.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(kFrameTime)));
        // Waiting before polling lets answers that arrive meanwhile be delivered in this same
        // frame.
        http.Wait(kAnswerLimit);
        http.Poll();
    });

    for (const char* name : {kBootScene, kSplashScene, kMenuScene, kStadiumScene}) {
        Service<Scenes>().Register(name, [](SceneObject&) {});
    }
    RegisterManagers(Service<Templates>());
    GameEventsManager::Instance();
    ExtSceneManager::Instance();
    GlobalGameManager::Instance();
    EnterScene(kBootScene);
}

OfflineTest::~OfflineTest() {
    // Compares with the count from before the test, so an exception that was reported but not
    // thrown to the test still fails it.
    EXPECT_EQ(ReportedExceptions(), exceptionsBefore) << log.Text();
}

void OfflineTest::StartSession() {
    if (PlayFabAuthManager::Exist()) Session().AnonymousLogin();
    Game().RequestNewPlayfab();
}

void OfflineTest::LogIn() {
    StartSession();
    Settle();
    EXPECT_TRUE(Session().Current && Session().UserData) << log.Text();
}

void OfflineTest::EnterScene(std::string_view name) {
    Service<Scenes>().LoadNow(name);
}

void OfflineTest::Settle() {
    // The first frame gives requests that are only started during a frame a chance to be in flight
    // before they are counted.
    RunFrames(1);
    EXPECT_TRUE(RunUntil([this] { return http.InFlight() == 0; })) << "the requests never end";
}

bool OfflineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The limit is in game time. The condition is checked before the first frame, so one that
    // already holds costs no frame, and again after the last one before giving up.
    for (const double end = Time::Now() + seconds; !condition(); RunFrames(1)) {
        if (Time::Now() > end) return false;
    }
    return true;
}

void OfflineTest::StoreUserData(const KeyValues& data) {
    int stored = 0;
    // There is no error callback; a refused update leaves stored at 0 and fails the check below.
    backend.UpdateUserData(data, UserDataPermission::Public, Count(stored), {});
    Settle();
    EXPECT_EQ(stored, 1);
}

}  // namespace vandoria
