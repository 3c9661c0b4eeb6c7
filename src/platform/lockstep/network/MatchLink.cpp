/*
 * Receive takes in the start of the match and then the sealed ticks, which wait in a queue for
 * TakeSealed. Send repeats the ready packet until the start has arrived, and after that the inputs
 * not yet acknowledged. Throughout, the front of the local inputs belongs to the tick after the
 * last received one.
 */
#include "platform/lockstep/network/MatchLink.h"

#include <algorithm>
#include <utility>

namespace vandoria::lockstep {
namespace {

constexpr std::size_t kLongestBacklog = 4 * kMostTicksInPacket;

}  // namespace

void MatchLink::SetReady(ReadyPacket packet) {
    if (!ready) ready = std::move(packet);
}

void MatchLink::Receive(double seconds) {
    pacer.Pass(seconds);
    while (const std::optional<Bytes> bytes = transport->Receive()) {
        if (auto packet = Decode<SequencerPacket>(*bytes)) std::visit([this](auto& kind) { Accept(kind); }, *packet);
    }
}

void MatchLink::Accept(StartPacket& packet) {
    // The slot is checked here because AddSealed uses it as an index. It also ensures at least one
    // record, so a sound packet has a first run.
    if (ready && !start && packet.slot < packet.records.size()) start = std::move(packet);
}

void MatchLink::Accept(const SealedPacket& packet) {
    if (!IsSound(packet)) return;
    heard = std::max(heard, packet.heard);
    corrector.Report(packet.heard, packet.lag);
    if (packet.checkpoint && packet.checkpoint->tick > 0) rivalCheckpoint = packet.checkpoint;

    const std::size_t count = packet.runs.front().inputs.size();
    // Skips ticks that arrived before: with 10 received and a packet of ticks 8 to 12, the index
    // starts at 3, which is tick 11. A tick dropped for a full backlog leaves the received count
    // alone, so a later packet can still bring it.
    for (std::size_t index = received + 1 - packet.firstTick; index < count; ++index) {
        if (sealed.size() < kLongestBacklog) AddSealed(packet, index);
    }
}

bool MatchLink::IsSound(const SealedPacket& packet) const {
    const auto isFull = [&](const InputRun& run) { return run.inputs.size() == packet.runs.front().inputs.size(); };
    // A packet may overlap what has arrived but not leave a gap. Bounding the heard tick keeps the
    // offset in UnheardInputs within the local inputs.
    return start && packet.runs.size() == start->records.size() && std::ranges::all_of(packet.runs, isFull) &&
           packet.firstTick >= 1 && packet.firstTick <= received + 1 && packet.heard <= NewestInput();
}

void MatchLink::AddSealed(const SealedPacket& packet, std::size_t index) {
    SealedTick& tick = sealed.emplace_back();
    for (const InputRun& run : packet.runs) tick.push_back(run.inputs[index]);
    PackedInput& own = tick[start->slot];
    // The own slot holds only a marker when the input was in time, and the local copy takes its
    // place; otherwise it becomes an empty input.
    own = own == kAsSent && !local.empty() ? local.front() : PackedInput{};
    missed += own.size == 0;
    if (!local.empty()) local.pop_front();
    ++received;
}

MatchLink::SealedTick MatchLink::TakeSealed() {
    SealedTick tick = std::move(sealed.front());
    sealed.pop_front();
    return tick;
}

std::optional<std::int32_t> MatchLink::TakeDesync() {
    if (desynced || !rivalCheckpoint) return std::nullopt;
    const std::size_t count = rivalCheckpoint->tick / kTicksPerCheckpoint;
    // Tick 90 is compared with the third checksum. If that frame is not verified yet, the
    // checkpoint stays for a later call.
    desynced = count >= 1 && count <= checksums.size() && checksums[count - 1] != rivalCheckpoint->checksum;
    return desynced ? std::optional(rivalCheckpoint->tick) : std::nullopt;
}

void MatchLink::Send() {
    if (!ready || !pacer.IsDue(NewestInput() > sent)) return;
    const Bytes packet = start ? Encode<RunnerPacket>(UnheardInputs()) : Encode<RunnerPacket>(*ready);
    sent = NewestInput();
    pacer.Spend(packet.size());
    transport->Send(packet);
}

InputPacket MatchLink::UnheardInputs() const {
    const std::int32_t settled = std::max(heard, received);
    // With 10 received, 12 heard and inputs up to 15, this skips two and sends 13 to 15.
    InputPacket packet{received, settled + 1, {{local.begin() + (settled - received), local.end()}}};
    if (pacer.IsCheckpointDue() && !checksums.empty()) {
        packet.checkpoint = {static_cast<std::int32_t>(checksums.size()) * kTicksPerCheckpoint, checksums.back()};
    }
    return packet;
}

}  // namespace vandoria::lockstep
