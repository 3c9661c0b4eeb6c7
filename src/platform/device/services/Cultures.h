#pragma once

#include <optional>
#include <string>

namespace vandoria::device {

/// What the language with that two-letter code calls itself: "italiano" for "it", "Deutsch" for "de".
/// Nothing when the device knows no culture of such a language.
std::optional<std::string> NativeLanguageName(const std::string& code);

/// Lower-cases the letters of every script.
std::string ToLowerInAnyScript(const std::string& text);

}  // namespace vandoria::device
