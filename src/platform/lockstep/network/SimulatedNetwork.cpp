/*
 * Joins a real Sequencer to its players through queues of packets sorted by arrival time. Post
 * decides whether and when a packet arrives, and Take hands it out once the clock has got there.
 * The clock moves only in Advance, which delivers what has come up, runs the sequencer and then
 * posts its answers. All links draw from one random source, so the order of calls shapes the
 * outcome.
 */
#include "platform/lockstep/network/SimulatedNetwork.h"

#include <cmath>

namespace vandoria::lockstep {
namespace {

constexpr double kMillisecond = 0.001;
constexpr double kSpikePeriodSeconds = 5;

}  // namespace

class SimulatedNetwork::End final : public Transport {
public:
    End(SimulatedNetwork& network, int slot) : network(network), slot(slot) {}

    void Send(const Bytes& packet) override { network.Post(slot, network.links[slot].up, packet); }
    std::optional<Bytes> Receive() override { return network.Take(network.links[slot].down); }

private:
    SimulatedNetwork& network;
    int slot;
};

SimulatedNetwork::SimulatedNetwork(int playerCount, int ticksPerSecond, LinkQuality quality, int seed)
    : quality(quality), random(seed), sequencer(playerCount, 0, ticksPerSecond), links(playerCount) {}

std::unique_ptr<Transport> SimulatedNetwork::Connect(int slot) {
    return std::make_unique<End>(*this, slot);
}

void SimulatedNetwork::Advance(double seconds) {
    now += seconds;
    for (int slot = 0; slot < std::ssize(links); ++slot) {
        while (const auto packet = Take(links[slot].up)) sequencer.Receive(slot, *packet);
    }
    sequencer.Advance(seconds);
    for (int slot = 0; slot < std::ssize(links); ++slot) {
        if (const auto packet = sequencer.TakePacket(slot)) Post(slot, links[slot].down, *packet);
    }
}

void SimulatedNetwork::SetCut(int slot, bool cut) {
    links[slot].cut = cut;
}

// The cut stops new packets only: those already in flight still arrive, in both directions.
void SimulatedNetwork::SetPresent(int slot, bool present) {
    SetCut(slot, !present);
    sequencer.SetPresent(slot, present);
}

std::size_t SimulatedNetwork::BusiestWayBytes() const {
    std::size_t most = 0;
    for (const Link& link : links) most = std::max({most, link.up.bytes, link.down.bytes});
    return most;
}

void SimulatedNetwork::Post(int slot, Way& way, const Bytes& packet) {
    // Counted before the packet can be lost, as the sender spends the bytes either way. A
    // duplicate is not counted.
    way.bytes += packet.size() + SendPacer::kHeaderBytes;
    if (links[slot].cut || random.Integer(0, 100) < quality.lossPercent) return;
    way.inFlight.emplace(ArrivalTime(slot), packet);
    // The copy draws an arrival time of its own, so it may come before the first.
    if (random.Integer(0, 100) < quality.duplicatePercent) way.inFlight.emplace(ArrivalTime(slot), packet);
}

double SimulatedNetwork::ArrivalTime(int slot) {
    // The links take their spikes in turn.
    const double phase = std::fmod(now + slot * kSpikePeriodSeconds / std::ssize(links), kSpikePeriodSeconds);
    // With a spike of 200 ms, a packet posted 50 ms into the period is held for 150 ms and one at
    // 120 ms for 80 ms, so both are let go at the same moment.
    const double heldBack = std::max(quality.spike * kMillisecond - phase, 0.0);
    return now + heldBack + (quality.delay + random.Integer(-quality.jitter, quality.jitter + 1)) * kMillisecond;
}

std::optional<Bytes> SimulatedNetwork::Take(Way& way) const {
    if (way.inFlight.empty() || way.inFlight.begin()->first > now) return std::nullopt;
    // Extracting the node lets the packet be moved out instead of copied.
    return std::move(way.inFlight.extract(way.inFlight.begin()).mapped());
}

}  // namespace vandoria::lockstep
