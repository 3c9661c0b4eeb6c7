/*
 * Fills a LatestFrame from one job for as long as the feed lives. An id names a portrait, a camera
 * device or a file; the latter two run as a Capture, and the painted portrait takes over if that
 * ends without a stop.
 */
#include "platform/rtc/capture/CameraFeed.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/rtc/capture/Capture.h"
#include "platform/rtc/capture/Portrait.h"
#include "platform/rtc/capture/Sources.h"

namespace vandoria::rtc {
namespace {

constexpr int kFrameRate = 30;
constexpr uint32_t kDefaultWall = 0x2B4C9B;

Capture CaptureOf(const std::string& id, int width, int height) {
    const auto fitted = fmt::format(
        "videoconvert ! videoscale ! video/x-raw,format=RGBA,width={},height={},pixel-aspect-ratio=1/1", width, height);
    if (id.starts_with(kCameraNodes)) {
        // Here videorate only drops frames above the limit and never repeats one to fill a gap.
        return {fmt::format("v4l2src name=source ! videorate drop-only=true max-rate={} ! {}", kFrameRate, fitted),
                "device", id};
    }
    // A picture, and the end of a film, stay on show.
    return {fmt::format("filesrc name=source ! decodebin ! {} ! clocksync ! imagefreeze is-live=true "
                        "allow-replace=true ! video/x-raw,framerate={}/1",
                        fitted, kFrameRate),
            "location", id};
}

bool IsPortrait(const std::string& id) {
    return Split(id, ':').front() == kPortraitSource;
}

uint32_t WallOf(const std::string& id) {
    uint32_t colour = kDefaultWall;
    const std::string digits = Split(id, ':').back();
    // An id without hexadecimal digits leaves the default in place, since from_chars then writes
    // nothing.
    if (IsPortrait(id)) std::from_chars(digits.data(), digits.data() + digits.size(), colour, 16);
    return colour;
}

}  // namespace

// The job holds its own share of the frame, so it does not depend on where the feed object lies.
CameraFeed::CameraFeed(MediaSystem& system, const std::string& id, int width, int height)
    : job(system.Start([=, frame = frame](std::stop_token stop) {
          if (!IsPortrait(id)) CaptureOf(id, width, height).Run(stop, [&](const Sample& seen) { frame->Put(seen); });
          if (stop.stop_requested()) return;

          const Texture portrait = PaintPortrait(width, height, WallOf(id));
          do {
              // The same picture is put again every 33 milliseconds, and each time it counts as a
              // new frame to those who draw it.
              frame->Put(PictureOf(portrait));
          } while (Rest(stop, std::chrono::milliseconds(1000 / kFrameRate)));
      })) {}

}  // namespace vandoria::rtc
