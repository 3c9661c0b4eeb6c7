/*
 * Draws a line of text into a texture of its own and shows it as a sprite that faces the camera.
 * `SetText` decodes and cuts the line, `Letter` places the pens and stamps the glyphs, and the
 * picture's pixel size then gives the sprite's size. Drawing and measuring share the same pixel
 * constants, so the letters keep their world height however long the line is.
 */
#include "platform/render/scene/WorldText.h"

#include <cmath>

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/render/widgets/Fonts.h"

namespace vandoria {
namespace {

constexpr size_t kLongestLine = 24;
constexpr float kFontPixels = 26;
constexpr float kOutlinePixels = 3;
constexpr int kMargin = 6;
constexpr int kBaseline = 30;
constexpr int kLinePixels = 42;
constexpr int kChannels = 4;

void Stamp(Texture& picture, const render::Coverage& glyph, int pen, Colour colour) {
    for (int i = 0; i < glyph.width * glyph.height; ++i) {
        const int x = pen + glyph.left + i % glyph.width;
        const int y = kBaseline - glyph.top + i / glyph.width;
        if (x < 0 || x >= picture.width || y < 0 || y >= picture.height) continue;
        uint8_t* const pixel = &picture.pixels[(y * picture.width + x) * kChannels];
        const float cover = glyph.values[i] / 255.0f;
        // Where nothing is drawn yet the colour is taken whole, since mixing it with the blank
        // pixel's black would darken soft rims.
        for (int c = 0; c < 3; ++c) pixel[c] = Lerp<float>(pixel[c], colour[c] * 255, pixel[3] ? cover : 1);
        pixel[3] = std::max(pixel[3], glyph.values[i]);
    }
}

TexturePtr Letter(std::u32string_view line) {
    render::Fonts& fonts = Static<render::Fonts>();
    std::vector<int> pens{kMargin};
    for (const char32_t character : line) {
        // The last entry is the end of the line: an advance of 14.3 pixels moves the pen from 6 to
        // 21.
        pens.push_back(pens.back() + std::lround(fonts.Advance(Face::Headline, character) * kFontPixels) + 1);
    }
    auto picture = std::make_shared<Texture>(Texture{.width = pens.back() + kMargin, .height = kLinePixels});
    picture->pixels.resize(picture->width * picture->height * kChannels);
    // All outlines go before any white, or a letter's outline would cover its left neighbour.
    for (const float outline : {kOutlinePixels, 0.0f}) {
        for (size_t i = 0; i < line.size(); ++i) {
            Stamp(*picture, fonts.Rasterise(Face::Headline, {line[i], kFontPixels, outline}), pens[i],
                  outline > 0 ? Material().outlineColour : kWhite);
        }
    }
    return picture;
}

}  // namespace

WorldText::WorldText(float height) : SpriteRenderer(nullptr, Vec2(0)), height(height) {
    facesCamera = true;
}

float WorldText::PictureHeight() const {
    return height * kLinePixels / kFontPixels;
}

float WorldText::LetterLine() const {
    return height * (kLinePixels - kBaseline) / kFontPixels;
}

void WorldText::SetText(std::string value) {
    text = std::move(value);
    // Decoding first makes the cut count characters, not bytes.
    material.texture = Letter(DecodeUtf8(text).substr(0, kLongestLine));
    size = Vec2(material.texture->width, material.texture->height) * (height / kFontPixels);
}

}  // namespace vandoria
