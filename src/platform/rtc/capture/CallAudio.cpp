/*
 * Keeps a requested call volume within bounds, so 130 becomes 100, and ignores other streams.
 */
#include "platform/rtc/capture/CallAudio.h"

#include <algorithm>

namespace vandoria::rtc {

void CallAudio::SetStreamVolume(int stream, int index, int /*flags*/) {
    if (stream == kVoiceCall) voiceVolume = std::clamp(index, 0, 100);
}

}  // namespace vandoria::rtc
