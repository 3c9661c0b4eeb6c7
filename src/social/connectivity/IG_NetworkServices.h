#pragma once

#include "shell/core/VMSingleton.h"

namespace vandoria {

namespace online {
class NetworkNotifier;
class RelayClient;
}  // namespace online

/// Announces on the bus when the server is lost and found, when the game loses focus, and how good the ping is.
/// Where the program provides no `NetworkNotifier`, it never counts as connected and says nothing about that.
class IG_NetworkServices : public VMSingleton<IG_NetworkServices> {
public:
    /// In milliseconds; a ping must stay below it.
    static constexpr int minGoodPing = 600;

    bool IsFirstConnectionDone() const { return isFirstConnectionDone; }
    bool IsInternetActive() const { return isInternetActive; }
    bool IsHostReachable() const { return isHostReachable; }
    bool IsAppInPause() const { return isAppInPause; }
    bool RealoadingGameInWorking() const { return reloadindGameInWorking; }

    bool IsNotifierActive() const;
    void CheckNetwork();
    void StopStatus();

    /// Turns the running ping check to the relay's region. It starts none where none runs.
    void StartPingRegion(Ref<online::RelayClient> rhandler);
    /// Pings the game's server, over and over, for `GoodPingFound`.
    Task AddressPingCheck();
    void StopPingCheck();
    bool GoodPingFound() const { return ping && *ping < minGoodPing; }
    /// Tells whether a ping of `t` milliseconds is good, and announces it.
    bool EvaluatePingFound(int t);

    /// Both are set while the scene is a stadium.
    bool CanCheckPing = false;
    bool CanReloadAppInPause = false;

private:
    static constexpr double elavuatePingTime = 5;
    static constexpr double pingCheckDelay = 5;

    void OnAwake() override;
    void UnsubscribeAll() override;
    void ListenTo(online::NetworkNotifier& network);
    Task ListenToSceneLoader();

    void OnInternetConnectivityChange(bool connected);
    void OnHostReachabilityChange(bool reachable);
    void OnNewSceneIsStadium(bool sceneIsStadium) { CanCheckPing = CanReloadAppInPause = sceneIsStadium; }
    void OnEndLoadScene() { reloadindGameInWorking = false; }
    void OnFocusChanged(bool focused);

    Task RegionPingCheck(Ref<online::RelayClient> relay);
    Task PingServer();
    bool EvaluatePingFound() const;

    Ref<online::NetworkNotifier> notifier;
    bool isFirstConnectionDone = false;
    bool isInternetActive = false;
    bool isHostReachable = false;
    /// The milliseconds that the server took to answer the current ping.
    std::optional<int> ping;
    TaskHandle pingCheck;
    /// Holds back the reports of focus: one gets through after each scene load.
    bool reloadindGameInWorking = true;
    bool isAppInPause = false;
};

}  // namespace vandoria
