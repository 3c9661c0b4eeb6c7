/*
 * Sets up a match in one process: it builds the settings, starts `Soccer`, hands over the players'
 * records and then advances on request. The object owns both the frame and the event list.
 */
#include "simulation/practice/PracticeMatch.h"

#include "simulation/records/Tuning.h"

namespace vandoria::sim {
namespace {

constexpr Stats kKeeper = {55, 60, 50, 50, 70};
constexpr Stats kDefender = {58, 55, 55, 72, 45};
constexpr Stats kSupport = {65, 62, 68, 60, 45};
constexpr Stats kSniper = {68, 75, 64, 52, 45};

}  // namespace

RuntimeConfig PracticeMatch::Config(std::int32_t seed) {
    RuntimeConfig config = StandardConfig();
    config.Seed = seed;
    // The result is used without a test, so the map of this scene must exist.
    config.Map = FindMapOfScene("CityStadium_Game")->id;
    config.isLocal = true;
    config.BotGoalKeeper = kKeeper;
    config.BotDefender = kDefender;
    config.BotSupport = kSupport;
    config.BotSniper = kSniper;
    return config;
}

RuntimePlayer PracticeMatch::Player() {
    return {"Practice", kKeeper, kDefender, kSupport, kSniper, true};
}

// `events` is declared before `frame` and so is built first, which matters because starting the
// frame already passes the list on.
PracticeMatch::PracticeMatch(const RuntimeConfig& config)
    : frame(Soccer::Start(config, config.isLocal ? 1 : kPlayerSlots, events)) {
    const lockstep::Bytes record = RuntimePlayer::ToByteArray(Player());
    for (int slot = 0; slot < frame.playerCount; ++slot) Soccer::SetPlayerData(frame, slot, record, events);
}

PracticeMatch PracticeMatch::BetweenBots(std::int32_t seed) {
    PracticeMatch match(Config(seed));
    // Has to follow the construction, in which the home player's record fields his side as usual.
    match.frame.SideOf(kHomePlayer).isBot = true;
    return match;
}

void PracticeMatch::Step(const Input& home, const Input& away) {
    Soccer::Step(frame, std::array{home, away}, events);
}

}  // namespace vandoria::sim
