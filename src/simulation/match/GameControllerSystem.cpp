/*
 * Drives the match as a chain of phases over two fields of the frame, `CurrentMatchState` and
 * `intermissionTimer`. `Update` counts the timer down, and a tick that finds it spent goes to
 * `EndPhase`, which picks what follows. During play the timer stays spent, so `EndPhase` runs on
 * every such tick and that is what moves the match clock. Steps that concern other systems go out
 * as signals, and `KickOff` comes back here as one of the implementers.
 */
#include "simulation/match/GameControllerSystem.h"

#include "simulation/match/Outcome.h"
#include "simulation/match/Signals.h"

namespace vandoria::sim {
namespace {

constexpr Fixed kLineUpTime = 6;
constexpr Fixed kCountdownTime = 4;
constexpr Fixed kResetTime = 2;
constexpr Fixed kFinalWhistleTime = 6;
constexpr Fixed kExitTime = 3;

/// The lengths of the super shots' scenes.
constexpr std::array kSuperDurations = {Fixed::FromRaw(0x33333), Fixed::FromRaw(0x3AAAA), Fixed::FromRaw(0x35555),
                                        Fixed::FromRaw(0x2E667)};

void EnterPhase(Frame& frame, MatchState phase, Fixed duration) {
    frame.CurrentMatchState = phase;
    frame.intermissionTimer = duration;
}

void AnnounceCountdown(Tick& tick) {
    // Rounding up gives each whole second one number: 3.9 and 3.1 both give 4, and 3 gives 3. The
    // exchange stores the number and raises the event only when it changes. `Update` calls this
    // with the timer above zero, so 0 is never announced.
    const std::int32_t second = tick.frame.intermissionTimer.Ceiling();
    if (std::exchange(tick.frame.countValue, second) != second) tick.Raise(EventCountDown{second});
}

void DefineWinner(Tick& tick) {
    Frame& frame = tick.frame;
    // The last subtraction may have taken the clock a little below zero.
    frame.TimeLeft = 0;
    EnterPhase(frame, MatchState::EndMatch, kFinalWhistleTime);
    // The referee of a relayed match decides by the same rule, so the screen and the reward agree.
    const Outcome home = OutcomeOf(frame, kHomePlayer);
    // On a draw both `winner` and `lose` name the home player, so `draw` has to be read first.
    tick.Raise(EventEndMatch{.draw = home == Outcome::Draw,
                             .winner = home == Outcome::Defeat ? kAwayPlayer : kHomePlayer,
                             .lose = home == Outcome::Victory ? kAwayPlayer : kHomePlayer});
}

void RunClock(Tick& tick) {
    if (tick.config.isTutorial) return;
    // The test comes before the subtraction, so the match ends on the tick after the one that used
    // up the clock.
    if (tick.frame.TimeLeft <= 0) return DefineWinner(tick);
    tick.frame.TimeLeft -= tick.dt;
}

void EndPhase(Tick& tick) {
    Frame& frame = tick.frame;
    switch (frame.CurrentMatchState) {
        case MatchState::Starting: frame.countValue = 0; return EnterPhase(frame, MatchState::KickOff, kCountdownTime);
        case MatchState::KickOff: return signals::KickOff(tick);
        case MatchState::InGame: return RunClock(tick);
        case MatchState::SuperScene:
            // The scene ends even if the executor can't be found; then only the signal is left
            // out.
            if (Footballer* executor = frame.FindFootballer(frame.SuperExecutor)) signals::OnSuperEnd(tick, *executor);
            frame.CurrentMatchState = MatchState::InGame;
            return RunClock(tick);
        case MatchState::Goal: signals::ResetField(tick); return EnterPhase(frame, MatchState::ResetField, kResetTime);
        case MatchState::ResetField: return EnterPhase(frame, MatchState::KickOff, kCountdownTime);
        case MatchState::EndMatch: frame.TimeLeft = 0; return EnterPhase(frame, MatchState::Exit, kExitTime);
        // `Init` lasts until `OnPlayerDataSet` finds everyone entered, and nothing follows `Exit`.
        case MatchState::Init:
        case MatchState::Exit: return;
    }
}

}  // namespace

void GameControllerSystem::Start(Tick& tick) {
    tick.frame.TimeLeft = tick.config.MatchDuration;
    EnterPhase(tick.frame, MatchState::Init, 0);
}

void GameControllerSystem::Update(Tick& tick) {
    if (tick.frame.intermissionTimer <= 0) return EndPhase(tick);
    if (tick.frame.CurrentMatchState == MatchState::KickOff) AnnounceCountdown(tick);
    tick.frame.intermissionTimer -= tick.dt;
}

void GameControllerSystem::OnPlayerDataSet(Tick& tick) {
    // Called for each record that arrives, but gets past this loop only when no slot is still
    // waiting. A match with one player starts on the first record.
    for (int slot = 0; slot < tick.frame.playerCount; ++slot) {
        if (!tick.frame.players[slot].enterMatch) return;
    }
    tick.Raise(EventStartMatch{});
    EnterPhase(tick.frame, MatchState::Starting, kLineUpTime);
}

void GameControllerSystem::KickOff(Tick& tick) {
    tick.Raise(EventKickOff{});
    // The timer is left spent on purpose: a positive value here would hold the match clock back
    // until it ran out.
    tick.frame.CurrentMatchState = MatchState::InGame;
}

void GameControllerSystem::OnSuper(Tick& tick, const Footballer& player) {
    if (!tick.frame.InPlay()) return;
    tick.frame.SuperExecutor = player.entity;
    // One draw picks both the announced scene and the length of the phase, so the two can't drift
    // apart.
    const std::int32_t type = tick.random.Integer(0, kSuperDurations.size());
    tick.Raise(EventSuper{{player.entity}, type, kSuperDurations[type]});
    EnterPhase(tick.frame, MatchState::SuperScene, kSuperDurations[type]);
}

}  // namespace vandoria::sim
