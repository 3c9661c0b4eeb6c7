#pragma once

#include <cstdint>

namespace vandoria {

/// Every face also has the icons, at their private-use code points, and falls back on other fonts for other scripts.
enum class Face : uint8_t { Body, BodyBold, Headline };

constexpr bool IsIconCharacter(char32_t character) {
    return character >= 0xE000 && character <= 0xF8FF;
}

/// Measures characters, as shares of the font size. The program provides one as a service; without one, every
/// character is half as wide as the size.
class FontMetrics {
public:
    /// The height of capitals in every face, so that faces of one size look alike and centre alike.
    static constexpr float kCapitalHeight = 0.72f;

    virtual ~FontMetrics() = default;

    virtual float Advance(Face face, char32_t character) = 0;
    /// What is added between the two.
    virtual float Kerning(Face face, char32_t left, char32_t right) = 0;
};

}  // namespace vandoria
