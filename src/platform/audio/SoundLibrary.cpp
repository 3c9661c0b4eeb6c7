/*
 * Stores the bank's sounds and volumes, and renders the clips on one background thread. The
 * constructor fills both containers, which keep their shape afterwards, so other threads can hold
 * pointers into them. `wanted` tells the loader what to take next, and `loaded` tells the mixer
 * that the clips are complete.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/audio/Mixer.h"

namespace vandoria::audio {

SoundLibrary::SoundLibrary(SoundBank bank) {
    volumes.emplace(kMasterBus, 1.0f);
    for (const Bus& bus : bank.buses) volumes.emplace(bus.path, bus.volume);
    for (SoundEvent& event : bank.events) {
        const auto bus = std::ranges::find(bank.buses, event.bus, &Bus::path);
        if (bus == bank.buses.end()) throw std::invalid_argument(event.path + " names no bus of its bank");
        // A deque leaves its elements in place when it grows at the end, and a `Sound`, with its
        // atomics, cannot be moved.
        Sound& sound = sounds.emplace_back();
        sound.event = std::move(event);
        sound.volumes = VolumesOf(*bus);
    }
}

std::vector<const float*> SoundLibrary::VolumesOf(const Bus& bus) {
    std::vector<const float*> chain{FindVolume(bus.path)};
    // A control named by two buses is one entry, so both follow it.
    for (const std::string& control : bus.controls) chain.push_back(&volumes.emplace(control, 1.0f).first->second);
    return chain;
}

Sound* SoundLibrary::Find(std::string_view path) {
    const auto found = std::ranges::find_if(sounds, [&](const Sound& sound) { return sound.event.path == path; });
    return found == sounds.end() ? nullptr : &*found;
}

float* SoundLibrary::FindVolume(std::string_view path) {
    const auto found = volumes.find(path);
    return found == volumes.end() ? nullptr : &found->second;
}

void SoundLibrary::StartLoading() {
    if (!std::exchange(loadingBegun, true)) loader = std::jthread([this](std::stop_token stop) { Load(stop); });
}

void SoundLibrary::FinishLoading() {
    StartLoading();
    if (loader.joinable()) loader.join();
}

Sound* SoundLibrary::NextToLoad() {
    Sound* first = nullptr;
    for (Sound& sound : sounds) {
        if (sound.loaded) continue;
        if (sound.wanted) return &sound;
        if (!first) first = &sound;
    }
    return first;
}

void SoundLibrary::Load(const std::stop_token& stop) {
    while (Sound* sound = NextToLoad()) {
        for (const Track& track : sound->event.tracks) {
            // Checked before each track, so destruction waits for one render at most.
            if (stop.stop_requested()) return;
            track.render(sound->clips.emplace_back(FramesIn(track.seconds)));
        }
        // Set after the last clip: this atomic store is what lets the mixing thread read `clips`.
        sound->loaded = true;
    }
}

}  // namespace vandoria::audio
