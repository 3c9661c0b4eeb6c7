#pragma once

namespace vandoria {

/// Routes the sound of a call on the phone. Without the phone's call audio, each operation does nothing.
class ForceAudioOutput {
public:
    enum class CallOutputType { AUDIO_OUTPUT_Earpiece, AUDIO_OUTPUT_Speaker };

    /// Also sets the voice call's volume to its top.
    static void SetCallOutput(CallOutputType output);
    static void SetMicrophoneMute(bool mute);
    /// True puts the phone in its mode for calls, false back to normal.
    static void SetCallStatus(bool callActive);
    static void PrintCurrentValues() {}
};

}  // namespace vandoria
