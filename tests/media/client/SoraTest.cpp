#include "media/client/Sora.h"
#include "platform/rtc/Senses.h"
#include "platform/rtc/capture/Portrait.h"
#include "support/RealTime.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using SoraTest = SessionTest;

TEST_F(SoraTest, PublishesItsTextureAndDrawsTracksBottomRowFirst) {
    Sora sora;
    uint32_t track = 0;
    int replacedCalls = 0;
    sora.OnAddTrack([&](uint32_t) { ++replacedCalls; });
    sora.OnAddTrack([&](uint32_t added) { track = added; });
    EXPECT_FALSE(sora.Connect({.ChannelId = "vip-Ann"}));
    ASSERT_TRUE(sora.Connect({.SignalingUrl = services->Origin() + "/signalling/stream",
                              .ChannelId = "vip-Ann",
                              .CapturerType = Sora::CapturerType::AppTexture,
                              .streamTexture = std::make_shared<Texture>(rtc::PaintPortrait(320, 240, rtc::kRed))}));

    Texture tile;
    ASSERT_TRUE(Eventually([&] {
        sora.DispatchEvents();
        sora.OnRender();
        sora.RenderTrackToTexture(track, tile);
        return !tile.pixels.empty();
    })) << log.Text();
    EXPECT_TRUE(rtc::Shows(tile, 0.04f, rtc::kShirt) && rtc::Shows(tile, 0.95f, rtc::kRed));
    EXPECT_EQ(replacedCalls, 0);
}

}  // namespace
}  // namespace vandoria
