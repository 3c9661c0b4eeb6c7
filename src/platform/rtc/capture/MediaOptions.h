#pragma once

#include <string>

namespace vandoria {
class Settings;
}

namespace vandoria::rtc {

struct MediaOptions {
    /// Empty for the machine's cameras; or "portrait", "portrait:RRGGBB", or the path of a picture or a film. The photo
    /// sheet and the calls both take it.
    std::string camera;
    /// Empty for the machine's microphone; or "silence", "tone:HERTZ", or the path of a sound file.
    std::string microphone;

    void DeclareSettings(Settings& settings);
};

}  // namespace vandoria::rtc
