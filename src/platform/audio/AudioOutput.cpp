/*
 * Gives a mixer its clock: a sound card pulls blocks through `Mixer::Mix` on SDL's thread, or a
 * silent thread pushes measured time through `Mixer::Advance`. `Open` tries the card first and
 * falls back to silence when its constructor throws. Both kinds only borrow the mixer, and their
 * destructors return once the calls into it have ended.
 */
#include "platform/audio/AudioOutput.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/base/Log.h"

namespace vandoria::audio {
namespace {

class SoundCard : public AudioOutput {
public:
    explicit SoundCard(Mixer& mixer) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        const SDL_AudioSpec format{.freq = kSampleRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = 2,
                                   .samples = kBlockFrames,
                                   .callback = Fill,
                                   .userdata = &mixer};
        device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        if (device == 0) {
            // The message is copied before the shutdown, which could change it. A constructor that
            // throws gets no destructor call, so the subsystem is released here.
            const std::runtime_error fault(SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw fault;
        }
        // SDL opens a device paused, so loading has begun before the first callback.
        mixer.StartLoading();
        SDL_PauseAudioDevice(device, SDL_FALSE);
    }

    ~SoundCard() override {
        // Waits for a running callback to end, so the mixer is not touched afterwards.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void Fill(void* mixer, Uint8* bytes, int size) {
        // SDL counts in bytes: 4096 of them are 512 frames of two floats.
        static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoFrame*>(bytes), size / sizeof(StereoFrame)});
    }

    SDL_AudioDeviceID device = 0;
};

class SilentOutput : public AudioOutput {
public:
    explicit SilentOutput(Mixer& mixer) : thread([&mixer](std::stop_token stop) { Run(mixer, stop); }) {}

private:
    static constexpr std::chrono::milliseconds kPeriod{10};
    /// After a stall, time is dropped as a sound card would drop it.
    static constexpr double kLongestStep = 0.25;

    static void Run(Mixer& mixer, const std::stop_token& stop) {
        for (auto before = std::chrono::steady_clock::now(); !stop.stop_requested();) {
            std::this_thread::sleep_for(kPeriod);
            const auto now = std::chrono::steady_clock::now();
            const std::chrono::duration<double> passed = now - std::exchange(before, now);
            // A pass of 10 ms gives 480 frames; a stall of 2 s counts as 0.25 s, or 12000 frames.
            mixer.Advance(std::min(passed.count(), kLongestStep));
        }
    }

    std::jthread thread;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Mixer& mixer) {
    try {
        return std::make_unique<SoundCard>(mixer);
    } catch (const std::runtime_error& fault) {
        Log::Warning("No sound card could be opened ({}); the game runs without sound", fault.what());
        return OpenSilent(mixer);
    }
}

std::unique_ptr<AudioOutput> AudioOutput::OpenSilent(Mixer& mixer) {
    return std::make_unique<SilentOutput>(mixer);
}

}  // namespace vandoria::audio
