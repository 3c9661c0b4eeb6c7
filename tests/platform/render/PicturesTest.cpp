/*
 * Sends a small picture through the PNG encoder and decoder and back, and feeds the decoder inputs
 * that must yield a null picture.
 */
#include <gtest/gtest.h>

#include "platform/render/Pictures.h"

namespace vandoria::render {
namespace {

// The second pixel is half transparent, so a decoder that multiplied colour by alpha would turn
// its 200 into about 100.
const Texture kTwoPixels{.width = 1, .height = 2, .pixels = {255, 0, 0, 255, 0, 40, 200, 128}};

TEST(Pictures, APngKeepsItsRowsAndStraightAlpha) {
    const TexturePtr decoded = DecodePicture(EncodePng(kTwoPixels));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, kTwoPixels.pixels);
}

TEST(Pictures, WhatIsDamagedForeignOrHugeIsRefused) {
    constexpr int kTooWide = kMaxPictureSide + 1;
    const std::string refused[] = {
        "",
        "<svg viewBox='0 0 9 9'/>",
        "\xFF\xD8\xFF",
        EncodePng(kTwoPixels).substr(0, 40),
        EncodePng({.width = kTooWide, .height = 1, .pixels = std::vector<uint8_t>(kTooWide * 4)}),
    };
    for (const std::string& bytes : refused) EXPECT_FALSE(DecodePicture(bytes)) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace vandoria::render
