/*
 * Passes changes in connectivity, host reachability and focus on to the game's event bus, and
 * measures how long the server takes to answer. OnAwake subscribes to the notifier and the scene
 * loader; their callbacks update the flags first and then announce, so a listener that asks this
 * service sees the new state. Ping results are kept in `ping`, which is empty whenever there is no
 * current answer.
 */
#include "social/connectivity/IG_NetworkServices.h"

#include "platform/base/Log.h"
#include "platform/online/backend/BackendClient.h"
#include "platform/online/backend/NetworkNotifier.h"
#include "platform/online/relay/client/RelayClient.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"

namespace vandoria {
namespace {

void Announce(Event<> GameEventsManager::*event) {
    if (const auto bus = GameEventsManager::IfExists()) ((*bus).*event)();
}

const char* Verdict(bool good) {
    return good ? "True" : "False";
}

bool Judge(int milliseconds) {
    // The limit itself fails: 599 is good, 600 is not.
    const bool good = milliseconds < IG_NetworkServices::minGoodPing;
    Log::Error("<color=yellow>NETWORK_SERVICE_MANAGER:</color> Ping is : {} {}", Verdict(good), milliseconds);
    return good;
}

}  // namespace

void IG_NetworkServices::OnAwake() {
    isPersistent = true;
    if (auto* const network = FindService<online::NetworkNotifier>()) ListenTo(*network);
    Run(ListenToSceneLoader());
    Engine::Current().onFocusChanged.Add(this, &IG_NetworkServices::OnFocusChanged);
}

void IG_NetworkServices::UnsubscribeAll() {
    CanCheckPing = false;
    StopStatus();
}

void IG_NetworkServices::ListenTo(online::NetworkNotifier& network) {
    notifier = network;
    network.onHostReachabilityChanged.Add(this, &IG_NetworkServices::OnHostReachabilityChange);
    network.onConnectivityChanged.Add(this, &IG_NetworkServices::OnInternetConnectivityChange);
    // A connection made before this subscription would bring no change event, so both handlers are
    // called by hand, internet first.
    if (!network.IsConnected()) return;
    OnInternetConnectivityChange(true);
    OnHostReachabilityChange(true);
}

Task IG_NetworkServices::ListenToSceneLoader() {
    // Gives the scene loader one frame to appear. If there is still none, scene events are never
    // subscribed to, and focus reports stay held back.
    if (!ExtSceneManager::Exist()) co_await NextFrame();
    const Ref<ExtSceneManager> loader = ExtSceneManager::Instance();
    if (!loader) co_return;
    loader->endLoad.Add(this, &IG_NetworkServices::OnEndLoadScene);
    loader->onNewSceneIsStadium.Add(this, &IG_NetworkServices::OnNewSceneIsStadium);
}

bool IG_NetworkServices::IsNotifierActive() const {
    return notifier && notifier->IsActive();
}

void IG_NetworkServices::CheckNetwork() {
    if (notifier) notifier->Start();
}

void IG_NetworkServices::StopStatus() {
    if (notifier) notifier->Stop();
}

void IG_NetworkServices::OnInternetConnectivityChange(bool connected) {
    // The old value decides what is announced. The first connection raises the first-connection
    // event and then the reconnected one, as the flag starts false. A repeated true raises
    // nothing, while each false is announced.
    const bool wasConnected = std::exchange(isInternetActive, connected);
    if (!connected) return Announce(&GameEventsManager::OnIsInternetInactive);
    if (!std::exchange(isFirstConnectionDone, true)) GameEventsManager::Instance()->OnIsInternetFirstConnection();
    if (!wasConnected) Announce(&GameEventsManager::OnIsInternetReconnected);
}

void IG_NetworkServices::OnHostReachabilityChange(bool reachable) {
    const bool wasReachable = std::exchange(isHostReachable, reachable);
    if (!reachable) return Announce(&GameEventsManager::OnIsHostUnreachable);
    if (!wasReachable) Announce(&GameEventsManager::OnIsHostReachable);
}

void IG_NetworkServices::OnFocusChanged(bool focused) {
    isAppInPause = !focused;
    // The pause flag is updated even when the report is held back. Passing this line sets the
    // guard again, so further changes stay silent until OnEndLoadScene clears it.
    if (std::exchange(reloadindGameInWorking, true)) return;
    if (const auto bus = GameEventsManager::IfExists()) bus->OnAppNewPauseState(isAppInPause);
}

void IG_NetworkServices::StartPingRegion(Ref<online::RelayClient> rhandler) {
    if (!pingCheck.IsRunning()) return;
    pingCheck.Stop();
    pingCheck = Run(RegionPingCheck(rhandler));
}

void IG_NetworkServices::StopPingCheck() {
    std::exchange(pingCheck, {}).Stop();
    // Without this, GoodPingFound() would go on answering from the last measurement.
    ping.reset();
}

Task IG_NetworkServices::RegionPingCheck(Ref<online::RelayClient> relay) {
    while (true) {
        co_await Until([&relay] { return relay && !relay->Region().empty(); });
        EvaluatePingFound(static_cast<int>(relay->Ping().count()));
    }
}

// Each round keeps its answer for five seconds, in which GoodPingFound() can see it, then clears
// it and waits five more. A caller that polls GoodPingFound() must expect false in that second
// half, even on a good connection.
Task IG_NetworkServices::AddressPingCheck() {
    while (true) {
        co_await PingServer();
        co_await Seconds(elavuatePingTime);
        const bool good = EvaluatePingFound();
        Log::Info("[IGPing] pinging google get good ping to play {} with ping of {}", Verdict(good), ping.value_or(-1));
        ping.reset();
        co_await Seconds(pingCheckDelay);
    }
}

Task IG_NetworkServices::PingServer() {
    const double sent = Time::Now();
    // Shared with the callback, so an answer that arrives after this task has ended still has
    // somewhere to write.
    const auto answered = std::make_shared<std::optional<bool>>();
    Service<online::BackendClient>().CheckReachable({this, [answered](bool value) { *answered = value; }});
    co_await Until([&answered] { return answered->has_value(); });
    // A negative answer leaves `ping` empty, so it counts as no ping and not as a fast one.
    // Seconds become whole milliseconds: 0.25 gives 250.
    if (**answered) ping = static_cast<int>((Time::Now() - sent) * 1000);
}

bool IG_NetworkServices::EvaluatePingFound(int t) {
    Announce(t < minGoodPing ? &GameEventsManager::OnGoodPingCalculated : &GameEventsManager::OnLowPingCalculated);
    return Judge(t);
}

// Unlike the overload that takes a ping, this announces nothing on the bus. With no answer it is
// false and Judge logs no verdict.
bool IG_NetworkServices::EvaluatePingFound() const {
    return ping && Judge(*ping);
}

}  // namespace vandoria
