#include "media/camera/CameraPreviewManager.h"
#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/coordinator/SoraRelay.h"
#include "media/stream/SoraStream.h"
#include "media/streaming/StreamCallable.h"
#include "media/streaming/StreamServiceManager.h"
#include "media/streaming/TwitchStreamService.h"
#include "media/streaming/YoutubeStreamService.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/RendererData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/media/MediaScenes.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {

using namespace Theme;

namespace {

/// The chat draws each track bottom row first, so every tile shows it through a flipped rectangle.
constexpr Area kFlippedUv{{0, 0}, {1, -1}};
/// Above the pages and the heads-up display, below pop-ups.
constexpr int kStreamLayerOrder = 40;

Image& BuildChatTile(SceneObject& object) {
    Image& tile = object.Add<Image>();
    tile.uv = kFlippedUv;
    return tile;
}

void BuildChat(SceneObject& root, SoraManagerV2& manager) {
    SceneObject& object = root.AddChild("SoraChat");
    object.tag = "SORA_CHAT";
    SoraChat& chat = object.Add<SoraChat>();
    chat.baseContent = {"ChatTile", BuildChatTile};
    chat.videoCodec = Sora::VideoCodec::VP9;
    manager.soraChat = chat;
    root.AddChild("SoraRelay").Add<SoraRelay>();

    // Not under a canvas: the tiles are drawn into, and shown by the players' tiles of each screen.
    root.AddChild("CameraContainer").tag = "CAMERA_CONTAINER";
}

/// The stream's panel: narrow enough to leave the dashboard's line-up and most of the pitch in view, and short enough
/// to stand between the dashboard's trophy road and the match's stick.
constexpr float kPanelWidth = 344;
constexpr float kPanelTop = 336;
constexpr float kPadding = 16;
constexpr float kInner = kPanelWidth - 2 * kPadding;
constexpr float kRoundButton = 72;
constexpr float kTargetHeight = 72;

/// A round control of the stream's layer that shows one of two pictures.
Piece<Image> AddLayerButton(const Node& row, const char* name, TexturePtr picture, SoraManagerV2& manager,
                            std::function<void()> pressed) {
    const Piece<ButtonExt> button = row.Tappable(name).Size(kRoundButton, kRoundButton);
    button->onClick.Add(&manager, std::move(pressed));
    // On the button's own object, so that hiding the picture hides the button.
    const Piece<Image> face = button.With<Image>(std::move(picture));
    face->keepAspect = true;
    return face;
}

/// In the camera's place while the player refuses the camera: a tap leads to the settings, where he can allow it.
Ref<SceneObject> AddRefusal(const Node& frame) {
    const Piece<ButtonExt> refusal = frame.Tappable("CameraRefused").Fill(6);
    refusal.AsColumn({.padding = {16, 0}, .gap = 8, .justify = Align::Centre});
    refusal.Icon(Icons::kCamera, 48, kAlarm);
    refusal.Sentence(Term("The camera is off. Tap to allow it."), 28);
    refusal->onClick.Add(&*refusal, [] { Service<device::Phone>().OpenSettings(); });
    refusal.Object().SetActive(false);
    return &refusal.Object();
}

/// Adds a platform as a restream target of the running stream: its connector asks for the platform's address. These
/// are secondary, so they are lower than the kit's buttons, with a label that still reads at a glance.
void AddPlatformTarget(const Node& row, const char* name, const char* label, StreamServices service, Colour colour) {
    ShapeStyle key = Key(colour, 20);
    key.lip = 8;
    const Piece<ButtonExt> button = row.Tile(name, key).Height(kTargetHeight).GrowX();
    button.AsRow({.padding = {8, 0, 8, key.lip}, .justify = Align::Centre});
    button->buttonTextRef = button.Headline(label, 30);
    const Piece<StreamCallable> connector = button.With<StreamCallable>();
    connector->serviceType = service;
    connector->streamType = SoraStreamType::liveApp;
    button.OnClick(connector, &StreamCallable::GetRtmpUrl);
}

/// The stream's layer: the streamer's camera with its controls, the platforms to add, and the countdown.
void BuildStreamLayer(SceneObject& root, SoraManagerV2& manager) {
    const Box layer = Node(root).Screen("StreamingCanvas", kStreamLayerOrder);
    manager.canvasStreaming = &layer.Object();

    const Piece<Shape> corner = layer.Plate(Panel(WithAlpha(kNight, 0.85f), 28))
                                    .Size(kPanelWidth, 0)
                                    .At(Anchor::kTopLeft, {24, -kPanelTop})
                                    .AsColumn({.padding = kPadding, .gap = 12, .align = Align::Centre});
    const Piece<Shape> frame = corner.Plate(Panel(kPanel, 16)).Size(kInner, 176);
    CameraPreviewManager& preview = root.AddChild("CameraPreview").Add<CameraPreviewManager>();
    const Piece<Image> picture = frame.Picture().Fill(6);
    picture.Object().SetActive(false);
    preview.preview = picture;
    preview.refusal = AddRefusal(frame);
    manager.cameraPreviewManager = preview;

    manager.camon = Art("media/camera-on");
    manager.camoff = Art("media/camera-off");
    manager.micon = Art("media/mic-on");
    manager.micoff = Art("media/mic-off");
    manager.earon = Art("media/earpiece");
    manager.earoff = Art("media/speaker");
    manager.rec = kAlarm;
    manager.stop = kWhite;
    SoraManagerV2* const media = &manager;
    const Box icons = corner.Row({.gap = 8, .justify = Align::Centre}).Size(kInner, kRoundButton);
    manager.streamButton =
        AddLayerButton(icons, "StreamButton", Art("media/record"), manager, [media] { media->StreamButton(); });
    manager.campreview =
        AddLayerButton(icons, "StreamerCamera", manager.camoff, manager, [media] { media->SwapStreamUI(); });
    manager.microphone =
        AddLayerButton(icons, "StreamMicrophone", SoraManagerV2::isMic() ? manager.micon : manager.micoff, manager,
                       [media] { media->SetMic(!SoraManagerV2::isMic()); });
    manager.earpiece =
        AddLayerButton(icons, "StreamEarpiece", SoraManagerV2::isEarpiece() ? manager.earon : manager.earoff, manager,
                       [media] { media->SetEarPiece(!SoraManagerV2::isEarpiece()); });

    const Box targets = corner.Row({.gap = 16}).Size(kInner, kTargetHeight);
    AddPlatformTarget(targets, "AlsoTwitch", "Twitch", StreamServices::TWITCH, Rgb(0x7B4FE8));
    AddPlatformTarget(targets, "AlsoYoutube", "YouTube", StreamServices::YOUTUBE, kAlarm);

    manager.timertext = layer.Headline("", 220, kAction).Size(800, 300).At(Anchor::kCentre);
    layer.Object().SetActive(false);
}

/// After the stream layer, whose camera it draws into the picture when the layer is hidden.
void BuildStream(SceneObject& root, SoraManagerV2& manager) {
    SceneObject& object = root.AddChild("SoraStream");
    object.tag = "SORA_STREAM";
    SoraStream& stream = object.Add<SoraStream>();
    stream.videoCodec = Sora::VideoCodec::VP9;
    stream.rendererData = FindService<RendererData>();
    if (manager.cameraPreviewManager) stream.cameraOverlay = manager.cameraPreviewManager->preview;
    manager.soraStream = stream;
}

/// With both platforms' providers on its object, which it takes when it is enabled.
void BuildStreamServices(SceneObject& root) {
    SceneObject& object = root.AddChild("StreamServiceManager");
    object.Add<TwitchStreamService>();
    object.Add<YoutubeStreamService>();
    object.Add<StreamServiceManager>();
}

}  // namespace

Template<SoraManagerV2> MediaTemplate() {
    return {"SoraManagerV2", [](SceneObject& root) -> SoraManagerV2& {
                SoraManagerV2& manager = root.Add<SoraManagerV2>();
                BuildChat(root, manager);
                BuildStreamLayer(root, manager);
                BuildStream(root, manager);
                BuildStreamServices(root);
                return manager;
            }};
}

}  // namespace vandoria
