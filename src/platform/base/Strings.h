#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Case here is that of ASCII, which is what ids, keys and scene names are made of.
namespace vandoria {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// Empty pieces are kept, so there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// A decimal number with an optional sign and blanks around it, and nothing else.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Escapes all but letters, digits and "-._~", for use inside an address.
std::string PercentEncode(std::string_view text);

/// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// The length in UTF-16 units, in which the limits of names and passwords are given.
int Utf16Length(std::string_view text);

}  // namespace vandoria
