/*
 * Turns the inputs that players send at their own pace into one sequence of sealed ticks. Receive
 * files them as offers in each seat, Advance moves the clock, seals what it may and drops old log
 * entries, and TakePacket sends a seat the sealed ticks it has not acknowledged. No input is taken
 * before every seat is ready. All the logs grow and shrink together, so their first entry is the
 * tick after `discarded` in every seat.
 */
#include "platform/lockstep/network/Sequencer.h"

#include <algorithm>

namespace vandoria::lockstep {
namespace {

/// How long an input waits for those of the others. With a round trip on top it fits in the prediction window, so one
/// player's trouble does not stall the other.
constexpr double kPatienceSeconds = 0.3;
constexpr int kLongestLogSeconds = 120;
// A runner may be 40 ticks ahead and its input counts 2 ticks later, so with tick 100 sealed the
// offers reach tick 142 at most.
constexpr std::size_t kMostOffers = kPredictionWindow + kInputDelay;
constexpr std::size_t kLargestReadyPacket = 10 * 1024;
/// Fits one datagram on any link.
constexpr std::size_t kLargestSealedPacket = 1100;

}  // namespace

Sequencer::Sequencer(int playerCount, int masterSlot, int ticksPerSecond)
    : seats(playerCount),
      masterSlot(masterSlot),
      longestLog(kLongestLogSeconds * ticksPerSecond),
      overruling(ticksPerSecond) {}

void Sequencer::Receive(int slot, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kLargestReadyPacket) return;
    if (auto packet = Decode<RunnerPacket>(bytes)) std::visit([&](auto& kind) { Accept(seats[slot], kind); }, *packet);
}

void Sequencer::Accept(Seat& seat, ReadyPacket& packet) {
    if (!seat.ready) seat.ready = std::move(packet);
}

void Sequencer::Accept(Seat& seat, const InputPacket& packet) {
    // With tick 10 sealed and three offers waiting this is 14. A packet that starts later would
    // leave a gap, and one that acknowledges unsealed ticks would make Discard empty the logs too
    // far.
    const auto next = [&] { return sealed + std::ssize(seat.offers) + 1; };
    if (!HasStarted() || packet.received > sealed || packet.firstTick < 1 || packet.firstTick > next()) return;
    seat.playing = true;
    seat.received = std::max(seat.received, packet.received);
    if (packet.checkpoint) seat.checkpoint = packet.checkpoint;

    std::int32_t tick = packet.firstTick - 1;
    for (const PackedInput& input : packet.run.inputs) {
        // Packets repeat inputs, and the first to arrive for a tick stands. With offers up to 13,
        // a packet of ticks 12 to 15 adds only 14 and 15.
        if (tick + 1 == next()) {
            if (seat.offers.size() == kMostOffers) break;
            seat.offers.push_back({input, now});
        }
        ++tick;
    }
    // Inputs too late for their tick also count as heard, but those that found the offers full do
    // not.
    if (tick <= seat.heard) return;
    seat.heard = tick;
    MeasureLag(seat);
}

/// Only rivals who keep up set the pace: nobody is told to wait for one who is being overruled.
void Sequencer::MeasureLag(Seat& seat) const {
    std::optional<std::int32_t> pace;
    for (const Seat& rival : seats) {
        if (&rival != &seat && rival.present && rival.heard >= sealed) pace = std::max(pace.value_or(0), rival.heard);
    }
    // A seat heard up to 100 whose fastest rival is at 106 gets 6. Without such a rival it gets 0.
    // The clamp also keeps the value within the packet's eight bits.
    seat.lag = std::clamp(pace.value_or(seat.heard) - seat.heard, -kPredictionWindow, kPredictionWindow);
}

void Sequencer::SetPresent(int slot, bool present) {
    seats[slot].present = present;
}

bool Sequencer::HasStarted() const {
    return std::ranges::all_of(seats, [](const Seat& seat) { return seat.ready.has_value(); });
}

void Sequencer::Advance(double seconds) {
    now += seconds;
    overruling.Add(seconds);
    for (Seat& seat : seats) seat.pacer.Pass(seconds);
    while (MaySeal()) Seal();
    Discard();
}

