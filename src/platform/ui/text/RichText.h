#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text/TextStyle.h"

namespace vandoria {

struct StyledCharacter {
    char32_t code = 0;
    Face face = Face::Body;
    bool italic = false;
    /// Of the style's size.
    float scale = 1;
    /// In place of the text's own.
    std::optional<Colour> colour;
    /// An index into the links, or -1.
    int link = -1;
};

struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

/// Reads `<b>`, `<i>`, `<color=#RRGGBB>` (or with alpha, or a name), `<size=40>` (or `80%`) and `<link="id">`, each
/// with its closing tag, and `<br>`. "<<" is one "<", and whatever is no such tag stands as it is.
RichText ParseRichText(std::string_view source, const TextStyle& style);

/// Makes `text` show as it is when it is put into a rich text.
std::string EscapeTags(std::string_view text);

}  // namespace vandoria
