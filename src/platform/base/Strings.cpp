/*
 * Converts, searches, splits and parses UTF-8 text. Case changes touch ASCII letters alone, so
 * they cannot break a multi-byte character. Both number parsers share one template, and the UTF-16
 * length is counted on the characters that the decoder yields.
 */
#include "platform/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace vandoria {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Map(std::string_view text, char (*convert)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

// Gives a number only if the whole trimmed text is one: `12x` stops early and 2147483648 overflows
// an int, so both give nothing, as does blank text.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so a plus is dropped here. The exception keeps `+-5`
    // from passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` reads `inf` and `nan` as doubles; `isfinite` turns them away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return Map(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Map(text, Upper);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

// The result is a view into `text` and must not outlive its characters.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so it leaves the text unchanged. Inserted text
    // is not searched again: `a` to `aa` in `aba` gives `aabaa`.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string PercentEncode(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // Only ASCII letters differ between their two cases. Other bytes are escaped singly, so
        // `é` becomes `%C3%A9`.
        const bool plain = Lower(c) != Upper(c) || Contains("0123456789-._~", {&c, 1});
        result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    const auto* const bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t at = 0; at < text.size();) {
        UChar32 character = 0;
        // Moves `at` on by at least one byte, and sets a negative character for a malformed
        // sequence.
        U8_NEXT(bytes, at, text.size(), character);
        characters += character < 0 ? kReplacementCharacter : static_cast<char32_t>(character);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // The append macro checks no bounds, so room for the longest encoding, four bytes a character,
    // is made first and cut afterwards.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text.data(), length, character);
    text.resize(length);
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    // Characters above U+FFFF take two units, so U+1F600 counts as 2.
    for (const char32_t character : DecodeUtf8(text)) units += U16_LENGTH(character);
    return units;
}

}  // namespace vandoria
