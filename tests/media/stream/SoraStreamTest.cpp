/*
 * Checks the outgoing stream from both ends: the picture copied from the screen into the stream's
 * texture, and the sound that is mixed from a microphone queue and a game queue. The game queue is
 * filled by a callback on the master mix, which these tests call by hand. Starting a stream sets
 * up the connection and the copy, and the tests run a frame before they use the capturer. Most
 * tests look at the arguments a replaced native connection was given; the last one takes that
 * replacement out and publishes to a service on the local machine.
 */
#include <gmock/gmock.h>

#include "media/StreamTest.h"
#include "media/stream/FMODDspCapture.h"
#include "media/stream/SoundQueue.h"
#include "platform/render/ScreenCopy.h"
#include "platform/rtc/Senses.h"
#include "platform/rtc/capture/Portrait.h"
#include "support/RealTime.h"

namespace vandoria {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;

// Adds the part of the audio middleware to the stream fixture: it makes blocks of sound, pushes
// them through the capture callback and reads what reached a queue.
class SoraStreamTest : public StreamTest {
protected:
    /// One block of the master mix, as the middleware hands it over, channel after channel within each frame.
    std::vector<float> Block(unsigned frames, int channels) {
        std::vector<float> block(static_cast<size_t>(frames) * channels);
        // Each value tells its own place, as channel plus ten times the frame. With 6 channels,
        // index 13 is channel 1 of frame 2 and holds 21.
        for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<float>(i % channels) + 10 * (i / channels);
        return block;
    }

    // The callback is static and finds its object through the user data, so a capturer must exist
    // before this is called. The output starts as zeros, so getting the block back proves that it
    // was copied through.
    std::vector<float> Capture(const std::vector<float>& block, unsigned frames, int channels) {
        std::vector<float> output(block.size());
        FMODDspCapture* const capture = stream->Capturer();
        EXPECT_EQ(FMODDspCapture::CaptureDSPReadCallback(capture->UserData(), block.data(), output.data(), frames,
                                                         channels, channels),
                  0);
        return output;
    }

