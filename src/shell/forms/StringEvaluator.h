#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Maths.h"

/// The checks of what players type. Lengths are in UTF-16 units.
namespace vandoria::StringEvaluator {

inline constexpr Colour rightStringColor{0, 1, 0, 1};
inline constexpr Colour wrongStringColor{1, 0, 0, 1};

/// The verdict, and the address with its domain in ASCII; that is empty for a blank text or an impossible domain.
std::pair<bool, std::string> CheckEmail(std::string_view inValue);

/// Appends that many capitals and digits.
std::string RandomString(std::string initialValue, int length);

/// From 0 to 5: a point for each of the two lengths reached, for mixed case, a digit and a special character.
/// A blank or overlong text has none.
int GetStringStrength(std::string_view inString, int maxStringLength, int firstMinEscalation, int secondMinEscalation);

bool HasMaximumLength(std::string_view text, int maxLength);
bool HasMinimumLength(std::string_view text, int minLength);
bool HasMinimumUniqueChars(std::string_view text, int minUniqueChars);
bool HasUpperCaseLetter(std::string_view text);
bool HasLowerCaseLetter(std::string_view text);
bool HasDigit(std::string_view text);
bool HasSpecialChar(std::string_view text);

/// Of mixed case, and with a digit or a special character.
bool IsStrongString(std::string_view text, int minLength, int maxLength);
bool IsValidString(std::string_view inString, int requiredMinLength, int requiredMaxLength, int requiredUniqueChars = 0,
                   bool requireNonAlphanumeric = false, bool requireLowercase = false, bool requireUppercase = false,
                   bool requireDigit = false);

}  // namespace vandoria::StringEvaluator

namespace vandoria::StringExtensions {

inline bool IsValidEmailString(std::string_view inValue) {
    return StringEvaluator::CheckEmail(inValue).first;
}

}  // namespace vandoria::StringExtensions
