/*
 * Looks up the phone's call audio anew on each call and hands it a single kind of setting, so
 * nothing is cached or remembered here.
 */
#include "media/audio/ForceAudioOutput.h"

#include "platform/engine/Engine.h"
#include "platform/rtc/capture/CallAudio.h"

namespace vandoria {

void ForceAudioOutput::SetCallOutput(CallOutputType output) {
    rtc::CallAudio* const audio = FindService<rtc::CallAudio>();
    if (!audio) return;
    audio->SetSpeakerphoneOn(output == CallOutputType::AUDIO_OUTPUT_Speaker);
    // Runs for the earpiece as well as the speaker, so a change of route also sets the volume to
    // 100 again.
    audio->SetStreamVolume(rtc::CallAudio::kVoiceCall, 100, 0);
}

void ForceAudioOutput::SetMicrophoneMute(bool mute) {
    if (rtc::CallAudio* const audio = FindService<rtc::CallAudio>()) audio->SetMicrophoneMute(mute);
}

void ForceAudioOutput::SetCallStatus(bool callActive) {
    rtc::CallAudio* const audio = FindService<rtc::CallAudio>();
    if (audio) audio->SetMode(callActive ? rtc::CallAudio::kModeInCommunication : rtc::CallAudio::kModeNormal);
}

}  // namespace vandoria
