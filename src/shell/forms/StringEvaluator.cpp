/*
 * Judges typed text, decoding UTF-8 into code points for the character tests and counting UTF-16
 * units for the length tests. The strength score adds up the small predicates, and the valid and
 * strong checks demand them together. The e-mail check works on its own, converting the domain to
 * ASCII before it judges the address.
 */
#include "shell/forms/StringEvaluator.h"

#include <algorithm>
#include <set>

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/base/Unicode.h"
#include "platform/engine/Engine.h"

namespace vandoria::StringEvaluator {
namespace {

constexpr std::string_view kRandomCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::u32string_view kSpecialCharacters = U"!@#$%^&*?_~-£().,";

bool HasAny(std::string_view text, bool (*isWanted)(char32_t)) {
    return std::ranges::any_of(DecodeUtf8(text), isWanted);
}

bool IsBlank(std::string_view text) {
    // An empty text counts as blank too, since `all_of` holds for an empty range.
    return std::ranges::all_of(DecodeUtf8(text), Unicode::IsWhiteSpace);
}

bool HasMixedCase(std::string_view text) {
    return HasUpperCaseLetter(text) && HasLowerCaseLetter(text);
}

bool HasInnerDot(std::string_view domain) {
    // The search skips the first character, so "a.b" passes, while ".com" has no dot left to find
    // and "a." has nothing after it.
    const size_t dot = domain.find('.', 1);
    return dot != domain.npos && dot + 1 < domain.size();
}

}  // namespace

std::pair<bool, std::string> CheckEmail(std::string_view inValue) {
    if (IsBlank(inValue)) return {};
    const size_t at = inValue.find('@');
    // Such a text comes back unchanged with its refusal, unlike a blank one.
    if (at == inValue.npos || at + 1 == inValue.size()) return {false, std::string(inValue)};

    const std::optional<std::string> domain = Unicode::ToAsciiDomain(inValue.substr(at + 1));
    if (!domain) return {};
    const std::string address = std::string(inValue.substr(0, at + 1)) + *domain;
    // The split was at the first @, so a second one ends up in the domain and is refused here. `at
    // > 0` demands something before the @.
    return {at > 0 && HasInnerDot(*domain) && !Contains(*domain, "@") && !HasAny(address, Unicode::IsWhiteSpace),
            address};
}

std::string RandomString(std::string initialValue, int length) {
    constexpr int kChoices = kRandomCharacters.size();
    for (int i = 0; i < length; ++i) initialValue += kRandomCharacters[Service<Random>().Range(0, kChoices)];
    return initialValue;
}

int GetStringStrength(std::string_view inString, int maxStringLength, int firstMinEscalation, int secondMinEscalation) {
    if (IsBlank(inString) || !HasMaximumLength(inString, maxStringLength)) return 0;
    // Each test adds 0 or 1. With a maximum of 20 and steps at 6 and 10, "abcdeF12" gets 1 for
    // length, 1 for mixed case and 1 for its digits, so 3.
    return HasMinimumLength(inString, firstMinEscalation) + HasMinimumLength(inString, secondMinEscalation) +
           HasMixedCase(inString) + HasDigit(inString) + HasSpecialChar(inString);
}

bool HasMaximumLength(std::string_view text, int maxLength) {
    return Utf16Length(text) <= maxLength;
}

bool HasMinimumLength(std::string_view text, int minLength) {
    return Utf16Length(text) >= minLength;
}

bool HasMinimumUniqueChars(std::string_view text, int minUniqueChars) {
    const std::u32string characters = DecodeUtf8(text);
    // The set drops repeats, so "aab" has 2.
    return std::ssize(std::set(characters.begin(), characters.end())) >= minUniqueChars;
}

bool HasUpperCaseLetter(std::string_view text) {
    return HasAny(text, Unicode::IsUpperCase);
}

bool HasLowerCaseLetter(std::string_view text) {
    return HasAny(text, Unicode::IsLowerCase);
}

bool HasDigit(std::string_view text) {
    return HasAny(text, Unicode::IsDigit);
}

bool HasSpecialChar(std::string_view text) {
    // Only the listed characters count, so "/" does not. The text is decoded because £ takes more
    // than one byte in UTF-8.
    return DecodeUtf8(text).find_first_of(kSpecialCharacters) != std::u32string::npos;
}

bool IsStrongString(std::string_view text, int minLength, int maxLength) {
    return IsValidString(text, minLength, maxLength) && HasMixedCase(text) && (HasDigit(text) || HasSpecialChar(text));
}

bool IsValidString(std::string_view inString, int requiredMinLength, int requiredMaxLength, int requiredUniqueChars,
                   bool requireNonAlphanumeric, bool requireLowercase, bool requireUppercase, bool requireDigit) {
    // A requirement that is switched off makes its clause true; with the defaults only the two
    // lengths matter.
    return HasMinimumLength(inString, requiredMinLength) && HasMaximumLength(inString, requiredMaxLength) &&
           HasMinimumUniqueChars(inString, requiredUniqueChars) &&
           (!requireNonAlphanumeric || HasSpecialChar(inString)) &&
           (!requireLowercase || HasLowerCaseLetter(inString)) && (!requireUppercase || HasUpperCaseLetter(inString)) &&
           (!requireDigit || HasDigit(inString));
}

}  // namespace vandoria::StringEvaluator
