#pragma once

#include <optional>
#include <string>

#include "server/api/Call.h"

namespace vandoria::server {

inline constexpr char kPrestigeStatistic[] = "prestige";

// Each of these is about the caller.
std::optional<int> ScoreOf(Call& call, const std::string& statistic);
/// Lists him with 0, unless he is listed already.
void EnterLeaderboard(Call& call, const std::string& statistic);
/// Returns the new score. None falls below 0.
int AddScore(Call& call, const std::string& statistic, int change);

}  // namespace vandoria::server
