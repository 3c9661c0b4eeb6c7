/*
 * Dims and restores the game's volume around a chat or a stream. Duck remembers the undimmed
 * volume and writes a lowered one; leaving a mode writes the remembered one back. Flags and volume
 * sit in one static record.
 */
#include "media/audio/VolumeManager.h"

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

constexpr float kDucking = 1.3f;

struct Ducking {
    float inGameVolume = 0;
    bool inChat = false;
    bool inStream = false;
};

}  // namespace

float& VolumeManager::InGameVolume() {
    return Static<Ducking>().inGameVolume;
}

bool& VolumeManager::InChat() {
    return Static<Ducking>().inChat;
}

bool& VolumeManager::InStream() {
    return Static<Ducking>().inStream;
}

void VolumeManager::Duck(bool& mode) {
    if (InChat() || InStream()) return;
    // 0 means not read yet; the value is kept afterwards, so a later chat starts from the undimmed
    // volume again: 0.65 gives 0.5.
    if (InGameVolume() == 0) getInGameAudioVolume();
    mode = true;
    setInGameAudioVolume(InGameVolume() / kDucking);
}

void VolumeManager::inChatMode() {
    Duck(InChat());
}

void VolumeManager::inStreamMode() {
    Log::Info("InStreamMode");
    Duck(InStream());
}

void VolumeManager::outChatMode() {
    InChat() = false;
    // If nothing was lowered before, this passes 0, which the setter ignores, so the game is not
    // muted.
    setInGameAudioVolume(InGameVolume());
}

void VolumeManager::outStreamMode() {
    Log::Info("OutStreamMode");
    InStream() = false;
    setInGameAudioVolume(InGameVolume());
}

void VolumeManager::getInGameAudioVolume() {
    if (audio::Mixer* const mixer = FindService<audio::Mixer>()) InGameVolume() = mixer->Volume(getVCAInGameAudio());
}

void VolumeManager::setInGameAudioVolume(float volume) {
    if (volume == 0) return;
    if (audio::Mixer* const mixer = FindService<audio::Mixer>()) mixer->SetVolume(getVCAInGameAudio(), volume);
}

}  // namespace vandoria
