#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace vandoria {

using Date = std::chrono::year_month_day;

/// In the device's time zone.
Date Today();

/// In whole calendar years; -1 for somebody who is not born yet.
int AgeOn(Date day, Date born);

/// "5/11/1985"
std::string FormatBirthDate(Date born);
/// Reads that form, whatever the locale, and passes over a time of day behind it.
std::optional<Date> ParseBirthDate(std::string_view text);

}  // namespace vandoria
