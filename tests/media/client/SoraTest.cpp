/*
 * Checks the media client from its configuration down to the native connect call and back up to
 * its callbacks. Most tests swap the native connect for a recorder and compare the arguments it
 * was given, so they need no server. Others follow ownership, through the number of live native
 * clients and the use counts of pointers that handlers hold. The last test connects to the
 * session's own media server, publishes a painted picture and draws the track that comes back.
 * Dispose needs a running engine to reset the call's audio mode, which is why the fixture provides
 * one.
 */
#include <tuple>

#include "media/client/Sora.h"
#include "platform/rtc/Senses.h"
#include "platform/rtc/capture/CallAudio.h"
#include "platform/rtc/capture/Portrait.h"
#include "platform/rtc/native/SoraExtensions.h"
#include "support/EngineTest.h"
#include "support/RealTime.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using rtc::CallAudio;
using rtc::native::ConnectArguments;
using rtc::native::LiveClients;

/// While it lives, the native client notes what it is asked to connect with, and answers in place of connecting.
class RecordedConnects {
public:
    // An answer of 0 makes Connect succeed; the tests use 1 for a refusal. The function given to
    // the native client holds `this`, so the recorder must stay where it is while installed.
    explicit RecordedConnects(int answer = 0) {
        rtc::native::SetConnectStandIn([this, answer](const ConnectArguments& arguments) {
            calls.push_back(arguments);
            return answer;
        });
    }
    // A copy would not be the one that records, yet its end would remove the recorder for both.
    RecordedConnects(const RecordedConnects&) = delete;
    // Runs before `calls` is destroyed, so no later connect can write to a list that is gone.
    ~RecordedConnects() { rtc::native::SetConnectStandIn({}); }

    std::vector<ConnectArguments> calls;
};

/// Every argument but the engine's version, in the order of `sora_connect`.
auto Fields(const ConnectArguments& sent) {
    // The tuple holds references, so `sent` must outlive the comparison. The texture is compared
    // by address, not by its pixels.
    return std::tie(sent.signalingUrl, sent.channelId, sent.metadata, sent.role, sent.multistream, sent.capturerType,
                    sent.texture, sent.videoCapturerDevice, sent.videoWidth, sent.videoHeight, sent.videoCodec,
                    sent.videoBitrate, sent.appAudioInput, sent.appAudioOutput, sent.audioRecordingDevice,
                    sent.audioPlayoutDevice, sent.audioCodec, sent.audioBitrate, sent.audioOnly);
}

// The order of the members counts: the call is built on the media system and has to be destroyed
// before it.
struct Phone {
    rtc::MediaSystem media{{.camera = "portrait", .microphone = "silence"}};
    CallAudio call{media};
};

// Phone is the first base, so its devices exist before the engine and outlive it, although the
// engine is handed references to them.
class SoraClientTest : protected Phone, public EngineTest {
protected:
    // The media system is held back, so a test can look at the device lists both without it and
    // with it.
    SoraClientTest() { engine.Provide<CallAudio>(call); }

    /// What a new client sends when it connects with the configuration.
    static ConnectArguments Sent(const Sora::Config& config) {
        // Declared before the client, so it is in place for the connect and is removed after the
        // client has ended.
        RecordedConnects recorded;
        Sora sora;
        EXPECT_TRUE(sora.Connect(config));
        sora.Dispose();
        // A function that returns a value cannot use ASSERT, so the empty list is handled below: a
        // client that never connected yields default arguments and a readable mismatch instead of
        // a read from an empty vector.
        EXPECT_EQ(recorded.calls.size(), 1u);
        return recorded.calls.empty() ? ConnectArguments() : recorded.calls.front();
    }
};

TEST_F(SoraClientTest, ADefaultConfigPublishesTheCameraAt320By240InVp9AndOpus) {
    const ConnectArguments sent = Sent({.SignalingUrl = "https://sfu.test/signaling", .ChannelId = "derby"});
    // Fields left out here stand at the defaults of ConnectArguments, so the comparison also
    // proves that nothing else was sent.
    const ConnectArguments expected{.signalingUrl = "https://sfu.test/signaling",
                                    .channelId = "derby",
                                    .role = "sendonly",
                                    .videoWidth = 320,
                                    .videoHeight = 240,
                                    .videoCodec = "VP9",
                                    .audioCodec = "OPUS"};
    EXPECT_EQ(Fields(sent), Fields(expected));
    // The version is left out of Fields, since its value belongs to the engine; here it need only
    // be present.
    EXPECT_FALSE(sent.engineVersion.empty());
}

