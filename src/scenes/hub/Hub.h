#pragma once

#include "scenes/kit/Piece.h"

namespace vandoria {

class EventBanner;

void BuildTrainingBattlePage(const Node& pages);
void BuildLevelUpPage(const Node& pages);

void BuildProfilePage(const Node& pages);
/// The prestige leaderboard, the list of events and an event's leaderboard.
void BuildRankingPages(const Node& pages);
EventBanner& FillEventBanner(const Node& tile);

/// Build it after the pages that it leads to: it has a button for each of them that the scene holds.
void BuildDashboardPage(const Node& pages);

void BuildStorePage(const Node& pages);
void BuildTrophyRoadPage(const Node& pages);

/// Add it after the pages on which it shows.
void AddCurrencyBar(SceneObject& scene, const Node& pages);

}  // namespace vandoria
