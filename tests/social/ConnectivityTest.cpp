/*
 * Drives reports about the connection and the app's focus through the game's managers and checks
 * what comes out at the far end, a pop-up or an event on the bus. The fixture's notifier pings
 * through the backend and is updated at each frame start, so a planned outage has an effect only
 * while frames run. The later tests skip the pings and call the notifier or the engine directly.
 */
#include "platform/online/backend/NetworkNotifier.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/popups/PopUpManager.h"
#include "social/connectivity/IG_NetworkServices.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

struct ConnectivityTest : SessionTest {
    ConnectivityTest() {
        engine.Provide<online::NetworkNotifier>(network);
        engine.onFrameStart.Add(&listener, [this] { network.Update(Time::Delta()); });
        PopUpManager::Instance();
        IG_NetworkServices::Instance();
        // Gives the first check time to be answered: OnlyAChangeOfStateIsAnnounced asserts at its
        // start that the first connection is done.
        RunFor(1);
    }

    static bool ShowsPopUp() { return static_cast<bool>(PopUpManager::Instance()->CurrentPopUp); }

    online::NetworkNotifier network{[this](Callback<bool> done) { backend.CheckReachable(std::move(done)); }};
};

TEST_F(ConnectivityTest, AHiccupGoesUnnoticedButAnOutageShowsAPopUpUntilItEnds) {
    // Two lost pings are the hiccup; the pop-up must then stay away for 20 seconds of frames.
    Outages().Plan(online::PingRequest::kName, server::Outage::NoAnswer, 2);
    network.onConnectivityChanged(true);
    EXPECT_FALSE(RunUntil(ShowsPopUp, 20));

    Outages().Plan(online::PingRequest::kName, server::Outage::NoAnswer);
    EXPECT_TRUE(RunUntil(ShowsPopUp));
    RunFor(5);
    EXPECT_TRUE(ShowsPopUp());
    Outages().Clear();
    EXPECT_TRUE(RunUntil([] { return !ShowsPopUp(); }, 7));
}

// A report that only repeats that the device is connected must not be taken for an outage.
TEST_F(ConnectivityTest, OnlyAChangeOfStateIsAnnounced) {
    std::string heard;
    GameEventsManager& bus = *GameEventsManager::Instance();
    bus.OnIsInternetFirstConnection.Add(&listener, [&] { heard += "first "; });
    bus.OnIsInternetReconnected.Add(&listener, [&] { heard += "back "; });
    bus.OnIsInternetInactive.Add(&listener, [&] { heard += "lost "; });
    bus.OnIsHostReachable.Add(&listener, [&] { heard += "host "; });
    bus.OnIsHostUnreachable.Add(&listener, [&] { heard += "nohost "; });
    const Ref<IG_NetworkServices> monitor = IG_NetworkServices::Instance();
    ASSERT_TRUE(monitor->IsFirstConnectionDone());
    ASSERT_TRUE(monitor->IsHostReachable());

    // The monitor starts out connected, so false gives lost, true gives back, the repeated true
    // gives nothing, and the last two give lost and back.
    for (const bool connected : {false, true, true, false, true}) network.onConnectivityChanged(connected);
    for (const bool reachable : {true, true, false}) network.onHostReachabilityChanged(reachable);
    EXPECT_EQ(heard, "lost back lost back nohost ");
    EXPECT_TRUE(monitor->IsInternetActive());
    EXPECT_FALSE(monitor->IsHostReachable());
}

TEST_F(ConnectivityTest, OneChangeOfFocusIsReportedForEachSceneLoad) {
    std::string reports;
    GameEventsManager::Instance()->OnAppNewPauseState.Add(&listener,
                                                          [&](bool paused) { reports += paused ? "away " : "back "; });
    const auto loadThenFocus = [&](bool first) {
        ExtSceneManager::Instance()->LoadSceneAsync(kMenuScene, 0, LoadMode::Single, true);
        RunFrames(5);
        // Only the first change after a load is heard: false, true, false yields away, and after
        // the second load true, false, true yields back.
        for (const bool focused : {first, !first, first}) engine.SetFocus(focused);
    };
    loadThenFocus(false);
    loadThenFocus(true);
    EXPECT_EQ(reports, "away back ");
}

}  // namespace
}  // namespace vandoria
