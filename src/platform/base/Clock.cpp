/*
 * Supplies the machine's clock and converts times to and from ISO text. Parsing goes through a
 * `TimeReader`, whose calls each take characters off the front of `rest`, so the order of the
 * calls is the format. A misfit clears `valid` but reading goes on, and `ParseIsoTime` gives the
 * verdict once at the end.
 */
#include "platform/base/Clock.h"

#include <fmt/core.h>

namespace vandoria {
namespace {

using namespace std::chrono;

class SystemClock : public WallClock {
public:
    UtcTime Now() const override { return floor<milliseconds>(system_clock::now()); }
};

/// Takes the pieces of a time off the front of a text; `valid` stays true while they all fit.
struct TimeReader {
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool Accept(char mark) {
        if (!rest.starts_with(mark)) return false;
        rest.remove_prefix(1);
        return true;
    }

    int Number(int digits, int limit) {
        int value = 0;
        // Too few digits leave `digits` above zero, which the next line turns into a misfit; the
        // limit is an upper bound only.
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
        valid = valid && digits == 0 && value <= limit;
        return value;
    }

    int NumberAfter(char mark, int limit) {
        valid = Accept(mark) && valid;
        return Number(2, limit);
    }

    minutes HoursAndMinutes() {
        const hours hour(Number(2, 23));
        return hour + minutes(NumberAfter(':', 59));
    }

    milliseconds TimeOfDay() {
        milliseconds time = HoursAndMinutes();
        time += seconds(NumberAfter(':', 59));
        if (Accept('.')) {
            // The weight runs 100, 10, 1 and then 0, so digits past the third are read but add
            // nothing: ".2567" gives 256 ms.
            for (int weight = 100; AtDigit(); weight /= 10) time += milliseconds(Number(1, 9) * weight);
        }
        // A zone ahead of UTC is subtracted, which may go below zero: "01:00+02:00" is an hour
        // before midnight, and adding the date then lands on the day before.
        if (Accept('+')) return time - HoursAndMinutes();
        if (Accept('-')) return time + HoursAndMinutes();
        Accept('Z');
        return time;
    }

    std::string_view rest;
    bool valid = true;
};

}  // namespace

const WallClock& WallClock::System() {
    static const SystemClock clock;
    return clock;
}

std::string FormatIsoTime(UtcTime time) {
    // `floor` rounds towards the past, so a moment before 1970 still has a time of day that is not
    // negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<UtcTime> ParseIsoTime(std::string_view text) {
    TimeReader reader{text};
    // The braces matter: they evaluate the parts from left to right, as the text is consumed.
    const year_month_day date{year(reader.Number(4, 9999)), month(reader.NumberAfter('-', 12)),
                              day(reader.NumberAfter('-', 31))};
    const milliseconds time = reader.Accept('T') || reader.Accept(' ') ? reader.TimeOfDay() : milliseconds(0);
    // `ok` catches what the limits let through, such as month 0 or 30 February.
    if (!reader.valid || !reader.rest.empty() || !date.ok()) return std::nullopt;
    return sys_days(date) + time;
}

}  // namespace vandoria
