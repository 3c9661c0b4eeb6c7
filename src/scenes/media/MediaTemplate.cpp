#include "media/camera/CameraPreviewManager.h"
#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/coordinator/SoraRelay.h"
#include "media/stream/SoraStream.h"
#include "media/streaming/StreamServiceManager.h"
#include "media/streaming/TwitchStreamService.h"
#include "media/streaming/YoutubeStreamService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/RendererData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "scenes/kit/Kit.h"
#include "scenes/media/MediaScenes.h"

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

/// A tappable icon of the stream's layer; `icon` is its picture, which the manager switches.
Piece<ButtonExt> IconControl(const Box& row, std::string name, TexturePtr picture, Ref<Image>& icon) {
    const Piece<ButtonExt> button = row.Tappable(std::move(name)).Size(96, 96);
    const Piece<Image> image = button.With<Image>();
    image->texture = std::move(picture);
    icon = &*image;
    return button;
}

/// The stream's layer: the streamer's camera with its button and icons, and the countdown.
void BuildStreamLayer(SceneObject& root, SoraManagerV2& manager) {
    const Box layer = Node(root).Screen("StreamingCanvas", kStreamLayerOrder);
    manager.canvasStreaming = &layer.Object();

    const Box corner = layer.Column({.gap = 16, .align = Align::Centre}).Size(352, 0).At(Anchor::kBottomLeft, {32, 32});
    const Piece<Shape> frame = corner.Plate(Panel(kNight, 24)).Size(336, 256);
    CameraPreviewManager& preview = root.AddChild("CameraPreview").Add<CameraPreviewManager>();
    const Piece<Image> picture = frame.Picture().Fill(8);
    picture.Object().SetActive(false);
    preview.preview = picture;
    manager.cameraPreviewManager = preview;

    const Box icons = corner.Row({.gap = 16, .justify = Align::Centre}).Height(96);
    manager.camon = Art("media/camera-on");
    manager.camoff = Art("media/camera-off");
    manager.micon = Art("media/mic-on");
    manager.micoff = Art("media/mic-off");
    manager.earon = Art("media/earpiece");
    manager.earoff = Art("media/speaker");
    const Piece<SoraManagerV2> owner(manager);
    const Piece<ButtonExt> record = IconControl(icons, "StreamButton", Art("media/record"), manager.streamButton);
    record.OnClick(owner, &SoraManagerV2::StreamButton);
    IconControl(icons, "StreamerCamera", manager.camoff, manager.campreview)
        .OnClick(owner, &SoraManagerV2::SwapStreamUI);
    IconControl(icons, "StreamMicrophone", SoraManagerV2::isMic() ? manager.micon : manager.micoff, manager.microphone)
        .OnClick(owner, [](SoraManagerV2& media) { media.SetMic(!SoraManagerV2::isMic()); });
    IconControl(icons, "StreamEarpiece", SoraManagerV2::isEarpiece() ? manager.earon : manager.earoff, manager.earpiece)
        .OnClick(owner, [](SoraManagerV2& media) { media.SetEarPiece(!SoraManagerV2::isEarpiece()); });
    manager.rec = kAlarm;
    manager.stop = kWhite;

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
