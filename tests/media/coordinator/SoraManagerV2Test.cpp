/*
 * Checks how the manager steers chat, stream, camera preview and the call's microphone and speaker
 * when they overlap. The inherited fixture supplies the manager and records each native connect,
 * answering it with connectAnswer, so tests read the outcome from the recorded channels. A stream
 * can start straight on a named channel or from the button, which may first have to wait for a
 * source and then counts down. Whatever way a start ends, the streaming flag, the camera and the
 * native client must all be released.
 */
#include "media/StreamTest.h"
#include "media/audio/VolumeManager.h"
#include "media/camera/CameraPreviewManager.h"
#include "media/coordinator/SoraRelay.h"
#include "media/streaming/StreamServiceManager.h"
#include "platform/engine/services/Preferences.h"
#include "platform/ui/text/Text.h"
#include "support/RealTime.h"

namespace vandoria {
namespace {

class SoraManagerV2Test : public StreamTest {
protected:
    SoraManagerV2Test() {
        SceneObject& layer = CreateObject("StreamingCanvas");
        manager->canvasStreaming = &layer;
        manager->streamButton = CreateObject("StreamButton").Add<Image>();
        CameraPreviewManager& camera = CreateObject("CameraPreview").Add<CameraPreviewManager>();
        // A child of the stream's layer, so hiding the layer during a chat hides the camera's
        // picture too.
        camera.preview = layer.AddChild("Preview").Add<Image>();
        manager->cameraPreviewManager = camera;
        preview = camera;
        // The stream gets the same image, so it can add the camera itself while the layer is
        // hidden.
        stream->cameraOverlay = camera.preview;
        // Starts hidden, so a test that finds the layer active knows that the manager showed it.
        layer.SetActive(false);
        // Tests compare this with the address that the connect was given.
        GlobalGameManager::Instance()->SoraStreamUrl = "http://127.0.0.1:9/signalling/stream";
    }

    /// Once the camera has given its first frame; a stop is at once.
    bool CameraRuns() {
        // Use it to check for a running camera. For a stopped one read isRunning() directly, since
        // this would wait out the whole time limit before returning false.
        return Eventually([&] {
            RunFrames(1);
            return preview->isRunning();
        });
    }

    Ref<CameraPreviewManager> preview;
};

/// With the media server's stream sources and the countdown's label.
class StreamStartTest : public SoraManagerV2Test {
protected:
    StreamStartTest() {
        manager->timertext = CreateObject("Timer").Add<Text>();
        sources = CreateObject("StreamServiceManager").Add<StreamServiceManager>();
    }

    // Acts as if the server had given out a source for the live app; a second call replaces the
    // first record.
    void HoldSource(const std::string& streamId) {
        BroadCastObject record;
        record.streamId = streamId;
        sources->activeStreams[SoraStreamType::liveApp] = record;
    }

    const std::string& Countdown() const { return manager->timertext->GetText(); }

