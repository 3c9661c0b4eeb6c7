#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio/SoundEvent.h"

namespace vandoria::audio {

/// An event, and what the mixer needs to play it.
struct Sound {
    SoundEvent event;
    /// Those of its bus and of the bus's controls.
    std::vector<const float*> volumes;
    /// One for each track; not to be read before `loaded`.
    std::vector<Clip> clips;
    std::atomic<bool> loaded = false;
    std::atomic<bool> wanted = false;
};

/// A bank's sounds and volumes by path, and the thread that renders the sounds.
class SoundLibrary {
public:
    explicit SoundLibrary(SoundBank bank);

    Sound* Find(std::string_view path);
    float* FindVolume(std::string_view path);

    void StartLoading();
    void FinishLoading();

private:
    std::vector<const float*> VolumesOf(const Bus& bus);
    Sound* NextToLoad();
    void Load(const std::stop_token& stop);

    std::map<std::string, float, std::less<>> volumes;
    std::deque<Sound> sounds;
    bool loadingBegun = false;
    std::jthread loader;
};

}  // namespace vandoria::audio
