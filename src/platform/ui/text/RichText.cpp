/*
 * Turns a tagged string into a flat list of characters, each carrying its own face, scale, colour
 * and link. The parser alternates between plain runs, which it appends, and brackets, which it
 * tries to read as tags. Opening and closing tags push and pop one stack per kind, and the tops of
 * those stacks style whatever is appended next. Since the stacks are independent, spans of
 * different kinds may overlap without nesting.
 */
#include "platform/ui/text/RichText.h"

#include <charconv>
#include <map>

#include <unicode/uchar.h>

#include "platform/base/Strings.h"

namespace vandoria {
namespace {

constexpr float kLargestScale = 8;

std::optional<Colour> ParseColour(std::string_view value) {
    static const std::map<std::string_view, uint32_t> kNamed{
        {"black", 0x000000},  {"white", 0xFFFFFF}, {"red", 0xFF0000},    {"green", 0x00FF00},  {"blue", 0x0000FF},
        {"yellow", 0xFFEB04}, {"grey", 0x808080},  {"orange", 0xFF8000}, {"purple", 0xA020F0},
    };
    // Names match exactly, so "Red" is not found here and then fails the "#" test below.
    if (const auto named = kNamed.find(value); named != kNamed.end()) return Rgb(named->second);

    const bool hasAlpha = value.size() == sizeof "#RRGGBBAA" - 1;
    if (!value.starts_with('#') || (!hasAlpha && value.size() != sizeof "#RRGGBB" - 1)) return {};
    uint32_t digits = 0;
    const char* const end = value.data() + value.size();
    // The parse stops at the first character that is no hex digit, so "#12G456" is refused here.
    // "#FF000080" gives 0xFF0000 after the shift and an alpha of 128/255.
    if (std::from_chars(value.data() + 1, end, digits, 16).ptr != end) return {};
    return hasAlpha ? Rgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255) : Rgb(digits);
}

std::optional<float> ParseScale(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const std::optional<double> number = ParseDouble(value.substr(0, value.size() - percent));
    // Written as a negation so that a NaN is refused along with zero and negatives.
    if (!number || !(*number > 0)) return {};
    // At a base size of 36, "40" gives about 1.11, while "80%" gives 0.8 at any base size.
    return static_cast<float>(glm::min<double>(*number / (percent ? 100 : baseSize), kLargestScale));
}

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : style(style) {}

    // The loop ends because each bracket uses up at least one character. The result is moved out,
    // so a parser serves for one text.
    RichText Parse(std::string_view source) {
        while (!source.empty()) {
            const size_t plain = style.rich ? std::min(source.find('<'), source.size()) : source.size();
            Append(source.substr(0, plain));
            source.remove_prefix(plain);
            if (!source.empty()) source.remove_prefix(ReadBracket(source));
        }
        return std::move(result);
    }

private:
    /// Returns how much of `rest` it used.
    size_t ReadBracket(std::string_view rest) {
        // Stopping at either bracket keeps a stray "<" from swallowing a later tag: in "a < b <i>"
        // the first one stands as text and "<i>" is still read.
        const size_t end = rest.find_first_of("<>", 1);
        if (end != rest.npos && rest[end] == '>' && ReadTag(rest.substr(1, end - 1))) return end + 1;
        Append("<");
        return rest.starts_with("<<") ? 2 : 1;
    }

    bool ReadTag(std::string_view tag) {
        if (tag == "br") {
            Append("\n");
            return true;
        }
        if (tag == "b") return Open(bold, std::optional(true));
        if (tag == "i") return Open(italic, std::optional(true));
        if (tag == "/b") return Close(bold);
        if (tag == "/i") return Close(italic);
        if (tag == "/color") return Close(colours);
        if (tag == "/size") return Close(scales);
        if (tag == "/link") return Close(links);

        // Without a "=", npos + 1 wraps to 0 and the value is the whole tag, which none of the
        // prefixes below then match.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag.starts_with("color=")) return Open(colours, ParseColour(value));
        if (tag.starts_with("size=")) return Open(scales, ParseScale(value, style.size));
        if (!tag.starts_with("link=")) return false;
        // The index is taken before the link is added, so the first link gets 0.
        links.push_back(static_cast<int>(result.links.size()));
        result.links.emplace_back(value);
        return true;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        // An unreadable value pushes nothing and returns false, which makes the bracket reader
        // show the tag as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    void Append(std::string_view text) {
        StyledCharacter character{.face = style.face, .italic = !italic.empty()};
        // Bold has an effect on the body face only.
        if (!bold.empty() && style.face == Face::Body) character.face = Face::BodyBold;
        if (!scales.empty()) character.scale = scales.back();
        if (!colours.empty()) character.colour = colours.back();
        if (!links.empty()) character.link = links.back();
        for (const char32_t code : DecodeUtf8(text)) {
            // Dropping this leaves one line break for a "\r\n".
            if (code == '\r') continue;
            character.code = code == '\t' ? U' ' : code;
            if (style.capitals) character.code = u_toupper(static_cast<UChar32>(character.code));
            result.characters.push_back(character);
        }
    }

    const TextStyle& style;
    RichText result;
    std::vector<bool> bold;
    std::vector<bool> italic;
    std::vector<Colour> colours;
    std::vector<float> scales;
    std::vector<int> links;
};

}  // namespace

RichText ParseRichText(std::string_view source, const TextStyle& style) {
    return Parser(style).Parse(source);
}

std::string EscapeTags(std::string_view text) {
    return ReplaceAll(text, "<", "<<");
}

}  // namespace vandoria
