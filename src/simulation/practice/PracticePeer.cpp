#include "simulation/practice/PracticePeer.h"

#include "simulation/practice/PracticeMatch.h"
#include "simulation/practice/ScriptedPlayer.h"

namespace vandoria::sim {

RuntimeConfig PracticePeer::Config(std::int32_t seed) {
    RuntimeConfig config = PracticeMatch::Config(seed);
    config.isLocal = false;
    return config;
}

PracticePeer::PracticePeer(std::int32_t seed, int slot, std::unique_ptr<lockstep::Transport> transport)
    : runner(Config(seed), {kPlayerSlots, slot}, std::move(transport),
             {.onGameStart = [this] { runner.SendPlayerData(RuntimePlayer::ToByteArray(PracticeMatch::Player())); },
              .pollInput = [this] { return Poll(); }},
             {.onDesync = [this](std::int32_t) { desynced = true; }}) {}

void PracticePeer::Advance(double seconds) {
    runner.Advance(seconds);
    const Frame& frame = runner.Verified();
    if (frame.CurrentMatchState == MatchState::Exit) finalChecksums[frame.tick] = lockstep::Checksum(frame);
}

bool PracticePeer::IsOver() const {
    // The two verify in steps of their own, so it takes a few frames for them to have one in common.
    constexpr std::size_t kFramesToCompare = 120;
    return finalChecksums.size() >= kFramesToCompare;
}

bool PracticePeer::AgreesWith(const PracticePeer& other) const {
    return !desynced && !other.desynced &&
           std::ranges::find_first_of(finalChecksums, other.finalChecksums) != finalChecksums.end();
}

Input PracticePeer::Poll() const {
    const Frame& frame = runner.Predicted();
    Input input = ScriptedInput(frame, PlayerRef::FromIndex(runner.LocalPlayer()));
    // A thumb is never quite still, and an input that changes on every tick costs the most to send.
    constexpr int kTremor = 2048;
    if (input.MovementState > 0) input.MovementState.raw -= lockstep::Random(frame.tick).Integer(0, kTremor);
    return input;
}

}  // namespace vandoria::sim
