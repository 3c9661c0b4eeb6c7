/*
 * Turns the time left until an event's start into the texts of the row, the banner and the closing
 * notice.
 */
#include "progression/events/EventTimes.h"

#include <fmt/core.h>

#include "platform/engine/Engine.h"

namespace vandoria::EventTimes {

using namespace std::chrono_literals;

namespace {

constexpr char kLive[] = "<color=#00FF00>Live</color>";

// Dividing durations drops the remainder: 26 h 5 min 40 s gives "01d 02h 05m".
std::string DaysHoursMinutes(Span span) {
    return fmt::format("{:02}d {:02}h {:02}m", span / 24h, span % 24h / 1h, span % 1h / 1min);
}

}  // namespace

Span Until(UtcTime expireDate) {
    return expireDate - Service<WallClock>().Now();
}

bool IsOver(Span left) {
    return left <= -1h;
}

std::string RowCountdown(Span left) {
    if (left > 0s) return "Live in " + DaysHoursMinutes(left);
    return IsOver(left) ? "" : kLive;
}

std::string BannerCountdown(Span left) {
    // Hours are not split into days here: two days and two hours read "50h".
    return left > 0s ? fmt::format("Live in {}h {:02}m {:02}s", left / 1h, left % 1h / 1min, left % 1min / 1s) : kLive;
}

std::string ClosingCountdown(Span left) {
    // With 30 h left until the start, the board has 6 h to go.
    return left > 24h ? "Leaderboard closes in " + DaysHoursMinutes(left - 24h)
                      : "<color=#00FF00>Leaderboard closed</color>";
}

}  // namespace vandoria::EventTimes
