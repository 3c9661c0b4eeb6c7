#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vandoria {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The date and time of day. Any thread may read it.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual UtcTime Now() const = 0;

    /// The machine's own.
    static const WallClock& System();
};

/// A clock that moves only when it is told to.
class ManualClock : public WallClock {
public:
    explicit ManualClock(UtcTime start) : microseconds(std::chrono::microseconds(start.time_since_epoch()).count()) {}

    UtcTime Now() const override { return UtcTime(std::chrono::milliseconds(microseconds / 1000)); }
    void Advance(std::chrono::microseconds span) { microseconds += span.count(); }

private:
    std::atomic<int64_t> microseconds;
};

/// "2026-12-26T13:14:46.250Z"
std::string FormatIsoTime(UtcTime time);

/// Reads a date, optionally followed by a time of day, a fraction and "Z" or an offset. No zone means UTC.
std::optional<UtcTime> ParseIsoTime(std::string_view text);

}  // namespace vandoria
