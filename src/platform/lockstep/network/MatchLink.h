#pragma once

#include <deque>
#include <memory>

#include "platform/lockstep/network/ClockCorrector.h"
#include "platform/lockstep/network/Packets.h"
#include "platform/lockstep/network/SendPacer.h"
#include "platform/lockstep/network/Transport.h"

namespace vandoria::lockstep {

/// A runner's end of the talk with the Sequencer: local inputs go in, and sealed ticks come out, each once and in
/// order. It needs no word of a broken connection: it repeats itself until it is heard.
class MatchLink {
public:
    /// One input for each slot.
    using SealedTick = std::vector<PackedInput>;

    static constexpr int kTicksPerCheckpoint = 30;

    explicit MatchLink(std::unique_ptr<Transport> transport) : transport(std::move(transport)) {}

    void Receive(double seconds);
    void Send();

    /// Only the first call counts.
    void SetReady(ReadyPacket packet);
    /// Set once every player is ready.
    const std::optional<StartPacket>& Start() const { return start; }

    /// Adds the local input of the tick after NewestInput().
    void AddInput(const PackedInput& input) { local.push_back(input); }
    std::int32_t NewestInput() const { return received + static_cast<std::int32_t>(local.size()); }
    /// For a tick that is not sealed yet, up to NewestInput().
    const PackedInput& LocalInput(std::int32_t tick) const { return local[tick - received - 1]; }

    /// How many ticks were sealed without the local input.
    int MissedTicks() const { return missed; }
    std::int32_t NewestSealed() const { return received; }
    bool HasSealed() const { return !sealed.empty(); }
    /// The oldest one; there must be one.
    SealedTick TakeSealed();

    /// Hands over the checksum of each `kTicksPerCheckpoint`-th verified frame, in order.
    void AddChecksum(std::uint64_t checksum) { checksums.push_back(checksum); }
    /// The tick of a checkpoint on which another player differs. Only the first is told.
    std::optional<std::int32_t> TakeDesync();

    ClockCorrector& Corrector() { return corrector; }

private:
    void Accept(StartPacket& packet);
    void Accept(const SealedPacket& packet);
    bool IsSound(const SealedPacket& packet) const;
    void AddSealed(const SealedPacket& packet, std::size_t index);
    InputPacket UnheardInputs() const;

    std::unique_ptr<Transport> transport;
    SendPacer pacer;
    ClockCorrector corrector;
    std::optional<ReadyPacket> ready;
    std::optional<StartPacket> start;

    /// The last sealed tick that has arrived, and the local inputs after it.
    std::int32_t received = 0;
    std::deque<PackedInput> local;
    std::deque<SealedTick> sealed;
    std::int32_t heard = 0;
    std::int32_t sent = 0;
    int missed = 0;

    std::vector<std::uint64_t> checksums;
    std::optional<Checkpoint> rivalCheckpoint;
    bool desynced = false;
};

}  // namespace vandoria::lockstep
