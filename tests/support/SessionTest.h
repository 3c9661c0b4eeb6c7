#pragma once

#include <functional>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/device/services/CredentialStore.h"
#include "platform/device/services/DeviceInfo.h"
#include "platform/rtc/capture/MediaSystem.h"
#include "shell/core/GameEventsManager.h"
#include "shell/state/GlobalGameManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TestPlayer.h"
#include "support/TestServices.h"

namespace vandoria {

/// What the program provides, and what therefore has to outlive the engine.
struct TestDevice {
    LogCapture log;
    TestServices services;
    TemporaryFolder profile;
    online::HttpClient http;
    online::BackendClient backend{http, services->Origin()};
    device::DeviceInfo deviceInfo{.uniqueId = "test-device-0001", .applicationVersion = "1.0.0"};
    device::CredentialStore credentials{profile.Path()};
    device::RecordingAddressOpener addressOpener;
    rtc::MediaSystem media{{.camera = "portrait", .microphone = "silence"}};
};

/// The game's managers on bare scenes, against the real services. Nobody is logged in yet.
///
/// Every request is answered at the start of the next frame, and the wall clock moves with the frames. A test fails
/// when an exception reaches the engine.
class OfflineTest : protected TestDevice, public EngineTest {
protected:
    /// In the order of the build. The first is active at the start.
    static constexpr char kBootScene[] = "BootScene";
    static constexpr char kSplashScene[] = "SplashScene";
    static constexpr char kMenuScene[] = "MenuEnterMatch";
    static constexpr char kStadiumScene[] = "CityStadium_Game";

    OfflineTest();
    ~OfflineTest() override;

    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }
    static GlobalGameManager& Game() { return *GlobalGameManager::Instance(); }

    /// Ends the session, if there is one, and makes a new one, which sends its login in the next frame.
    void StartSession();
    /// Starts a session and runs until all that follows its login has been answered.
    void LogIn();
    void EnterScene(std::string_view name);

    /// Runs frames until no request is in flight.
    void Settle();
    /// Tells whether the condition came true within that much game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    server::Outages& Outages() { return services->PlannedOutages(); }
    /// Another player on the same services.
    TestPlayer OtherPlayer(const std::string& device) { return TestPlayer(services->Origin(), device); }
    /// Stores values in the player's public data, behind the session's back.
    void StoreUserData(const KeyValues& data);

    /// A callback that counts its calls.
    template <class... Args>
    Callback<Args...> Count(int& calls) {
        return {&listener, [&calls](Args...) { ++calls; }};
    }

    /// A callback that keeps what it is given.
    template <class T>
    Callback<const T&> Keep(std::optional<T>& value) {
        return {&listener, [&value](const T& given) { value = given; }};
    }

    /// For a test's callbacks and listeners.
    Owner listener;

private:
    int exceptionsBefore = ReportedExceptions();
};

/// The same with a new player logged in, still in the first scene.
class SessionTest : public OfflineTest {
protected:
    SessionTest() { LogIn(); }
};

}  // namespace vandoria
