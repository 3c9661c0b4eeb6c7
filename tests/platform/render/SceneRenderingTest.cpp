#include "support/RenderTest.h"

namespace vandoria {
namespace {

using SceneRendering = RenderTest;

TEST_F(SceneRendering, WithoutACameraTheFrameIsBlack) {
    Draw();
    EXPECT_EQ(Pixel(kWidth - 1, kHeight - 1), 0u);
}

}  // namespace
}  // namespace vandoria
