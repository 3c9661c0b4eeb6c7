#pragma once

#include "platform/rtc/capture/MediaSystem.h"

namespace vandoria::rtc {

/// The phone's routing of call sound. A desktop has one speaker, so the loudspeaker and the earpiece sound alike and
/// the mode changes nothing that is heard; the microphone's mute is real. Belongs to the main thread.
class CallAudio {
public:
    /// The stream of a voice call, for `SetStreamVolume`.
    static constexpr int kVoiceCall = 0;
    static constexpr int kModeNormal = 0;
    static constexpr int kModeInCommunication = 3;

    explicit CallAudio(MediaSystem& system) : system(system) {}

    void SetSpeakerphoneOn(bool on) { speakerphone = on; }
    bool IsSpeakerphoneOn() const { return speakerphone; }

    /// Only the voice call's stream is kept; its index is clamped to 0..100.
    void SetStreamVolume(int stream, int index, int flags);
    int StreamVolume(int stream) const { return stream == kVoiceCall ? voiceVolume : 0; }

    void SetMicrophoneMute(bool mute) { system.SetMicrophoneMuted(mute); }
    bool IsMicrophoneMute() const { return system.IsMicrophoneMuted(); }

    void SetMode(int value) { mode = value; }
    int Mode() const { return mode; }

private:
    MediaSystem& system;
    bool speakerphone = false;
    int voiceVolume = 100;
    int mode = kModeNormal;
};

}  // namespace vandoria::rtc
