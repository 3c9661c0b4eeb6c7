#include "match/runner/MatchRunner.h"

#include <algorithm>

#include "match/input/LocalInput.h"
#include "match/runner/CustomCallbacks.h"
#include "match/runner/EntityViews.h"
#include "match/runner/MatchEvents.h"
#include "platform/lockstep/runner/LocalRunner.h"
#include "platform/online/relay/client/RelayTransport.h"

namespace vandoria {

Ref<MatchRunner> MatchRunner::Default() {
    const Ref<MatchRunner>& running = Static<Ref<MatchRunner>>();
    return running && running->IsLive() ? running : nullptr;
}

const sim::Frame* MatchRunner::VerifiedFrame() {
    const Ref<MatchRunner> running = Default();
    return running ? &running->Verified() : nullptr;
}

void MatchRunner::StartLocal(const sim::RuntimeConfig& config) {
    MatchRunner& match = Create();
    match.isLocal = true;
    match.Begin(std::make_unique<lockstep::LocalRunner<sim::Soccer>>(config, match.Callbacks()));
}

void MatchRunner::StartMultiplayer(const sim::RuntimeConfig& config, online::RelayClient& client, Callback<> onFailed) {
    MatchRunner& match = Create();
    const lockstep::NetworkCallbacks network{
        .onFailed = [onFailed](std::string_view) { onFailed(); },
        .onResync = [&match](int32_t) { CustomCallbacks::Instance()->OnGameResync(match); }};
    match.Begin(online::MakeRelayRunner<sim::Soccer>(client, config, match.Callbacks(), network));
}

void MatchRunner::ShutdownAll() {
    if (const Ref<MatchRunner> running = Default()) running->Object().Destroy();
}

void MatchRunner::SendPlayerData(const sim::RuntimePlayer& data) {
    runner->SendPlayerData(sim::RuntimePlayer::ToByteArray(data));
}

MatchRunner& MatchRunner::Create() {
    ShutdownAll();
    return CreateObject("MatchRunner").Add<MatchRunner>();
}

lockstep::RunnerCallbacks<sim::Soccer> MatchRunner::Callbacks() {
    return {.onGameStart = [this] { CustomCallbacks::Instance()->OnGameStart(*this); },
            .pollInput = [this] { return input ? input->PollInput() : sim::Input(); },
            .onEvent =
                [this](const sim::Event& event, int32_t) {
                    if (IsLive()) MatchEvents::Raise(event);
                }};
}

// The first tick is a frame's update away, so every view has had its first-frame hook before any event.
void MatchRunner::Begin(std::unique_ptr<lockstep::Runner<sim::Soccer>> made) {
    runner = std::move(made);
    Static<Ref<MatchRunner>>() = this;
    input = FindByType<LocalInput>(Inactive::Include);
    views = FindByType<EntityViews>();
    if (views) views->Create(Verified());
}

void MatchRunner::Update() {
    if (!runner) return;
    // A local match has its first tick in its first update, however short: it is the tick that dresses the
    // footballers and names the sides, and no picture of the pitch is to be drawn without them.
    const bool dressed = !isLocal || runner->Verified().tick > 0;
    runner->Advance(dressed ? Time::Delta() : std::max<double>(Time::Delta(), 1.0 / sim::kTicksPerSecond));
    if (views) views->Follow(*runner);
}

}  // namespace vandoria
