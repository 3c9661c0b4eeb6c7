#include <algorithm>
#include <chrono>

#include "Benchmarks.h"
#include "platform/lockstep/network/SimulatedNetwork.h"
#include "simulation/practice/PracticeMatch.h"
#include "simulation/practice/PracticePeer.h"
#include "simulation/practice/ScriptedPlayer.h"

namespace vandoria::bench {
namespace {

constexpr int kMatches = 10;
constexpr double kFrameSeconds = 1.0 / sim::kTicksPerSecond;
constexpr int kLongestMatch = 20 * 60 * sim::kTicksPerSecond;
/// Between each player and the relay.
constexpr lockstep::LinkQuality kLink = {.delay = 75, .jitter = 40, .lossPercent = 5};
/// The relay looks at its socket more often than a client draws.
constexpr int kRelayStepsPerFrame = 8;

struct Totals {
    int desyncs = 0;
    double frames = 0;
    double stalledFrames = 0;
    double mostBytesPerSecond = 0;
};

void PlayMatch(int seed, Totals& totals) {
    lockstep::SimulatedNetwork network(sim::kPlayerSlots, sim::kTicksPerSecond, kLink, seed);
    std::array peers = {sim::PracticePeer(seed, 0, network.Connect(0)), sim::PracticePeer(seed, 1, network.Connect(1))};
    int frames = 0;
    for (; !std::ranges::all_of(peers, &sim::PracticePeer::IsOver); ++frames) {
        if (frames == kLongestMatch) throw std::runtime_error("a match did not end");
        for (sim::PracticePeer& peer : peers) {
            peer.Advance(kFrameSeconds);
            totals.stalledFrames += peer.runner.IsStalled();
            ++totals.frames;
        }
        for (int step = 0; step < kRelayStepsPerFrame; ++step) network.Advance(kFrameSeconds / kRelayStepsPerFrame);
    }
    totals.desyncs += !peers[0].AgreesWith(peers[1]);
    const double bytesPerSecond = static_cast<double>(network.BusiestWayBytes()) / (frames * kFrameSeconds);
    totals.mostBytesPerSecond = std::max(totals.mostBytesPerSecond, bytesPerSecond);
}

/// Rolls eight ticks back, and runs them again, on every tick of a whole match.
double RollbackMicrosecondsP99() {
    using Timeline = lockstep::Timeline<sim::Soccer>;
    constexpr int kDepth = 8;
    Timeline timeline(sim::PracticePeer::Config(0), sim::kPlayerSlots);
    const lockstep::Bytes record = sim::RuntimePlayer::ToByteArray(sim::PracticeMatch::Player());
    for (int slot = 0; slot < sim::kPlayerSlots; ++slot) timeline.SetPlayerData(slot, record);
    for (int tick = 0; tick < kDepth; ++tick) timeline.Predict({});

    std::vector<double> times;
    while (timeline.Verified().CurrentMatchState != sim::MatchState::Exit && std::ssize(times) < kLongestMatch) {
        const Timeline::Inputs inputs = {sim::ScriptedInput(timeline.Verified(), sim::PlayerRef::FromIndex(0)),
                                         sim::ScriptedInput(timeline.Verified(), sim::PlayerRef::FromIndex(1))};
        timeline.Predict(inputs);
        timeline.Verify(inputs);
        const auto start = std::chrono::steady_clock::now();
        timeline.RollBack([&](std::int32_t) { return inputs; });
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

}  // namespace

Figures MeasureRollback() {
    Totals totals;
    for (int seed = 0; seed < kMatches; ++seed) PlayMatch(seed, totals);
    return {{"desyncs", totals.desyncs},
            {"rollback_8_ticks_p99_us", RollbackMicrosecondsP99()},
            {"bytes_per_second", totals.mostBytesPerSecond},
            {"stalled_frame_share", totals.stalledFrames / totals.frames}};
}

}  // namespace vandoria::bench
