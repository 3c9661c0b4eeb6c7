/*
 * Starts a live stream from the dashboard, checks that the screen is really copied into the
 * stream's picture, and ends it by its button.
 */
#include "journeys/JourneyTest.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/stream/SoraStream.h"
#include "platform/engine/graphics/RendererData.h"

namespace vandoria {
namespace {

using LiveStreamTest = JourneyTest;

/// Whether the picture that the stream sends holds anything but black.
bool ShowsSomething(const Texture& picture) {
    // Four bytes make a pixel and the fourth is passed over, so an opaque black picture counts as
    // black. An empty one gives false.
    for (size_t i = 0; i + 2 < picture.pixels.size(); i += 4) {
        if (picture.pixels[i] || picture.pixels[i + 1] || picture.pixels[i + 2]) return true;
    }
    return false;
}

TEST_F(LiveStreamTest, AStraightStreamSendsTheScreenUntilTheStreamButtonEndsIt) {
    LaunchAsVeteran();
    AllowCameraAndMicrophone();
    driver->WaitForPage("DashboardPage");
    TapInTurn({"StreamVip"});
    SoraManagerV2& media = *SoraManagerV2::Instance();
    ASSERT_TRUE(media.isStreaming);
    ASSERT_TRUE(media.soraStream->IsPublishing());
    driver->WaitForControl("StreamButton");
    driver->Run(1);

    // Kept as a reference, so the check after the stream has ended reads the same pass.
    const ScreenCopyPass& pass = *FindService<RendererData>()->ScreenCopy();
    ASSERT_TRUE(pass.isActive);
    EXPECT_EQ(pass.destination->width, 1280);
    EXPECT_GT(pass.destination->revision, 0);
    EXPECT_TRUE(ShowsSomething(*pass.destination));
    Shoot("live-stream");

    TapInTurn({"StreamButton"});
    EXPECT_FALSE(media.isStreaming);
    EXPECT_FALSE(media.soraStream->IsPublishing());
    EXPECT_FALSE(pass.isActive);
}

}  // namespace
}  // namespace vandoria
