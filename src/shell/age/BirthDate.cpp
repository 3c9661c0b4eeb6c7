/*
 * Turns a date of birth into an age and into day/month/year text and back, whatever the locale.
 * Parsing yields nothing unless the text holds a real calendar date.
 */
#include "shell/age/BirthDate.h"

#include <fmt/chrono.h>

#include "platform/base/Clock.h"
#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"

namespace vandoria {

using namespace std::chrono;

Date Today() {
    const std::tm now = fmt::localtime(system_clock::to_time_t(Service<WallClock>().Now()));
    return year(now.tm_year + 1900) / (now.tm_mon + 1) / now.tm_mday;
}

int AgeOn(Date day, Date born) {
    if (born > day) return -1;
    // Compares month and day alone: somebody born on 20 June 2010 is 12 on 19 June 2023 and 13 the
    // day after.
    const bool hadBirthday = day.month() / day.day() >= born.month() / born.day();
    return int(day.year()) - int(born.year()) - (hadBirthday ? 0 : 1);
}

std::string FormatBirthDate(Date born) {
    return fmt::format("{}/{}/{}", unsigned(born.day()), unsigned(born.month()), int(born.year()));
}

std::optional<Date> ParseBirthDate(std::string_view text) {
    const std::vector<std::string> parts = Split(text.substr(0, text.find(' ')), '/');
    if (parts.size() != 3) return std::nullopt;

    // The calendar's types wrap a number that is too large, and could make a real date of it.
    const auto number = [&](size_t index, int largest) {
        const int value = ParseInt(parts[index]).value_or(0);
        return value > 0 && value <= largest ? value : 0;
    };
    // 31/4/2000 passes the ranges, but ok() refuses it, as April has 30 days. Year 0 needs its own
    // check, because ok() accepts it.
    const Date date = year(number(2, 9999)) / number(1, 12) / number(0, 31);
    return date.ok() && date.year() != year(0) ? std::optional(date) : std::nullopt;
}

}  // namespace vandoria
