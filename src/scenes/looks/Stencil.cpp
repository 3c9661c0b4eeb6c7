/*
 * Fills the blanks of SVG pieces with text and returns finished drawings. The setters keep values
 * as text under the blank's name, and `Fill` loads a piece and has `Expand` put them in. A blank
 * must be set before a piece that uses it is filled; filling leaves the values as they are, so one
 * stencil can fill several pieces.
 */
#include "scenes/looks/Stencil.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Files.h"

namespace vandoria::looks {
namespace {

constexpr Rgb kSunlight = 0xFFFFFF;
constexpr Rgb kShadow = 0x5A1430;
constexpr float kLightShare = 0.28f;
constexpr float kShadeShare = 0.2f;

// Mixes channel by channel and rounds: black with a share of 0.28 towards white gives 0.28 * 255 =
// 71.4, so "#474747".
std::string Blend(Rgb from, Rgb to, float share) {
    const auto channel = [&](int shift) {
        return std::lround(std::lerp((from >> shift) & 0xFF, (to >> shift) & 0xFF, share));
    };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(16), channel(8), channel(0));
}

std::string LoadPiece(std::string_view piece) {
    return Load(AssetPath(fmt::format("pieces/{}.svg", piece)));
}

}  // namespace

std::string Load(const std::string& path) {
    if (auto text = ReadFile(path)) return *text;
    throw std::runtime_error("Cannot read " + path);
}

void Stencil::SetNumber(const std::string& name, float number) {
    blanks[name] = fmt::format("{:.2f}", number);
}

void Stencil::SetColour(const std::string& name, Rgb colour) {
    blanks[name] = fmt::format("#{:06X}", colour);
    blanks[name + "Light"] = Blend(colour, kSunlight, kLightShare);
    blanks[name + "Shade"] = Blend(colour, kShadow, kShadeShare);
}

void Stencil::SetPiece(const std::string& name, std::string_view piece) {
    // An empty piece still gets an entry, because `Expand` throws for a name it cannot find. A
    // loaded piece keeps its own blanks until `Fill`, so they may be set after it.
    blanks[name] = piece.empty() ? "" : LoadPiece(piece);
}

std::string Stencil::Fill(std::string_view piece) const {
    return Expand(LoadPiece(piece));
}

// Replaces the first blank, then recurs into its value and into the rest of the text. Pieces may
// therefore nest, but must not lead back to themselves.
std::string Stencil::Expand(std::string_view text) const {
    const size_t open = text.find("${");
    const size_t close = text.find('}', open);
    // Also covers text with no blank at all: a search for the brace from npos finds nothing.
    if (close == std::string_view::npos) return std::string(text);

    const std::string_view name = text.substr(open + 2, close - open - 2);
    const auto blank = blanks.find(name);
    if (blank == blanks.end()) throw std::runtime_error(fmt::format("Nothing fills the blank '{}'", name));
    return std::string(text.substr(0, open)) + Expand(blank->second) + Expand(text.substr(close + 1));
}

}  // namespace vandoria::looks
