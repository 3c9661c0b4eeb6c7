#pragma once

#include "platform/device/Window.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"

namespace vandoria {

/// A test that draws its engine's scenes, without a display, and looks at the pixels.
class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 90;

    void Draw() {
        renderer.Draw(kWidth, kHeight);
        frame = renderer.ReadFrame();
    }

    /// As 0xRRGGBB, from the top left corner of what was last drawn.
    uint32_t Pixel(int x, int y) const {
        const uint8_t* const pixel = &frame.pixels.at((y * kWidth + x) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    device::Window window{{.width = kWidth, .height = kHeight, .offscreen = true}};
    render::Renderer renderer;
    Texture frame;
};

}  // namespace vandoria