bool Sequencer::MaySeal() {
    bool complete = true;
    std::optional<double> firstArrival;
    for (const Seat& seat : seats) {
        if (seat.offers.empty()) {
            complete &= !seat.present;
        } else {
            firstArrival = std::min(firstArrival.value_or(now), seat.offers.front().arrival);
        }
    }
    // The clock is asked last, so a tick is taken from it only when a present player is really
    // overruled. Without a single offer nothing is sealed.
    return firstArrival && (complete || (now - *firstArrival >= kPatienceSeconds && overruling.TakeTick()));
}

void Sequencer::Seal() {
    ++sealed;
    std::vector<PackedInput> inputs;
    for (Seat& seat : seats) {
        seat.log.push_back(seat.offers.empty() ? PackedInput{} : seat.offers.front().input);
        seat.played |= !seat.offers.empty();
        if (!seat.offers.empty()) seat.offers.pop_front();
        inputs.push_back(seat.log.back());
    }
    if (onSealed) onSealed(inputs);
}

std::optional<StartPacket> Sequencer::Opening() const {
    return HasStarted() ? std::optional(StartFor(masterSlot)) : std::nullopt;
}

void Sequencer::Discard() {
    const std::int32_t knownToAll = std::ranges::min_element(seats, {}, &Seat::received)->received;
    // Entries go once every seat has them, or once they are older than the longest log, even if a
    // seat still lacks them. That seat is then lost.
    for (; discarded < std::max(knownToAll, sealed - longestLog); ++discarded) {
        for (Seat& seat : seats) seat.log.pop_front();
    }
}

std::optional<Bytes> Sequencer::TakePacket(int slot) {
    Seat& seat = seats[slot];
    // A lost seat must be turned away here, because SealedFor would look for its next tick before
    // the start of the log.
    if (!HasStarted() || !seat.present || IsLost(slot) || !seat.pacer.IsDue(sealed > seat.sent)) return std::nullopt;
    Bytes packet = seat.playing ? EncodeSealed(slot) : Encode<SequencerPacket>(StartFor(slot));
    seat.sent = sealed;
    seat.pacer.Spend(packet.size());
    return packet;
}

StartPacket Sequencer::StartFor(int slot) const {
    StartPacket packet{.slot = static_cast<std::uint8_t>(slot), .config = seats[masterSlot].ready->config};
    for (const Seat& seat : seats) packet.records.push_back(seat.ready->record);
    return packet;
}

Bytes Sequencer::EncodeSealed(int slot) const {
    // Tries 240 ticks, then 120, 60 and so on down to 1, which goes out whatever its size. The
    // ticks left out follow once the receiver acknowledges these.
    for (int mostTicks = kMostTicksInPacket;; mostTicks /= 2) {
        Bytes packet = Encode<SequencerPacket>(SealedFor(slot, mostTicks));
        if (packet.size() <= kLargestSealedPacket || mostTicks == 1) return packet;
    }
}

SealedPacket Sequencer::SealedFor(int slot, int mostTicks) const {
    const Seat& receiver = seats[slot];
    const int count = std::min(sealed - receiver.received, mostTicks);
    SealedPacket packet{receiver.heard, static_cast<std::int8_t>(receiver.lag), receiver.received + 1};
    for (const Seat& seat : seats) {
        // With 90 ticks discarded and 100 received, the run starts at index 10, which is tick 101.
        const auto first = seat.log.begin() + (receiver.received - discarded);
        packet.runs.push_back({{first, first + count}});
    }
    // Only inputs that are not empty are replaced, so the receiver still sees where the neutral
    // one was sealed in place of its own.
    std::ranges::replace_if(packet.runs[slot].inputs, &PackedInput::size, kAsSent);
    // Each checks the next slot's frames, which closes a ring for any number of players.
    if (receiver.pacer.IsCheckpointDue()) packet.checkpoint = seats[(slot + 1) % seats.size()].checkpoint;
    return packet;
}

}  // namespace vandoria::lockstep
