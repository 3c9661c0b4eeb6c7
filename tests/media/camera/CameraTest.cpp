/*
 * Covers the camera preview and the two call switches for microphone and earpiece. The preview
 * tests run frames in real time until a simulated camera delivers, and watch both the shown
 * picture and who still holds a share of the camera feed. The switch tests build a button by hand
 * and check that its visibility follows SoraManagerV2, while its position and label follow the
 * stored preferences.
 */
#include "media/camera/ButtonForStream.h"
#include "media/camera/CameraPreviewManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/engine/services/Preferences.h"
#include "platform/rtc/capture/CameraFeed.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "support/EngineTest.h"
#include "support/RealTime.h"

namespace vandoria {
namespace {

/// Outlives the engine, as the program's does.
struct Camera {
    rtc::MediaSystem media{{.camera = "portrait", .microphone = "silence"}};
};

struct CameraPreviewTest : Camera, EngineTest {
    CameraPreviewTest() {
        engine.Provide<rtc::MediaSystem>(media);
        SceneObject& picture = CreateObject("Preview");
        picture.SetActive(false);
        manager = CreateObject("CameraPreview").Add<CameraPreviewManager>();
        manager->preview = picture.Add<Image>();
    }

    bool Shown() const { return manager->preview->Object().IsActive(); }

    // The camera delivers in real time while the engine moves only when a frame is run, so every
    // poll runs one frame before it looks.
    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            RunFrames(1);
            return condition();
        });
    }

    /// Lets the camera give a few frames.
    void RunAWhile() {
        // Takes a share of the camera of its own, at the size the preview uses, and counts three
        // delivered pictures. By then a preview start that was still waiting would have had its
        // chance to show something.
        const auto feed = media.ShareCamera(media.Cameras().front().name, 320, 240);
        Texture seen;
        int frames = 0;
        // The count rises only when Draw reports a picture; polls without one are not counted.
        ASSERT_TRUE(RunUntil([&] { return feed->Draw(seen) && ++frames == 3; }));
    }

    // The share taken here ends with the call, so the weak pointer stays valid only while someone
    // else, such as a waiting start, holds the feed.
    std::weak_ptr<rtc::CameraFeed> TheFeed() { return media.ShareCamera(media.Cameras().front().name, 320, 240); }

    Ref<CameraPreviewManager> manager;
};

TEST_F(CameraPreviewTest, ShowsTheFrontCameraAndRestartsWhileRunning) {
    manager->StartCameraPreview();
    // A start does not count as running until the camera has given a picture, so the preview stays
    // hidden until then.
    EXPECT_FALSE(manager->isRunning());
    ASSERT_TRUE(RunUntil([&] { return manager->isRunning(); }));
    EXPECT_TRUE(Shown());
    const TexturePtr first = manager->preview->texture;
    ASSERT_TRUE(first && first->width == 320 && first->height == 240);

    manager->StartCameraPreview();
    EXPECT_FALSE(manager->isRunning());
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(RunUntil([&] { return manager->isRunning(); }));
    EXPECT_TRUE(Shown());
    // A restart brings a new texture rather than drawing on in the old one.
    EXPECT_NE(manager->preview->texture, first);

    manager->StopCameraPreview();
    EXPECT_FALSE(manager->isRunning() || Shown());
}

TEST_F(CameraPreviewTest, AStopOrAStartThatOvertakesAWaitingStartLeavesItNothingToShow) {
    manager->StartCameraPreview();
    const std::weak_ptr<rtc::CameraFeed> waiting = TheFeed();
    // Proves that the waiting start holds the camera; otherwise the later check that the feed has
    // expired would say nothing.
    EXPECT_FALSE(waiting.expired());
    manager->StopCameraPreview();
    RunAWhile();
    EXPECT_TRUE(waiting.expired());
    EXPECT_FALSE(manager->isRunning() || Shown());

    // The second start takes over the camera; the first gives up its share.
    Task overtaken = manager->StartCameraPreviewAsync();
    manager->Run(std::move(overtaken));
    manager->StartCameraPreview();
    manager->StopCameraPreview();
    RunAWhile();
    EXPECT_FALSE(manager->isRunning() || Shown());

    // Two starts without a stop: the first must give way without taking the second down with it.
    manager->StartCameraPreview();
    manager->StartCameraPreview();
    ASSERT_TRUE(RunUntil([&] { return manager->isRunning(); }));
    EXPECT_TRUE(Shown());
}