    Ref<StreamServiceManager> sources;
};

TEST_F(SoraManagerV2Test, TheMicrophoneSwitchIsStoredAndActsOnlyInAChatOrAStream) {
    EXPECT_TRUE(SoraManagerV2::isMic());
    EXPECT_FALSE(SoraManagerV2::isEarpiece());

    // Outside a chat or a stream the choice is just stored, as text, and the device keeps its
    // state.
    manager->SetMic(false);
    EXPECT_EQ(Service<Preferences>().GetString("mic"), "False");
    EXPECT_FALSE(SoraManagerV2::isMic());
    EXPECT_FALSE(callAudio.IsMicrophoneMute());

    manager->StartChat("derby");
    // The chat's start applies the stored choice, which was "False".
    EXPECT_TRUE(callAudio.IsMicrophoneMute());
    manager->SetMic(true);
    EXPECT_FALSE(callAudio.IsMicrophoneMute());
    manager->SetMic(false);
    EXPECT_TRUE(callAudio.IsMicrophoneMute());

    // Outside both only the preference changes; the stream's start applies it.
    manager->StopChat();
    manager->SetMic(true);
    // Still muted from the chat: neither its end nor the switch touches the device now.
    EXPECT_TRUE(callAudio.IsMicrophoneMute());
    manager->StartStreamVip("vip-Ann");
    ASSERT_TRUE(manager->isStreaming);
    EXPECT_FALSE(callAudio.IsMicrophoneMute());
    manager->SetMic(false);
    EXPECT_TRUE(callAudio.IsMicrophoneMute());
}

TEST_F(SoraManagerV2Test, TheEarpieceSwitchRoutesTheCall) {
    manager->SetEarPiece(true);
    EXPECT_FALSE(callAudio.IsSpeakerphoneOn());
    EXPECT_TRUE(SoraManagerV2::isEarpiece());
    manager->SetEarPiece(false);
    EXPECT_TRUE(callAudio.IsSpeakerphoneOn());
    // The way back to the speaker also leaves the voice call at full volume.
    EXPECT_EQ(callAudio.StreamVolume(rtc::CallAudio::kVoiceCall), 100);
}

TEST_F(SoraManagerV2Test, AChatHidesTheStreamLayerAndItsEndBringsItBackWithTheCamera) {
    // Set by hand, with no connect, so that the test sees the layer's rules alone. The layer
    // follows the flag in the next frame.
    manager->isStreaming = true;
    RunFrames(1);
    EXPECT_TRUE(manager->canvasStreaming->IsActive());

    manager->StartChat("derby");
    EXPECT_TRUE(manager->isinChat);
    EXPECT_FALSE(manager->canvasStreaming->IsActive());
    // The flag is still set, so a frame that looked at it alone would show the layer again in the
    // middle of the chat.
    RunFrames(1);
    EXPECT_FALSE(manager->canvasStreaming->IsActive());

    manager->StopChat();
    EXPECT_FALSE(manager->isinChat);
    // The layer is back within the call itself, while the camera needs frames before it runs
    // again.
    EXPECT_TRUE(manager->canvasStreaming->IsActive());
    EXPECT_TRUE(CameraRuns());
}

TEST_F(SoraManagerV2Test, HidingTheStreamerCameraStopsItOutsideAChatOrWhenForced) {
    manager->ShowStreamerCam(true, false);
    EXPECT_TRUE(CameraRuns());
    manager->StartChat("derby");
    // The second argument forces the change. Without it, a hide during a chat leaves the camera
    // running.
    manager->ShowStreamerCam(false, false);
    EXPECT_TRUE(CameraRuns());
    manager->ShowStreamerCam(false, true);
    EXPECT_FALSE(preview->isRunning());

    manager->StopChat();
    // Each call turns the view over: the first starts the camera and the second stops it.
    manager->SwapStreamUI();
    EXPECT_TRUE(CameraRuns());
    manager->SwapStreamUI();
    EXPECT_FALSE(preview->isRunning());
}

TEST_F(SoraManagerV2Test, TheRelayRunsItsCommandsByName) {
    chat->Object().tag = "SORA_CHAT";
    // The start command carries no channel, so the relay's chat takes the one set here.
    chat->channelId = "derby";
    SoraRelay& relay = CreateObject("SoraRelay").Add<SoraRelay>();
    relay.SetSoraCommand("START_SORA_CHAT");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].channelId, "derby");

    relay.SetSoraCommand("SORA_CHAT_SET_MUTE_MICROPHONE");
    EXPECT_TRUE(callAudio.IsMicrophoneMute());
    // Names are matched with their case, so this one does nothing and the microphone stays muted.
    relay.SetSoraCommand("sora_chat_set_unmute_microphone");
    EXPECT_TRUE(callAudio.IsMicrophoneMute());
    relay.SetSoraCommand("SORA_CHAT_SET_UNMUTE_MICROPHONE");
    EXPECT_FALSE(callAudio.IsMicrophoneMute());
    relay.SetSoraCommand("SORA_CHAT_SET_EARPIECE_OUTPUT");
    EXPECT_FALSE(callAudio.IsSpeakerphoneOn());
    relay.SetSoraCommand("SORA_CHAT_SET_SPEAKER_OUTPUT");
    EXPECT_TRUE(callAudio.IsSpeakerphoneOn());
    relay.SetSoraCommand("END_SORA_CHAT");
    EXPECT_EQ(rtc::native::LiveClients(), 0);

    relay.SetSoraCommand("START_SORA_STREAM");
    ASSERT_EQ(connects.size(), 2u);
    // The stream command names no channel either; it publishes on this fixed one.
    EXPECT_EQ(connects[1].channelId, "test123");
    EXPECT_EQ(connects[1].role, "sendonly");
    EXPECT_TRUE(stream->IsPublishing());
    relay.SetSoraCommand("END_SORA_STREAM");
    EXPECT_FALSE(stream->IsPublishing());
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

TEST_F(SoraManagerV2Test, TheStreamersCameraIsInTheStreamDuringAChat) {
    manager->StartStreamVip("vip-Ann");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].channelId, "vip-Ann");
    EXPECT_TRUE(manager->isStreaming);
    ASSERT_TRUE(CameraRuns());
    // The screen shows the camera on the stream's layer, and so does the copy of it.
    EXPECT_TRUE(manager->canvasStreaming->IsActive());
    // The copied screen already contains the camera here, so an overlay would draw it twice.
    EXPECT_EQ(Pass().material.overlay, nullptr);

    manager->StartChat("derby");
    RunFrames(1);
    EXPECT_FALSE(manager->canvasStreaming->IsActive());
    // With the layer hidden the copied screen lacks the camera, so the pass lays the preview's own
    // texture over it and viewers keep seeing the streamer.
    ASSERT_NE(Pass().material.overlay, nullptr);
    EXPECT_EQ(Pass().material.overlay, preview->preview->texture);

    manager->StopChat();
    RunFrames(1);
    EXPECT_EQ(Pass().material.overlay, nullptr);
}

