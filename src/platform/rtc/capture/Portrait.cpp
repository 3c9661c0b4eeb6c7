#include "platform/rtc/capture/Portrait.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace vandoria::rtc {
namespace {

/// Measured in picture heights, from the middle of the top edge.
struct Oval {
    glm::vec2 centre;
    glm::vec2 radii;
    uint32_t colour;
};

constexpr uint32_t kShirt = 0xF4F6FB;
constexpr uint32_t kSkin = 0xE8B48A;
constexpr uint32_t kShade = 0xC98F66;
constexpr uint32_t kHair = 0x3A2A26;

/// From the back to the front.
const Oval kFigure[] = {
    {{0, 1.08f}, {0.44f, 0.34f}, kShirt},       {{0, 0.72f}, {0.09f, 0.11f}, kShade},
    {{0, 0.36f}, {0.215f, 0.22f}, kHair},       {{-0.195f, 0.46f}, {0.03f, 0.05f}, kShade},
    {{0.195f, 0.46f}, {0.03f, 0.05f}, kShade},  {{0, 0.47f}, {0.19f, 0.235f}, kSkin},
    {{0, 0.575f}, {0.075f, 0.05f}, kHair},      {{0, 0.55f}, {0.09f, 0.045f}, kSkin},
    {{0, 0.525f}, {0.028f, 0.016f}, kShade},    {{-0.08f, 0.425f}, {0.05f, 0.036f}, kShade},
    {{0.08f, 0.425f}, {0.05f, 0.036f}, kShade}, {{-0.08f, 0.425f}, {0.024f, 0.026f}, kHair},
    {{0.08f, 0.425f}, {0.024f, 0.026f}, kHair}, {{-0.085f, 0.37f}, {0.05f, 0.011f}, kHair},
    {{0.085f, 0.37f}, {0.05f, 0.011f}, kHair},
};

// 0xE8B48A becomes (232, 180, 138).
glm::vec3 Channels(uint32_t colour) {
    return glm::vec3(colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
}

glm::vec3 ColourAt(glm::vec2 point, float pixelsPerUnit, uint32_t wallColour) {
    glm::vec3 colour = Channels(wallColour);
    // Later ovals cover earlier ones, so the table's order matters. The mouth is a dark oval
    // reaching down to 0.625, covered to 0.595 by a skin-coloured one, which leaves a smile.
    for (const Oval& oval : kFigure) {
        // Roughly the distance to the outline, positive inside and exact for a circle. In pixels
        // and shifted by a half, it blends the edge over about one pixel: on the outline the mix
        // is 0.5, and half a pixel further in it is 1.
        const float inside =
            (1 - glm::length((point - oval.centre) / oval.radii)) * std::min(oval.radii.x, oval.radii.y);
        colour = glm::mix(colour, Channels(oval.colour), std::clamp(inside * pixelsPerUnit + 0.5f, 0.0f, 1.0f));
    }
    return colour;
}

}  // namespace

Texture PaintPortrait(int width, int height, uint32_t wallColour) {
    Texture portrait{.width = width, .height = height};
    const auto unit = static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // At 1280x720, x = 640 gives 0 and x = 0 gives about -0.89.
            const glm::u8vec3 colour(ColourAt(glm::vec2(x - width / 2, y) / unit, unit, wallColour));
            portrait.pixels.insert(portrait.pixels.end(), {colour.r, colour.g, colour.b, UINT8_MAX});
        }
    }
    return portrait;
}

}  // namespace vandoria::rtc
