#include "media/coordinator/SoraRelay.h"

#include "media/audio/ForceAudioOutput.h"
#include "media/audio/VolumeManager.h"
#include "media/chat/SoraChat.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

struct Clients {
    Ref<SoraChat> chat;
};

using Output = ForceAudioOutput::CallOutputType;

}  // namespace

Ref<SoraChat>& SoraRelay::soraChat() {
    return Static<Clients>().chat;
}

void SoraRelay::SetSoraCommand(const std::string& cmd) {
    if (!soraChat()) {
        if (SceneObject* const object = FindByTag("SORA_CHAT")) {
            soraChat() = object->Get<SoraChat>();
            if (!soraChat()) return;
        }
    }
    SoraChat* const chat = soraChat().Get();
    if (cmd == "START_SORA_CHAT" && chat) {
        chat->StartSoraChat("");
    } else if (cmd == "END_SORA_CHAT" && chat) {
        VolumeManager::outChatMode();
        chat->DisposeSora();
    } else if (cmd == "SORA_CHAT_SET_SPEAKER_OUTPUT") {
        ForceAudioOutput::SetCallOutput(Output::AUDIO_OUTPUT_Speaker);
    } else if (cmd == "SORA_CHAT_SET_EARPIECE_OUTPUT") {
        ForceAudioOutput::SetCallOutput(Output::AUDIO_OUTPUT_Earpiece);
    } else if (cmd == "SORA_CHAT_SET_MUTE_MICROPHONE") {
        ForceAudioOutput::SetMicrophoneMute(true);
    } else if (cmd == "SORA_CHAT_SET_UNMUTE_MICROPHONE") {
        ForceAudioOutput::SetMicrophoneMute(false);
    } else if (cmd == "SORA_CHAT_PRINT_OUTPUT") {
        ForceAudioOutput::PrintCurrentValues();
    }
}

}  // namespace vandoria
