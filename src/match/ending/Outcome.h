#pragma once

namespace vandoria {

/// How a match ended for the local player.
enum class Outcome { Victory, Draw, Defeat };

constexpr Outcome OutcomeOf(int localGoals, int remoteGoals) {
    return localGoals == remoteGoals ? Outcome::Draw : localGoals > remoteGoals ? Outcome::Victory : Outcome::Defeat;
}

}  // namespace vandoria
