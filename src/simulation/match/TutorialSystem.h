#pragma once

#include "simulation/match/Tick.h"

namespace vandoria::sim {

/// Walks the home player through moving, passing, shooting and a super shot. The ball's rules end the steps that wait
/// for a pass or a kick; this system ends the others, and the match.
struct TutorialSystem {
    /// How long the script waits after a step that the overlay has something to say about.
    static constexpr Fixed kPause = 3;

    static void Start(Tick& tick);
    static void Update(Tick& tick);

    static void KickOff(Tick& tick);
    static void TutorialAdvance(Tick& tick, TutorialState tstate);
};

}  // namespace vandoria::sim
