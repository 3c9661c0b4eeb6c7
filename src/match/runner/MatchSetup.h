#pragma once

#include "backend/cards/SoccerInformations.h"
#include "shell/state/GameConfig.h"
#include "simulation/records/RuntimeConfig.h"

// From the game's settings and cards to the simulation's records.
namespace vandoria {

/// Each stat times `factor`, rounded down.
sim::Stats StatsOf(const SoccerStats& stats, float factor = 1);

/// How strong a bot is beside its cards. It takes one step up, once the player has won `stepbot` bot matches.
float BotFactor(const GameConfig& settings, int botMatchesWon);

/// All of a match's configuration that the settings decide.
sim::RuntimeConfig ConfigFrom(const GameConfig& settings);

}  // namespace vandoria
