#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandoria::Unicode {

// The classes of characters, in every script.
bool IsUpperCase(char32_t character);
bool IsLowerCase(char32_t character);
bool IsDigit(char32_t character);
bool IsWhiteSpace(char32_t character);

std::string ToLowerCase(std::string_view text);

/// "xn--bcher-kva.example" for "bücher.example"; one that is ASCII already keeps its case. Nothing for a name that
/// IDNA rejects.
std::optional<std::string> ToAsciiDomain(std::string_view domain);

}  // namespace vandoria::Unicode
