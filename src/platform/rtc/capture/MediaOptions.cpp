#include "platform/rtc/capture/MediaOptions.h"

#include "platform/base/Settings.h"

namespace vandoria::rtc {

void MediaOptions::DeclareSettings(Settings& settings) {
    settings.Add("video-camera", camera,
                 "In place of a camera in calls: portrait, portrait:RRGGBB, or a picture or video file");
    settings.Add("microphone", microphone, "In place of a microphone: silence, tone:HERTZ, or a sound file");
}

}  // namespace vandoria::rtc
