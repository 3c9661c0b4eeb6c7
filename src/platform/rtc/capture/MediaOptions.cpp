/*
 * Declares the two settings that choose where picture and sound come from, and passes each the
 * member that belongs to it, along with its help text.
 */
#include "platform/rtc/capture/MediaOptions.h"

#include "platform/base/Settings.h"

namespace vandoria::rtc {

void MediaOptions::DeclareSettings(Settings& settings) {
    settings.Add("camera", camera,
                 "The camera of the photos and the calls: empty for the machine's first camera; else portrait, "
                 "portrait:RRGGBB, or a picture or video file to stand in for it");
    settings.Add("microphone", microphone, "In place of a microphone: silence, tone:HERTZ, or a sound file");
}

}  // namespace vandoria::rtc