TEST_F(SoraClientTest, EveryOtherSettingIsPassedUnchangedInItsPlace) {
    const auto texture = std::make_shared<Texture>();
    // Flags arrive as 1, AppTexture as 1, and roles and codecs as lower-case or upper-case names.
    // AppTextureDepthBuffer is set as well, but none of the compared arguments carries it. The
    // audio codec is not set and stays OPUS.
    const ConnectArguments sent = Sent({.SignalingUrl = "https://sfu.test/signaling",
                                        .ChannelId = "vip-Ann",
                                        .Metadata = R"({"signaling_key":"sesame"})",
                                        .Role = Sora::Role::Recvonly,
                                        .Multistream = true,
                                        .CapturerType = Sora::CapturerType::AppTexture,
                                        .streamTexture = texture,
                                        .AppTextureDepthBuffer = 24,
                                        .VideoCapturerDevice = "Front Camera",
                                        .VideoWidth = 1280,
                                        .VideoHeight = 720,
                                        .VideoCodec = Sora::VideoCodec::VP8,
                                        .VideoBitrate = 900,
                                        .AppAudioInput = true,
                                        .AppAudioOutput = true,
                                        .AudioRecordingDevice = "Microphone",
                                        .AudioPlayoutDevice = "Speaker",
                                        .AudioBitrate = 64,
                                        .AudioOnly = true});
    const ConnectArguments expected{.signalingUrl = "https://sfu.test/signaling",
                                    .channelId = "vip-Ann",
                                    .metadata = R"({"signaling_key":"sesame"})",
                                    .role = "recvonly",
                                    .multistream = 1,
                                    .capturerType = 1,
                                    .texture = texture.get(),
                                    .videoCapturerDevice = "Front Camera",
                                    .videoWidth = 1280,
                                    .videoHeight = 720,
                                    .videoCodec = "VP8",
                                    .videoBitrate = 900,
                                    .appAudioInput = 1,
                                    .appAudioOutput = 1,
                                    .audioRecordingDevice = "Microphone",
                                    .audioPlayoutDevice = "Speaker",
                                    .audioCodec = "OPUS",
                                    .audioBitrate = 64,
                                    .audioOnly = 1};
    EXPECT_EQ(Fields(sent), Fields(expected));
}

TEST_F(SoraClientTest, OnlyAnAppTexturePublisherWithATexturePassesOne) {
    const auto texture = std::make_shared<Texture>();
    // Both halves are needed. AppTexture without a texture sends null, and so does a texture while
    // the capturer type is left at its default; the test before has both and sends the address.
    EXPECT_EQ(Sent({.CapturerType = Sora::CapturerType::AppTexture}).texture, nullptr);
    EXPECT_EQ(Sent({.streamTexture = texture}).texture, nullptr);
}

TEST_F(SoraClientTest, ARoleOutsideTheEnumerationIsSentAsSendrecv) {
    EXPECT_EQ(Sent({.Role = Sora::Role::Sendrecv}).role, "sendrecv");
    // The cast makes a value that no enumerator has. It falls back to the name that Sendrecv gets,
    // so the native side never receives an empty role.
    EXPECT_EQ(Sent({.Role = static_cast<Sora::Role>(7)}).role, "sendrecv");
    EXPECT_EQ(Sent({.VideoCodec = Sora::VideoCodec::H264}).videoCodec, "H264");
}

TEST_F(SoraClientTest, DisposingARefusedClientDestroysItAndResetsTheAudioModeAndOnlyThatAgain) {
    RecordedConnects refusing(1);
    // Measured as a difference, so clients alive elsewhere would not upset the checks.
    const int clients = LiveClients();
    Sora sora;
    EXPECT_EQ(LiveClients(), clients + 1);
    call.SetMode(CallAudio::kModeInCommunication);
    // The native client exists since construction, so a refused connect leaves it for Dispose to
    // destroy.
    EXPECT_FALSE(sora.Connect({}));
    sora.Dispose();
    EXPECT_EQ(LiveClients(), clients);
    EXPECT_EQ(call.Mode(), CallAudio::kModeNormal);

    call.SetMode(CallAudio::kModeInCommunication);
    // The client is gone by now, but the mode is still put back to normal: a second Dispose is
    // allowed and repeats just this part.
    sora.Dispose();
    EXPECT_EQ(call.Mode(), CallAudio::kModeNormal);
    // Fails without reaching the native connect, as the count of one call shows; a disposed client
    // cannot be used again.
    EXPECT_FALSE(sora.Connect({}));
    EXPECT_EQ(refusing.calls.size(), 1u);
}

TEST_F(SoraClientTest, AHandlerSetAgainFreesTheOneBeforeAndDisposeFreesTheRest) {
    Sora sora;
    // The numbers do not matter. Each handler keeps a copy of the pointer, so the use count tells
    // how many handlers are still held.
    const auto first = std::make_shared<int>();
    const auto second = std::make_shared<int>();
    const auto setAll = [&](const std::shared_ptr<int>& kept) {
        sora.OnAddTrack([kept](uint32_t) {});
        sora.OnRemoveTrack([kept](uint32_t) {});
        sora.OnNotify([kept](const std::string&) {});
        sora.OnHandleAudio([kept](std::span<const int16_t>, int, int) {});
    };
    setAll(first);
    // The test's own pointer and one copy in each of the four handlers.
    EXPECT_EQ(first.use_count(), 5);
    setAll(second);
    // Replacing a handler has to let the old one go at once, not at Dispose.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(second.use_count(), 5);
    sora.Dispose();
    EXPECT_EQ(second.use_count(), 1);
}

