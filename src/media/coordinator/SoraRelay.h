#pragma once

#include <string>

#include "platform/engine/scene/Component.h"

namespace vandoria {

class SoraChat;
class SoraStream;

/// Runs text commands on the chat and the call's sound, for callers inside the process that know only names:
/// "START_SORA_CHAT", "END_SORA_CHAT", "START_SORA_STREAM", "END_SORA_STREAM", "SORA_CHAT_SET_SPEAKER_OUTPUT",
/// "SORA_CHAT_SET_EARPIECE_OUTPUT", "SORA_CHAT_SET_MUTE_MICROPHONE", "SORA_CHAT_SET_UNMUTE_MICROPHONE" and
/// "SORA_CHAT_PRINT_OUTPUT". Any other text does nothing, and so does a command whose client is not in the scenes.
class SoraRelay : public Component {
public:
    void SetSoraCommand(const std::string& cmd);

private:
    /// Found by its tag, "SORA_CHAT", on first use.
    static Ref<SoraChat>& soraChat();
    /// Found by its tag, "SORA_STREAM", on first use.
    static Ref<SoraStream>& soraStream();
};

}  // namespace vandoria
