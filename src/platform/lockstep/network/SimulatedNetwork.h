#pragma once

#include <map>
#include <memory>

#include "platform/lockstep/math/Random.h"
#include "platform/lockstep/network/Sequencer.h"
#include "platform/lockstep/network/Transport.h"

namespace vandoria::lockstep {

/// What happens to each packet on its one way between a player and the sequencer. Times are in milliseconds.
struct LinkQuality {
    int delay = 0;
    /// The most by which the delay varies, either way. Packets overtake each other.
    int jitter = 0;
    int lossPercent = 0;
    int duplicatePercent = 0;
    /// For this long in every five seconds the link holds all packets back, then lets them go at once.
    int spike = 0;
};

/// A Sequencer behind seeded, faulty links, for tests and benchmarks. Slot 0 is the master.
class SimulatedNetwork {
public:
    SimulatedNetwork(int playerCount, int ticksPerSecond, LinkQuality quality, int seed);

    /// The network must outlive the transport.
    std::unique_ptr<Transport> Connect(int slot);
    void Advance(double seconds);

    /// A cut link loses everything, and nobody is told.
    void SetCut(int slot, bool cut);
    /// Cuts the link and tells the sequencer, as the relay does for a player who leaves or is dropped.
    void SetPresent(int slot, bool present);

    /// The most that went one way on one link, headers included.
    std::size_t BusiestWayBytes() const;

private:
    struct Way {
        std::multimap<double, Bytes> inFlight;
        std::size_t bytes = 0;
    };

    struct Link {
        Way up;
        Way down;
        bool cut = false;
    };

    class End;

    void Post(int slot, Way& way, const Bytes& packet);
    double ArrivalTime(int slot);
    std::optional<Bytes> Take(Way& way) const;

    LinkQuality quality;
    Random random;
    Sequencer sequencer;
    std::vector<Link> links;
    double now = 0;
};

}  // namespace vandoria::lockstep