struct CallButtonTest : EngineTest {
    CallButtonTest() {
        SceneObject& object = CreateObject("SoraManagerV2");
        media = object.Add<SoraManagerV2>();
        SceneObject& layer = object.AddChild("StreamingCanvas");
        layer.SetActive(false);
        media->canvasStreaming = &layer;
    }

    /// A switch with a face, a picture and a label, enabled as it is made.
    ButtonForStream& Switch(bool isMic) {
        SceneObject& object = CreateObject(isMic ? "Microphone" : "Earpiece");
        // Kept inactive while it is put together, because the button takes up its state when it is
        // enabled and needs its fields and children by then.
        object.SetActive(false);
        Toggle& toggle = object.Add<Toggle>();
        object.AddChild("Face").Add<Image>();
        ButtonForStream& button = object.Add<ButtonForStream>();
        button.isMic = isMic;
        button.isEar = !isMic;
        button.switcher = object.AddChild("Icon").Add<Text>();
        button.on = "on";
        button.off = "off";
        // Turning the toggle calls the button's setter, which is how a change reaches the stored
        // preference and the label.
        toggle.onValueChanged.Add(&button, isMic ? &ButtonForStream::SetMic : &ButtonForStream::SetEarPiece);
        object.SetActive(true);
        return button;
    }

    static bool AllShown(const ButtonForStream& button, bool shown) {
        // The sizes are checked first, since loops over empty lists would pass without having
        // looked at anything.
        bool all = button.image.size() == 1 && button.texts.size() == 1 && button.IsShown() == shown;
        for (const auto& image : button.image) all &= image->IsEnabled() == shown;
        for (const auto& text : button.texts) all &= text->IsEnabled() == shown;
        return all && button.toggle->IsEnabled() == shown;
    }

    Ref<SoraManagerV2> media;
};

TEST_F(CallButtonTest, HiddenOutsideAChatAndWhileTheStreamsLayerShows) {
    EXPECT_TRUE(AllShown(Switch(true), false));

    // Both are set before the switches are made, as a switch decides on its visibility when it is
    // enabled. The open layer wins over the running chat.
    media->isinChat = true;
    media->canvasStreaming->SetActive(true);
    EXPECT_TRUE(AllShown(Switch(true), false));
    EXPECT_TRUE(AllShown(Switch(false), false));
}

TEST_F(CallButtonTest, ShownInAChatWithTheStoredSwitches) {
    media->isinChat = true;
    ButtonForStream& microphone = Switch(true);
    ButtonForStream& earpiece = Switch(false);
    EXPECT_TRUE(AllShown(microphone, true) && AllShown(earpiece, true));
    // With nothing stored yet, the microphone starts on and the earpiece off.
    EXPECT_TRUE(microphone.toggle->IsOn());
    EXPECT_FALSE(earpiece.toggle->IsOn());
    EXPECT_EQ(microphone.switcher->GetText(), "on");
    EXPECT_EQ(earpiece.switcher->GetText(), "off");

    microphone.toggle->SetOn(false);
    earpiece.toggle->SetOn(true);
    EXPECT_FALSE(SoraManagerV2::isMic());
    EXPECT_TRUE(SoraManagerV2::isEarpiece());
    EXPECT_EQ(microphone.switcher->GetText(), "off");
    EXPECT_EQ(earpiece.switcher->GetText(), "on");

    // A switch made later shows what was stored.
    EXPECT_FALSE(Switch(true).toggle->IsOn());
    EXPECT_TRUE(Switch(false).toggle->IsOn());
    // The switch is stored as the text "False", not as a number.
    EXPECT_EQ(Service<Preferences>().GetString("mic", ""), "False");
}

}  // namespace
}  // namespace vandoria
