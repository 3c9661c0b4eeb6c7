/*
 * Turns a text command into a call on the chat client, the stream client or the call's sound. Each
 * command first looks up both clients by tag, then one chain of comparisons picks the action; a
 * client once found is kept for later commands and shared by all relays, as its holder is static.
 */
#include "media/coordinator/SoraRelay.h"

#include "media/audio/ForceAudioOutput.h"
#include "media/audio/VolumeManager.h"
#include "media/chat/SoraChat.h"
#include "media/stream/SoraStream.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

struct Clients {
    Ref<SoraChat> chat;
    Ref<SoraStream> stream;
};

using Output = ForceAudioOutput::CallOutputType;

/// The channel that the relay's stream publishes on.
constexpr char kTestChannel[] = "test123";

/// False when the tagged object is there but carries no such client.
template <class Client>
bool Find(Ref<Client>& client, const char* tag) {
    if (client) return true;
    SceneObject* const object = FindByTag(tag);
    // An object that is not there is no failure: the client stays empty, the sound commands still
    // work, and the chat and stream commands check for it themselves.
    if (!object) return true;
    client = object->Get<Client>();
    return static_cast<bool>(client);
}

}  // namespace

Ref<SoraChat>& SoraRelay::soraChat() {
    return Static<Clients>().chat;
}

Ref<SoraStream>& SoraRelay::soraStream() {
    return Static<Clients>().stream;
}

void SoraRelay::SetSoraCommand(const std::string& cmd) {
    // Both lookups must succeed even for a sound command: a tagged object without its client stops
    // the whole command.
    if (!Find(soraChat(), "SORA_CHAT") || !Find(soraStream(), "SORA_STREAM")) return;
    SoraChat* const chat = soraChat().Get();
    SoraStream* const stream = soraStream().Get();
    if (cmd == "START_SORA_CHAT" && chat) {
        chat->StartSoraChat("");
    } else if (cmd == "END_SORA_CHAT" && chat) {
        VolumeManager::outChatMode();
        chat->DisposeSora();
    } else if (cmd == "START_SORA_STREAM" && stream) {
        stream->StartSoraStream(kTestChannel);
    } else if (cmd == "END_SORA_STREAM" && stream) {
        stream->DisposeSora();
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
