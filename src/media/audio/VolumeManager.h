#pragma once

#include <string_view>

namespace vandoria {

/// Lowers the game's own sound while a chat or a stream runs, and brings it back afterwards. Only the first of the two
/// modes lowers it, and leaving either restores it. Main thread only.
class VolumeManager {
public:
    /// The volume control that the game's sound passes through.
    static constexpr char kInGameAudio[] = "vca:/InGameAudio";

    static void inChatMode();
    static void outChatMode();
    static void inStreamMode();
    static void outStreamMode();

    /// The path of the volume control.
    static std::string_view getVCAInGameAudio() { return kInGameAudio; }
    /// Reads the control's volume into `InGameVolume`.
    static void getInGameAudioVolume();
    /// Sets the control's volume, unless the value is 0.
    static void setInGameAudioVolume(float volume);

    /// The undimmed volume, read the first time something lowers it.
    static float& InGameVolume();
    static bool& InChat();
    static bool& InStream();

private:
    static void Duck(bool& mode);
};

}  // namespace vandoria
