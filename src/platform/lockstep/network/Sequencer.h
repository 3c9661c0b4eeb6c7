#pragma once

#include <deque>
#include <functional>

#include "platform/lockstep/network/Packets.h"
#include "platform/lockstep/network/SendPacer.h"
#include "platform/lockstep/runner/TickClock.h"

namespace vandoria::lockstep {

/// The one authority on a match's inputs, which the relay runs. It never runs the game.
///
/// It seals tick after tick with the input that each slot sent in time, or else with the neutral one, and a sealed
/// tick never changes. Runners verify their frames with sealed ticks alone, their own input included, so they agree on
/// the very tick at which a player fell silent, left or came back, whatever each of them saw.
class Sequencer {
public:
    /// The match is played with the configuration of `masterSlot`.
    Sequencer(int playerCount, int masterSlot, int ticksPerSecond);

    /// The caller vouches for the slot. A malformed packet is ignored.
    void Receive(int slot, std::span<const std::uint8_t> packet);
    /// Nobody waits for an absent player, who may come back and catch up.
    void SetPresent(int slot, bool present);
    void Advance(double seconds);
    /// The packet that is due to that slot now, if any.
    std::optional<Bytes> TakePacket(int slot);

    /// Whether the slot is so far behind that the ticks it lacks have been thrown away.
    bool IsLost(int slot) const { return seats[slot].received < discarded; }
    /// Whether a sealed tick holds an input that the slot sent, and not the neutral one in its place.
    bool HasPlayed(int slot) const { return seats[slot].played; }

    /// The master's configuration and every record, once all the players have sent theirs.
    std::optional<StartPacket> Opening() const;
    /// Called with each tick's final inputs, one for each slot, as the tick is sealed.
    std::function<void(std::span<const PackedInput>)> onSealed;

private:
    struct Offer {
        PackedInput input;
        double arrival = 0;
    };

    struct Seat {
        bool present = true;
        std::optional<ReadyPacket> ready;
        /// It has answered the StartPacket.
        bool playing = false;
        bool played = false;
        /// The inputs of the ticks after the last sealed one.
        std::deque<Offer> offers;
        /// The final inputs of the ticks after the last discarded one.
        std::deque<PackedInput> log;
        std::int32_t received = 0;
        std::int32_t sent = 0;
        std::int32_t heard = 0;
        int lag = 0;
        std::optional<Checkpoint> checkpoint;
        SendPacer pacer;
    };

    void Accept(Seat& seat, ReadyPacket& packet);
    void Accept(Seat& seat, const InputPacket& packet);
    void MeasureLag(Seat& seat) const;
    bool HasStarted() const;
    bool MaySeal();
    void Seal();
    void Discard();
    StartPacket StartFor(int slot) const;
    SealedPacket SealedFor(int slot, int mostTicks) const;
    Bytes EncodeSealed(int slot) const;

    std::vector<Seat> seats;
    int masterSlot;
    std::int32_t sealed = 0;
    std::int32_t discarded = 0;
    std::int32_t longestLog;
    double now = 0;
    /// Ticks are sealed over a present player's head no faster than real time, so that a racing rival gains nothing.
    TickClock overruling;
};

}  // namespace vandoria::lockstep