    // Takes a copy under the queue's own mutex, so the values can be compared after the lock is
    // gone.
    std::vector<float> Queued(SoundQueue& queue) {
        const std::scoped_lock lock(queue.mutex);
        return queue.values;
    }
};

TEST_F(SoraStreamTest, MixesTheMicrophoneAndTheGameValueByValueAndKeepsWhatIsUnpaired) {
    // The expected figures fit a + b - ab for two positive values (0.5 + 0.5 - 0.25 = 0.75), its
    // mirror image for two negative ones, and the plain sum for opposite signs. Two full-scale
    // values therefore give 1 and do not clip.
    const struct {
        float mic, game, mixed;
    } cases[] = {{0.5f, 0.5f, 0.75f}, {-0.5f, -0.5f, -0.75f}, {0.5f, -0.5f, 0.0f}, {0.0f, 0.8f, 0.8f}, {1, 1, 1}};
    std::vector<float> mixed;
    for (const auto& [mic, game, result] : cases) {
        std::vector<float> micValues{mic, mic};
        std::vector<float> gameValues{game, game};
        // The result counts frames of two values, so two pairs mixed are 1.
        EXPECT_EQ(SoraStream::MixQueued(micValues, gameValues, mixed), 1);
        EXPECT_THAT(mixed, ElementsAre(FloatEq(result), FloatEq(result))) << mic << " with " << game;
    }

    std::vector<float> mic(3000, 0.25f);
    std::vector<float> game(1000, 0.25f);
    // The shorter queue sets the amount: 1000 pairs make 500 frames, and the 2000 microphone
    // values without a partner wait for the next call.
    EXPECT_EQ(SoraStream::MixQueued(mic, game, mixed), 500);
    EXPECT_EQ(mixed.size(), 1000u);
    EXPECT_EQ(mic.size(), 2000u);
    EXPECT_TRUE(game.empty());
    // With nothing to pair, the output keeps its 1000 old values, so a caller has to go by the
    // returned count and not by the size of the output.
    EXPECT_EQ(SoraStream::MixQueued(mic, game, mixed), 0);
    EXPECT_EQ(mixed.size(), 1000u);
}

TEST_F(SoraStreamTest, ChoosesTheMicrophonePastTheBackgroundMusic) {
    using Devices = std::vector<Sora::DeviceInfo>;
    // The first device that is not the background music wins, wherever it stands in the list. A
    // list with only that device, or an empty one, gives no microphone.
    const struct {
        Devices devices;
        std::optional<std::string> chosen;
    } cases[] = {
        {{{"Built-in", "0"}}, "Built-in"},
        {{{"Background Music", "0"}, {"Headset", "1"}}, "Headset"},
        {{{"Background Music", "0"}}, std::nullopt},
        {{}, std::nullopt},
        {{{"Headset", "0"}, {"Background Music", "1"}}, "Headset"},
    };
    for (const auto& [devices, chosen] : cases) {
        const std::optional<Sora::DeviceInfo> device = SoraStream::ChooseMicrophone(devices);
        // Both sides are optionals, so "no device" compares equal to nullopt without a separate
        // branch.
        EXPECT_EQ(device ? std::optional(device->DeviceName) : std::nullopt, chosen);
    }
}

TEST_F(SoraStreamTest, PublishesTheScreenCopySendOnlyAndEndsEverythingOnDispose) {
    std::vector<std::string> answers;
    stream->StartSoraStream("cup", [&](const std::string& answer) { answers.push_back(answer); });
    ASSERT_EQ(connects.size(), 1u);
    const rtc::native::ConnectArguments& sent = connects[0];
    EXPECT_EQ(sent.channelId, "cup");
    EXPECT_EQ(sent.role, "sendonly");
    EXPECT_EQ(sent.multistream, 0);
    EXPECT_EQ(sent.appAudioInput, 1);
    EXPECT_EQ(sent.appAudioOutput, 0);
    EXPECT_EQ(sent.capturerType, static_cast<int>(Sora::CapturerType::AppTexture));
    EXPECT_EQ(sent.videoWidth, 1280);
    EXPECT_EQ(sent.videoHeight, 720);
    // The connection must get the very texture that the screen copy draws into, so the pointers
    // are compared and not the sizes alone.
    EXPECT_EQ(sent.texture, Pass().destination.get());
    EXPECT_THAT(answers, ElementsAre("yes"));
    EXPECT_TRUE(Pass().isActive);
    EXPECT_EQ(Pass().destination->width, 1280);
    EXPECT_EQ(Pass().destination->height, 720);
    // Four bytes for each pixel, already allocated when the stream starts and before any frame has
    // been drawn.
    EXPECT_EQ(Pass().destination->pixels.size(), 1280u * 720 * 4);
    RunFrames(1);
    ASSERT_NE(stream->Capturer(), nullptr);
    EXPECT_EQ(FMODDspCapture::instance().Get(), stream->Capturer());

    // No frame runs after this, so the copy, the capturer, its static instance and the native
    // client must all be gone when the call returns.
    stream->DisposeSora();
    EXPECT_FALSE(Pass().isActive);
    EXPECT_EQ(stream->Capturer(), nullptr);
    EXPECT_FALSE(FMODDspCapture::instance());
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

TEST_F(SoraStreamTest, FitsEveryScreenIntoTheStreamsProportions) {
    // One scale stays at 1 and the other makes up the difference from 16:9. For 1024 by 768 it is
    // (16/9) / (4/3) = 4/3 across; for 2000 by 1000 it is 2 / (16/9) = 1.125 down.
    const struct {
        Vec2 screen;
        float uScale, vScale;
    } cases[] = {{{1920, 1080}, 1, 1}, {{1024, 768}, 4.0f / 3, 1}, {{2000, 1000}, 1, 1.125f}};
    for (const auto& [screen, uScale, vScale] : cases) {
        // The size is set before each start, since that is when the scales are expected to follow
        // it. The loop starts again over a running stream without disposing of it.
        ui.SetScreenSize(screen);
        stream->StartSoraStream("cup");
        const CopyMaterial& material = Pass().material;
        EXPECT_FLOAT_EQ(material.GetFloat("_UScale"), uScale) << screen.x;
        EXPECT_FLOAT_EQ(material.GetFloat("_VScale"), vScale) << screen.x;
        EXPECT_FLOAT_EQ(material.GetFloat("_UScaleOverlay"), 3 * screen.x / screen.y);
        EXPECT_FLOAT_EQ(material.GetFloat("_VScaleOverlay"), 9.375f);
    }
    // The material is still that of the last case, 2000 by 1000: 720 / 1.125 = 640 rows of
    // picture, and the 80 left over are split into 40 above and 40 below.
    const render::CopyArea pillarbox = render::FitCopy(Pass().material, 1280, 720);
    EXPECT_EQ(pillarbox.y, 40);
    EXPECT_EQ(pillarbox.height, 640);
    EXPECT_EQ(pillarbox.width, 1280);
}

TEST_F(SoraStreamTest, WithoutAnAddressOrWhenRefusedThereIsNoStream) {
    // With no address the start ends before a connection is tried, so nothing is recorded in
    // connects.
    stream->signalingUrl.clear();
    bool answered = false;
    stream->StartSoraStream("cup", [&](const std::string&) { answered = true; });
    EXPECT_TRUE(connects.empty());

    stream->signalingUrl = "http://127.0.0.1:9/signalling/stream";
    // A refused connection was tried once, but the callback stays silent and neither a capturer
    // nor a native client remains.
    connectAnswer = -1;
    stream->StartSoraStream("cup", [&](const std::string&) { answered = true; });
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(stream->IsPublishing());
    EXPECT_EQ(stream->Capturer(), nullptr);
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

TEST_F(SoraStreamTest, TheCaptureQueuesChannelsZeroAndOneAndLetsTheMixPass) {
    stream->StartSoraStream("cup");
    RunFrames(1);
    SoundQueue& game = *stream->GameQueue();
    // Drops whatever the running frame may have queued, so that only the blocks below are counted.
    game.Clear();

    const std::vector<float> six = Block(3, 6);
    EXPECT_EQ(Capture(six, 3, 6), six);
    EXPECT_EQ(stream->Capturer()->Channels(), 6);
    // Of the six channels only the first two of each frame are queued: 0 and 1, then 10 and 11,
    // then 20 and 21.
    EXPECT_THAT(Queued(game), ElementsAre(0, 1, 10, 11, 20, 21));

    game.Clear();
    // A mono block has no channel one to pair with, so it is passed on but not queued.
    EXPECT_EQ(Capture(Block(4, 1), 4, 1), Block(4, 1));
    EXPECT_TRUE(Queued(game).empty());

    // Wider than the buffer: still heard, and still queued.
    const std::vector<float> wide = Block(512, 9);
    EXPECT_EQ(Capture(wide, 512, 9), wide);
    const std::vector<float> queued = Queued(game);
    // 512 frames of 9 channels shrink to 512 times 2 values.
    ASSERT_EQ(queued.size(), 1024u);
    EXPECT_THAT(std::vector(queued.begin(), queued.begin() + 4), ElementsAre(0, 1, 10, 11));

    // Past the bound the queue is emptied whole before the next block.
    game.AppendBounded(std::vector<float>(4000, 0.5f), FMODDspCapture::MAX_QUEUE_SIZE);
    Capture(Block(2, 2), 2, 2);
    // Only the block's own four values are left; none of the 4000 older ones survive beside them.
    EXPECT_THAT(Queued(game), ElementsAreArray(Block(2, 2)));

    // Without a queue the callback still has to run. The four values counted afterwards are those
    // of the block before.
    stream->Capturer()->SetSampleQueue({});
    Capture(Block(2, 2), 2, 2);
    EXPECT_EQ(Queued(game).size(), 4u);
}

TEST_F(SoraStreamTest, ARestartInOneFrameKeepsTheGameSound) {
    stream->StartSoraStream("cup");
    RunFrames(1);
    const Ref<FMODDspCapture> first = stream->Capturer();
    stream->StartSoraStream("cup");
    RunFrames(2);
    // The reference turns empty when its component is destroyed, so this shows the first capturer
    // is really gone.
    ASSERT_FALSE(first);
    ASSERT_NE(stream->Capturer(), nullptr);
    // The old capturer goes away around the time the new one arrives. Its end must not clear the
    // static instance that the new one has taken.
    EXPECT_EQ(FMODDspCapture::instance().Get(), stream->Capturer());
    stream->GameQueue()->Clear();
    Capture(Block(2, 2), 2, 2);
    EXPECT_EQ(stream->QueuedGame(), 4u);
}

TEST_F(SoraStreamTest, AResyncEmptiesBothQueuesOnlyWhileStreaming) {
    const std::vector<float> block(960, 0.5f);
    stream->MicQueue()->AppendBounded(block, SoraStream::MAX_QUEUE_SIZE);
    stream->GameQueue()->AppendBounded(block, SoraStream::MAX_QUEUE_SIZE);
    // Not streaming yet, so both queues must keep their 960 values.
    manager->Resync();
    EXPECT_EQ(stream->QueuedMicrophone(), 960u);
    EXPECT_EQ(stream->QueuedGame(), 960u);

    manager->isStreaming = true;
    manager->Resync();
    EXPECT_EQ(stream->QueuedMicrophone(), 0u);
    EXPECT_EQ(stream->QueuedGame(), 0u);
}

TEST_F(SoraStreamTest, TheOverlayKeepsItsProportionsInTheBottomLeftCorner) {
    Texture picture{.width = 1280, .height = 720};
    picture.pixels.assign(1280u * 720 * 4, 0);
    CopyMaterial material;
    material.SetFloat("_VScaleOverlay", 9.375f);
    render::DrawOverlay(material, picture);
    // A material without an overlay texture draws nothing, even though its scale is set.
    EXPECT_EQ(std::ranges::count(picture.pixels, 0), static_cast<ptrdiff_t>(picture.pixels.size()));

    material.overlay = std::make_shared<Texture>(Texture{.width = 4, .height = 3});
    material.overlay->pixels.assign(4 * 3 * 4, 200);
    render::DrawOverlay(material, picture);
    // Reads the first byte of a pixel, at four bytes a pixel and 1280 pixels a row.
    const auto red = [&](int x, int y) { return picture.pixels[(static_cast<size_t>(y) * 1280 + x) * 4]; };
    // 3 / 9.375 of 720 is 230 tall, and 306 wide at 4:3, 16 from the edges.
    EXPECT_EQ(red(16, 720 - 16 - 230), 200);
    // The overlay covers columns 16 to 321 and rows 474 to 703. The checks take opposite corners
    // inside it, then one pixel past the right, left and top edges.
    EXPECT_EQ(red(16 + 305, 720 - 17), 200);
    EXPECT_EQ(red(16 + 306, 720 - 17), 0);
    EXPECT_EQ(red(15, 720 - 17), 0);
    EXPECT_EQ(red(16, 720 - 16 - 231), 0);
}

TEST_F(SoraStreamTest, PublishesToTheForwardingUnitAndLinesUpTheSoundOnItsTrack) {
    // Takes the recorded connection out, so that this test goes through the real one to the local
    // service.
    rtc::native::SetConnectStandIn({});
    stream->signalingUrl = services->Origin() + "/signalling/stream";
    // A stream without a source goes by its player's name.
    backend.SetDisplayName("Ann", {&listener, [](const online::DisplayNameResult&) {}}, {});
    Settle();
    stream->StartSoraStream("vip-Ann");
    ASSERT_TRUE(stream->IsPublishing());
    *Pass().destination = rtc::PaintPortrait(1280, 720, rtc::kRed);
    stream->GameQueue()->AppendBounded(std::vector<float>(960, 0.5f), SoraStream::MAX_QUEUE_SIZE);
    // The connection comes up in real time and not in frames, so frames are run until the track
    // has a number.
    ASSERT_TRUE(Eventually([&] {
        RunFrames(1);
        return stream->trackId != 0;
    })) << log.Text();
    // What was queued before the track existed is thrown away once it does; otherwise that sound
    // would lag behind the picture from the start.
    EXPECT_EQ(stream->QueuedGame(), 0u);
    stream->DisposeSora();
    EXPECT_EQ(stream->trackId, 0u);
}

}  // namespace
}  // namespace vandoria
