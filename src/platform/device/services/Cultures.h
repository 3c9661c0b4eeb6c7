#pragma once

#include <optional>
#include <string>

#include "platform/base/Clock.h"

namespace vandoria::device {

/// What the language with that two-letter code calls itself: "italiano" for "it", "Deutsch" for "de".
/// Nothing when the device knows no culture of such a language.
std::optional<std::string> NativeLanguageName(const std::string& code);

/// "Sat, 26 December 2026 19:00", in the device's time zone and language.
std::string FormatLocalTime(UtcTime time);

/// Lower-cases the letters of every script.
std::string ToLowerInAnyScript(const std::string& text);

}  // namespace vandoria::device