TEST_F(SoraManagerV2Test, AStraightStartThatIsRefusedEndsAsAStop) {
    // Makes the native client refuse the connect.
    connectAnswer = -1;
    manager->StartStreamVip("vip-Ann");
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_FALSE(manager->isStreaming);
    EXPECT_FALSE(stream->IsPublishing());
    // Lets the manager's work in each frame run, which could otherwise show the layer or restart
    // the camera after the refusal.
    RunFrames(2);
    EXPECT_FALSE(preview->isRunning());
    EXPECT_FALSE(manager->canvasStreaming->IsActive());
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

TEST_F(StreamStartTest, AHeldSourceIsPublishedOnAtOnceWithoutCountdownOrDuck) {
    HoldSource("held-1");
    // Left from before, while the switch shows "on".
    callAudio.SetMicrophoneMute(true);
    // With a source at hand the connect happens within this call, and the stored switch is applied
    // over the mute that was left behind.
    manager->StreamButton();
    EXPECT_FALSE(callAudio.IsMicrophoneMute());
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].channelId, "held-1");
    EXPECT_EQ(connects[0].signalingUrl, "http://127.0.0.1:9/signalling/stream");
    EXPECT_TRUE(manager->isStreaming);
    // The volume is lowered for a start that has to wait; this one does not.
    EXPECT_FALSE(VolumeManager::InStream());
    // Long enough for a countdown to have shown its first number.
    RunFor(1.5f);
    EXPECT_EQ(Countdown(), "");
    EXPECT_TRUE(CameraRuns());

    // The same button stops a running stream, and the camera is off before the call returns.
    manager->StreamButton();
    EXPECT_FALSE(manager->isStreaming);
    EXPECT_FALSE(stream->IsPublishing());
    EXPECT_FALSE(preview->isRunning());
}

TEST_F(StreamStartTest, AStartThatFailsOrTimesOutEndsAsAStop) {
    connectAnswer = -1;
    HoldSource("held-1");
    manager->StreamButton();
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_FALSE(manager->isStreaming);
    EXPECT_FALSE(stream->IsPublishing());

    // A source that never comes.
    sources->activeStreams.clear();
    // With no record and a source still being made, the start can only wait.
    sources->isCreatingStreamSource = true;
    // A connect would now succeed, so the end seen below can come from nothing but the time limit.
    connectAnswer = 0;
    manager->StreamButton();
    EXPECT_TRUE(manager->isStreaming);
    EXPECT_TRUE(VolumeManager::InStream());
    // Still waiting after 14 seconds and ended after 16, so the limit lies between the two.
    RunFor(14);
    EXPECT_TRUE(manager->isStreaming);
    RunFor(2);
    EXPECT_FALSE(manager->isStreaming);
    EXPECT_FALSE(VolumeManager::InStream());
    // The one connect is the refused one from the first half; the wait never got that far.
    EXPECT_EQ(connects.size(), 1u);
    EXPECT_FALSE(preview->isRunning());
}

TEST_F(StreamStartTest, AStopEndsTheStartWhereverItIs) {
    // During the wait for the source.
    sources->isCreatingStreamSource = true;
    manager->StreamButton();
    // The second press stops the start while it is still waiting.
    manager->StreamButton();
    // The source turns up after the stop. A wait that had survived would pick it up within these
    // two seconds and connect.
    HoldSource("late-1");
    sources->isCreatingStreamSource = false;
    RunFor(2);
    EXPECT_TRUE(connects.empty());
    EXPECT_FALSE(manager->isStreaming);

    // During the countdown.
    sources->activeStreams.clear();
    sources->isCreatingStreamSource = true;
    manager->StreamButton();
    // The record alone lets the start go on, even though isCreatingStreamSource is still set.
    HoldSource("late-2");
    RunFrames(2);
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].channelId, "late-2");
    // The connect comes first and the countdown runs after it, so a stop here has a live client to
    // release.
    EXPECT_EQ(Countdown(), "3");
    manager->StreamButton();
    EXPECT_EQ(Countdown(), "");
    // Longer than a count from 3, so a countdown that was still running would have written to the
    // label or finished the start.
    RunFor(5);
    EXPECT_EQ(Countdown(), "");
    EXPECT_FALSE(manager->isStreaming);
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

}  // namespace
}  // namespace vandoria
