/*
 * Answers questions of language and script, with ICU for language names and lower case and the C
 * library for dates.
 */
#include "platform/device/services/Cultures.h"

#include <algorithm>
#include <clocale>
#include <ctime>
#include <span>

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vandoria::device {
namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

std::optional<std::string> NativeLanguageName(const std::string& code) {
    int32_t count = 0;
    const icu::Locale* const first = icu::Locale::getAvailableLocales(count);
    const std::span cultures(first, count);
    // Takes the first available locale of the language, whatever its region.
    const auto culture = std::ranges::find(cultures, code, &icu::Locale::getLanguage);
    if (culture == cultures.end()) return std::nullopt;

    icu::UnicodeString name;
    return ToUtf8(culture->getDisplayLanguage(*culture, name));
}

std::string FormatLocalTime(UtcTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);

    // The empty name selects the locale set in the environment; if that is not installed, "C"
    // gives English names.
    locale_t culture = newlocale(LC_TIME_MASK, "", nullptr);
    if (!culture) culture = newlocale(LC_TIME_MASK, "C", nullptr);
    char text[128];
    // The length is 0 when the text does not fit, which gives an empty string.
    const size_t length = strftime_l(text, sizeof text, "%a, %d %B %Y %H:%M", &local, culture);
    freelocale(culture);
    return {text, length};
}

std::string ToLowerInAnyScript(const std::string& text) {
    // The root locale keeps the result the same on every device: "I" becomes "i" even under
    // Turkish.
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()));
}

}  // namespace vandoria::device
