/*
 * Runs a pass that copies each drawn frame into a 64 by 36 picture, first switched off, then on,
 * then with an overlay. The pass is shared between the renderer data given to the engine and the
 * test, so changes to its material take effect at the next Draw. The picture's revision tells how
 * many copies were made.
 */
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/graphics/RendererData.h"
#include "support/RenderTest.h"

namespace vandoria {
namespace {

// Being the first base, this is built before RenderTest and destroyed after it, so the data
// outlives the engine that uses it.
struct Settings {
    RendererData rendererData{.rendererFeatures = {std::make_shared<ScreenCopyPass>()}};
};

/// A red picture, copied into a smaller one.
class ScreenCopyTest : protected Settings, public RenderTest {
protected:
    ScreenCopyTest() {
        engine.Provide<RendererData>(rendererData);
        CreateObject("Camera").Add<Camera>().background = Rgb(0xFF0000);
        pass.destination = std::make_shared<Texture>(Texture{.width = 64, .height = 36});
    }

    uint32_t Copied(int x, int y) const {
        const uint8_t* const pixel = &pass.destination->pixels.at((y * 64 + x) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    ScreenCopyPass& pass = *rendererData.rendererFeatures.front();
};

TEST_F(ScreenCopyTest, CopiesTheFrameBetweenBarsWithTheOverlayInItsCorner) {
    Draw();
    EXPECT_EQ(pass.destination->revision, 0);
    EXPECT_TRUE(pass.destination->pixels.empty());

    pass.isActive = true;
    // A scale of 2 squeezes the frame into the middle 32 of 64 columns, 16 to 47, so columns 5 and
    // 60 fall in the bars.
    pass.material.SetFloat("_UScale", 2);
    pass.material.SetFloat("_VScale", 1);
    Draw();
    ASSERT_EQ(pass.destination->pixels.size(), 64u * 36 * 4);
    EXPECT_EQ(pass.destination->revision, 1);
    EXPECT_EQ(Copied(32, 2), 0xFF0000u);
    EXPECT_EQ(Copied(5, 18), 0x000000u);
    EXPECT_EQ(Copied(60, 18), 0x000000u);
    EXPECT_EQ(pass.destination->pixels[3], 255);

    pass.material.SetFloat("_VScaleOverlay", 9.375f);
    pass.material.overlay = std::make_shared<Texture>(Texture{.width = 4, .height = 3});
    pass.material.overlay->pixels.assign(4 * 3 * 4, 0);
    // Raises blue alone and leaves alpha at 0, so the overlay has to be drawn regardless of its
    // alpha.
    for (size_t i = 2; i < pass.material.overlay->pixels.size(); i += 4) pass.material.overlay->pixels[i] = 255;
    Draw();
    EXPECT_EQ(pass.destination->revision, 2);
    // 3 / 9.375 of 36 is 11 tall, and 14 wide at 4:3, 16 from the left and the bottom.
    EXPECT_EQ(Copied(16, 36 - 16 - 11), 0x0000FFu);
    // The overlay covers columns 16 to 29 and rows 9 to 19, so the two samples are its opposite
    // corners.
    EXPECT_EQ(Copied(29, 36 - 17), 0x0000FFu);
    EXPECT_EQ(Copied(32, 2), 0xFF0000u);
}

}  // namespace
}  // namespace vandoria
