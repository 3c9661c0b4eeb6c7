/*
 * Chooses a font file for each character with fontconfig, and answers measuring and drawing
 * requests from it. `FileFor` remembers the choice per face and character, `Match` opens each file
 * once, and `Kerning` keeps its results by pair. The files stay in `files` as long as this object
 * lives, so the plain pointers in the other members remain valid. Since measuring and drawing both
 * go through `FileFor`, they agree on the font.
 */
#include "platform/render/widgets/Fonts.h"

#include <fontconfig/fontconfig.h>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vandoria::render {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// Controls, joiners, direction marks and variation selectors.
bool TakesNoRoom(char32_t character) {
    return character < ' ' || (character >= 0x200B && character <= 0x200F) ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0xFE00 && character <= 0xFE0F);
}

std::string TextOf(const Pattern& pattern, const char* property) {
    // Stays null when the property is absent. The text belongs to the pattern, so it is copied.
    FcChar8* text = nullptr;
    FcPatternGetString(pattern.get(), property, 0, &text);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Pattern BestMatch(FcConfig* system, const char* name, char32_t character) {
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    const std::shared_ptr<FcCharSet> needed(FcCharSetCreate(), FcCharSetDestroy);
    if (character != 0) {
        // This weighs in the match but does not guarantee the character, so `Choose` checks the
        // result with `Has`.
        FcCharSetAddChar(needed.get(), character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, needed.get());
    }
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    // Glyphs are kept as coverage alone, which has no place for a colour font's own colours.
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    // Fontconfig requires both substitutions before a match.
    FcConfigSubstitute(system, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    return {FcFontMatch(system, pattern.get(), &result), FcPatternDestroy};
}

}  // namespace

void Fonts::Install() {
    Engine::Current().Provide<FontMetrics>(Static<Fonts>());
}

Fonts::Fonts() : system(FcInitLoadConfigAndFonts(), FcConfigDestroy) {
    // The order has to follow the values of `Face`, which index this array.
    faces = {Find("Lato", "semibold", "fonts-lato"), Find("Lato", "black", "fonts-lato"),
             Find("League Spartan", "bold", "fonts-league-spartan")};
    icons = Find("FontAwesome", "regular", "fonts-font-awesome");
}

float Fonts::Advance(Face face, char32_t character) {
    const FontFile* const file = FileFor(face, character);
    return file ? file->Advance(character) : 0;
}

float Fonts::Kerning(Face face, char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace({face, left, right});
    if (isNew) {
        const FontFile* const file = FileFor(face, left);
        // Kerning exists only within one font. For a pair from two files the stored value stays 0.
        if (file && file == FileFor(face, right)) entry->second = file->Kerning(left, right);
    }
    return entry->second;
}

Coverage Fonts::Rasterise(Face face, const GlyphRequest& request) {
    const FontFile* const file = FileFor(face, request.character);
    return file ? file->Rasterise(request) : Coverage();
}

const FontFile* Fonts::Find(const std::string& family, const std::string& weight, std::string_view package) {
    // Zero stands for no particular character, so only family and weight count.
    const Found found = Match((family + ":" + weight).c_str(), 0);
    if (!found.file) {
        Log::Error("The font {} is missing and no other can stand in: install the package {}", family, package);
    } else if (found.family != family) {
        Log::Warning("The font {} is missing, so {} stands in: install the package {}", family, found.family, package);
    }
    return found.file;
}

Fonts::Found Fonts::Match(const char* pattern, char32_t character) {
    const Pattern match = BestMatch(system.get(), pattern, character);
    if (!match) return {};
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    const auto [entry, isNew] = files.try_emplace({TextOf(match, FC_FILE), index});
    // A file that fails to open leaves a null entry, and is not opened again.
    if (isNew) entry->second = FontFile::Open(entry->first.first, index);
    return {entry->second.get(), TextOf(match, FC_FAMILY)};
}

const FontFile* Fonts::FileFor(Face face, char32_t character) {
    const auto [entry, isNew] = chosen.try_emplace({face, character});
    // The null entry stays for characters that take no room, so they measure 0 and draw nothing.
    if (isNew && !TakesNoRoom(character)) entry->second = Choose(face, character);
    return entry->second;
}

const FontFile* Fonts::Choose(Face face, char32_t character) {
    const FontFile* const own = faces[static_cast<size_t>(face)];
    // Icons come first, so a text font with glyphs at the same codes cannot replace them.
    if (IsIconCharacter(character)) return icons;
    if (own && own->Has(character)) return own;
    const FontFile* const other = Match(face == Face::Body ? "Lato:semibold" : "Lato:black", character).file;
    // If no font has the character the face's own is kept, and shows its sign for a missing glyph.
    return other && other->Has(character) ? other : own;
}

}  // namespace vandoria::render
