/*
 * Plays the tutorial as a script: `tutCurrent` is the step, and `tutTimer` a pause during which
 * `Update` leaves the steps' own checks alone. Some steps end here, others when another system
 * calls for `TutorialAdvance`. `GameControllerSystem` doesn't run the clock in a tutorial, so free
 * play counts it down here.
 */
#include "simulation/match/TutorialSystem.h"

namespace vandoria::sim {
namespace {

constexpr Fixed kFarewellTime = 2;

void Leave(Tick& tick) {
    tick.frame.tutTimer = kFarewellTime;
    TutorialSystem::TutorialAdvance(tick, TutorialState::Exit);
}

void AwaitPossession(Tick& tick, const Side& home) {
    // Takes two ticks: one notes that the selected footballer has the ball, and the next clears
    // the note and moves on.
    if (std::exchange(tick.frame.isEnded, false)) return TutorialSystem::TutorialAdvance(tick, TutorialState::Pass);
    const Footballer* selected = tick.frame.FindFootballer(home.currentSelected);
    tick.frame.isEnded = selected && selected->HasBall;
}

void RunFreePlay(Tick& tick) {
    Frame& frame = tick.frame;
    if (frame.TimeLeft > 0) {
        // Time stands still while the ball is out of play, but the step goes on.
        if (frame.InPlay()) frame.TimeLeft -= tick.dt;
        return;
    }
    frame.TimeLeft = 0;
    frame.tutTimer = TutorialSystem::kPause;
    // Going straight to `Exit` bypasses `DefineWinner`, so the end is announced by `AnnounceEnd`,
    // as a draw whatever the score.
    frame.CurrentMatchState = MatchState::Exit;
    TutorialSystem::TutorialAdvance(tick, TutorialState::End);
}

void AnnounceEnd(Tick& tick) {
    // The `Exit` step comes by on every tick, and the flag lets the event out once.
    if (std::exchange(tick.frame.ended, true)) return;
    tick.Raise(EventEndMatch{.draw = true, .winner = kHomePlayer, .lose = kAwayPlayer});
}

}  // namespace

void TutorialSystem::Start(Tick& tick) {
    tick.frame.tutTimer = kPause;
    TutorialAdvance(tick, TutorialState::Greetings);
}

void TutorialSystem::Update(Tick& tick) {
    Frame& frame = tick.frame;
    if (frame.tutCurrent == TutorialState::End && frame.GetPlayerInput(kHomePlayer.Index()).Start.IsDown()) Leave(tick);
    if (frame.tutTimer > 0) {
        frame.tutTimer -= tick.dt;
        return;
    }
    if (frame.tutCurrent == TutorialState::End) Leave(tick);

    Side& home = frame.SideOf(kHomePlayer);
    switch (frame.tutCurrent) {
        case TutorialState::Move: return AwaitPossession(tick, home);
        // Topped up on every tick, so the meter is full again however it was spent; `Max` never
        // lowers it.
        case TutorialState::Super: home.Super = Max(home.Super, kFullSuper); return;
        case TutorialState::FreePlay: return RunFreePlay(tick);
        case TutorialState::Exit: return AnnounceEnd(tick);
        default: return;
    }
}

void TutorialSystem::KickOff(Tick& tick) {
    // Kick-offs after a goal find a later step and leave the script where it is.
    if (tick.frame.tutCurrent == TutorialState::Greetings) TutorialAdvance(tick, TutorialState::Move);
}

void TutorialSystem::TutorialAdvance(Tick& tick, TutorialState tstate) {
    tick.frame.tutCurrent = tstate;
    tick.Raise(EventTutorialStep{tstate});
}

}  // namespace vandoria::sim
