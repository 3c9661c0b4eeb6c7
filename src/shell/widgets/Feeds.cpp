/*
 * Copies video frames, camera targets and world positions onto canvas widgets, reading the source
 * again on each update and leaving the last picture or position when there is none. The video
 * fitter works on its own timer instead.
 */
#include "shell/widgets/Feeds.h"

#include "platform/engine/animation/VideoPlayer.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Canvas.h"

namespace vandoria {

void RawVideo::Update() {
    const VideoPlayer* const video = Object().Get<VideoPlayer>();
    Image* const image = Object().Get<Image>();
    if (video && image && video->IsPlaying()) image->texture = video->CurrentFrame();
}

void FetchrenderToTexture::Update() {
    Image* const image = Object().Get<Image>();
    if (image && cam && cam->target) image->texture = cam->target;
}

Task VideoFitterUI::KeepFitting() {
    constexpr float kInterval = 0.25f;
    // The pause sits in the loop's step, so the first fit happens at once and the next ones about
    // four times a second.
    for (;; co_await Seconds(kInterval)) {
        Object().SetRotation(Euler({0, 180, 0}));
        Object().localScale = Vec3(GetRect().Size(), Object().localScale.z);
    }
}

void TrackObjectUI::LateUpdate() {
    if (!target || !cam) return;
    const Vec2 screen = Static<CanvasScreen>().size;
    if (const auto point = cam->WorldToScreen(target->Position(), screen)) {
        // The height is flipped: on a screen 1000 high, a point at 300 goes to 700.
        GetRect().SetScreenPosition({point->x, screen.y - point->y});
    }
}

}  // namespace vandoria
