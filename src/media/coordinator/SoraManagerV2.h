#pragma once

#include <string>
#include <vector>

#include "media/chat/DeviceFamily.h"
#include "media/streaming/StreamServices.h"
#include "platform/engine/Maths.h"
#include "platform/engine/Texture.h"
#include "platform/engine/time/Task.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class CameraPreviewManager;
class Image;
class SoraChat;
class SoraStream;
class Text;
class Toggle;

/// The one way in to the video chat and the live stream: it starts and stops them, owns the streamer's camera, the
/// stream's layer on screen and the switches of the microphone and the earpiece, and knows both device families.
/// It lives in the media template, which is persistent.
class SoraManagerV2 : public VMSingleton<SoraManagerV2> {
public:
    Ref<SoraStream> soraStream;
    Ref<SoraChat> soraChat;
    Ref<CameraPreviewManager> cameraPreviewManager;

    DeviceFamily deviceFamilyLocal = DeviceFamily::Android;
    /// As the peer's presence line told it.
    DeviceFamily deviceFamilyRemote = DeviceFamily::Unkown;

    /// Its object shows while the streamer's camera does.
    Ref<Image> streamButton;
    Ref<Image> campreview;
    /// The stream's layer: the stream button, the camera icon and the countdown.
    Ref<SceneObject> canvasStreaming;
    Colour rec{1};
    Colour stop{1};
    Ref<Toggle> togglemic;
    Ref<Toggle> toggleear;
    Ref<Text> timertext;
    TexturePtr camon;
    TexturePtr camoff;
    Ref<Image> earpiece;
    Ref<Image> microphone;
    TexturePtr earon;
    TexturePtr earoff;
    TexturePtr micon;
    TexturePtr micoff;

    /// From `StartChat` to `StopChat`, whether or not the chat connected.
    bool isinChat = false;
    /// While the player's stream runs.
    bool isStreaming = false;

    /// Joins the chat on the channel `name`, the relay room's name.
    void StartChat(const std::string& name);
    void StopChat();

    /// Streams through the media server, to the first platform; `streamname` is not used.
    void StartStream(const std::string& streamname);
    /// Streams straight to the forwarding unit's channel `streamname`, without the media server.
    void StartStreamVip(const std::string& streamname);
    /// Stops a running stream, or starts one for a logged-in player.
    void StreamButton();
    /// Ends the stream and whatever is still on its way to starting it.
    void StopStream();
    /// The stream client's success handler.
    void OnStreamingInitialized(const std::string& channelID);

    void ShowStreamerCam(bool show, bool forceShutdownCam);
    void SwapStreamUI();

    /// The stored switches: "mic" (on when missing) and "ear" (off when missing).
    static bool isMic();
    static bool isEarpiece();
    /// Stores the switch, shows it, and mutes or unmutes the microphone while a chat or a stream runs.
    void SetMic(bool active);
    void SetEarPiece(bool active);
    /// Lines up the stream's sound queues again.
    void Resync();

protected:
    void OnAwake() override;
    void Update() override;

private:
    /// What a stop ends but the task that starts the stream, which may be the caller.
    void EndStream();
    void ApplyMicrophoneSwitch();
    /// Publishes on the media server's source for the live app; false when it is not there or refused.
    bool PublishOnSource();

    /// Makes the media server's source when there is none, publishes on it, counts down and asks for the restream.
    /// A start that fails or times out ends as a stop does.
    Task InitializeStream(StreamServices service);
    Task CountDown();
    Task ResyncEveryFifteenSeconds();

    TaskHandle initializing;
    std::vector<TaskHandle> resyncing;
};

}  // namespace vandoria
