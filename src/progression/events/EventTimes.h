#pragma once

#include <string>

#include "platform/base/Clock.h"

// An event's leaderboard closes a day before the event goes live, and it is live for an hour. Each of these takes the
// time left until it goes live.
namespace vandoria::EventTimes {

using Span = std::chrono::milliseconds;

/// By the engine's clock.
Span Until(UtcTime expireDate);

bool IsOver(Span left);
std::string RowCountdown(Span left);
std::string BannerCountdown(Span left);
std::string ClosingCountdown(Span left);

}  // namespace vandoria::EventTimes