TEST_F(SoraClientTest, AStatsRequestIsAnsweredOnceAndThenFreed) {
    Sora sora;
    const auto kept = std::make_shared<int>();
    int answers = 0;
    // Counts an answer only if its text is not empty. The handler's copy of `kept` shows when the
    // request is freed.
    const auto ask = [&] { sora.GetStats([&answers, kept](const std::string& json) { answers += !json.empty(); }); };
    ask();
    // The answer never comes from inside GetStats; it waits for the next dispatch.
    EXPECT_EQ(answers, 0);
    sora.DispatchEvents();
    // The second dispatch proves that an answered request is not answered again.
    sora.DispatchEvents();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(kept.use_count(), 1);

    ask();
    // A request still open at Dispose gets its answer there, before it is freed, so a caller that
    // waits for one is not left hanging.
    sora.Dispose();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(kept.use_count(), 1);
}

TEST_F(SoraClientTest, TheDeviceListsAreNoneUntilTheEngineHasTheMediaSystem) {
    // The Try calls return no value when there is no media system, while the plain ones return an
    // empty list. A caller that must tell "no system" from "no devices" needs the first kind.
    EXPECT_FALSE(Sora::TryGetVideoCapturerDevices().has_value());
    EXPECT_FALSE(Sora::TryGetAudioPlayoutDevices().has_value());
    EXPECT_TRUE(Sora::GetAudioRecordingDevices().empty());

    engine.Provide<rtc::MediaSystem>(media);
    const std::vector<Sora::DeviceInfo> cameras = Sora::GetVideoCapturerDevices();
    // Stops the test here if the list is empty, since the next check reads its first element.
    ASSERT_EQ(cameras.size(), 1u);
    // The name given to the camera when Phone built its media system.
    EXPECT_EQ(cameras[0].UniqueName, "portrait");
    EXPECT_EQ(Sora::GetAudioRecordingDevices().size(), 1u);
    EXPECT_TRUE(Sora::TryGetAudioPlayoutDevices().has_value());
    EXPECT_FALSE(Sora::IsH264Supported());
}

// Uses no fixture, so no engine runs and the reset of the audio mode fails. The client must be
// destroyed all the same, or each such failure would leave one behind.
TEST(SoraWithoutEngineTest, AFailedDisposeIsLoggedAndStillDestroysTheClient) {
    const LogCapture log;
    const int clients = LiveClients();
    Sora sora;
    sora.Dispose();
    EXPECT_EQ(LiveClients(), clients);
    EXPECT_TRUE(log.Has("Sora Dispose errorno engine is running")) << log.Text();
}

using SoraTest = SessionTest;

TEST_F(SoraTest, PublishesItsTextureAndDrawsTracksBottomRowFirst) {
    Sora sora;
    uint32_t track = 0;
    int replacedCalls = 0;
    sora.OnAddTrack([&](uint32_t) { ++replacedCalls; });
    sora.OnAddTrack([&](uint32_t added) { track = added; });
    // Refused for want of a signaling address. The same client connects further down, so a refusal
    // before the connect does not use it up.
    EXPECT_FALSE(sora.Connect({.ChannelId = "vip-Ann"}));
    // A stream without a source goes by its player's name.
    backend.SetDisplayName("Ann", {&listener, [](const online::DisplayNameResult&) {}}, {});
    // The new name has to be stored before the stream connects, since it identifies the stream.
    Settle();
    ASSERT_TRUE(sora.Connect({.SignalingUrl = services->Origin() + "/signalling/stream",
                              .ChannelId = "vip-Ann",
                              .CapturerType = Sora::CapturerType::AppTexture,
                              .streamTexture = std::make_shared<Texture>(rtc::PaintPortrait(320, 240, rtc::kRed))}));

    Texture tile;
    // Each try dispatches first, so that `track` is set by the time it is drawn, then renders,
    // then draws. Until a picture has come back the tile has no pixels and the loop goes on.
    ASSERT_TRUE(Eventually([&] {
        sora.DispatchEvents();
        sora.OnRender();
        sora.RenderTrackToTexture(track, tile);
        return !tile.pixels.empty();
    })) << log.Text();
    // The shirt is at the bottom of the portrait and the red background at the top. Finding the
    // shirt near the start of the rows and red near their end proves the order; with the top row
    // first the two would change places.
    EXPECT_TRUE(rtc::Shows(tile, 0.04f, rtc::kShirt) && rtc::Shows(tile, 0.95f, rtc::kRed));
    EXPECT_EQ(replacedCalls, 0);
}

}  // namespace
}  // namespace vandoria
