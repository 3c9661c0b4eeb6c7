/*
 * Renders the mix in blocks of at most 512 frames: voices and streams are summed, scaled by the
 * master volume, limited and then shown to the taps. `Mix` writes to the caller's buffer, while
 * `Advance` turns seconds into frames and mixes them only if a tap listens. The stage's mutex
 * guards the voices, streams, taps and volumes that the main thread changes while another thread
 * mixes.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <list>

#include "platform/audio/Limiter.h"
#include "platform/audio/Voice.h"

namespace vandoria::audio {
namespace {

struct Stream {
    Mixer::StreamReader read;
    float volume;
};

// Adds an item and returns a handle whose deleter takes it out again. List iterators survive other
// insertions and removals, so `place` stays good, and the weak pointer turns the deleter into a
// no-op once the mixer is gone.
template <class State, class Item>
Attachment Attach(const std::shared_ptr<State>& state, std::list<Item>& list, Item item) {
    std::unique_lock lock(state->stage.mutex);
    const auto place = list.insert(list.end(), std::move(item));
    // Creating the handle can fail to allocate and then calls the deleter, which takes this same
    // mutex.
    lock.unlock();
    return Attachment(&*place, [weak = std::weak_ptr(state), &list, place](void*) {
        const std::shared_ptr<State> held = weak.lock();
        if (!held) return;
        // Declared before the lock, so the callback and what it captured are destroyed after the
        // mutex is released.
        std::list<Item> removed;
        const std::scoped_lock lock(held->stage.mutex);
        removed.splice(removed.end(), list, place);
    });
}

}  // namespace

// `library` comes first because `masterVolume` is looked up in it, and because the voices, which
// refer to its sounds, must be destroyed before it.
struct Mixer::State {
    explicit State(SoundBank bank) : library(std::move(bank)) {}

    void MixBlock(std::span<StereoFrame> block);
    void MixStream(const Stream& stream, std::span<StereoFrame> block);
    void ApplyMasterVolume(std::span<StereoFrame> block);
    std::span<float> Read(const Stream& stream, size_t frames);
    void SkipBlock(size_t frames);

    SoundLibrary library;
    Stage stage;
    std::list<Stream> streams;
    std::list<Tap> taps;
    Limiter limiter;
    // The library enters the master bus itself, so the lookup cannot give null, and map entries
    // keep their address.
    const float& masterVolume = *library.FindVolume(kMasterBus);
    float masterGain = masterVolume;
    double framesOwed = 0;
    std::array<float, kBlockFrames> streamBlock;
    std::array<StereoFrame, kBlockFrames> unheardBlock;
};

void Mixer::State::MixBlock(std::span<StereoFrame> block) {
    std::ranges::fill(block, StereoFrame{});
    for (const auto& voice : stage.voices) voice->Mix(block);
    for (const Stream& stream : streams) MixStream(stream, block);
    ApplyMasterVolume(block);
    limiter.Process(block);
    for (const Tap& tap : taps) tap(block);
}

void Mixer::State::MixStream(const Stream& stream, std::span<StereoFrame> block) {
    const std::span<float> samples = Read(stream, block.size());
    for (size_t i = 0; i < block.size(); ++i) {
        // One wild sample would deafen the limiter for good.
        const float sample = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0;
        block[i] += StereoFrame{sample, sample} * stream.volume;
    }
}

void Mixer::State::ApplyMasterVolume(std::span<StereoFrame> block) {
    for (StereoFrame& frame : block) {
        masterGain = MoveTowards(masterGain, masterVolume, kVolumeStep);
        frame = frame * masterGain;
    }
}

// The result lies in `streamBlock`, which the next call overwrites, so a stream must be added to
// the mix before another is read.
std::span<float> Mixer::State::Read(const Stream& stream, size_t frames) {
    const std::span<float> samples = std::span(streamBlock).first(frames);
    std::ranges::fill(samples, 0.0f);
    stream.read(samples);
    return samples;
}

void Mixer::State::SkipBlock(size_t frames) {
    for (const auto& voice : stage.voices) voice->Skip(frames);
    for (const Stream& stream : streams) Read(stream, frames);
}

Mixer::Mixer(SoundBank bank) : state(std::make_shared<State>(std::move(bank))) {}

Mixer::~Mixer() = default;

EventInstance Mixer::CreateInstance(std::string_view path) {
    Sound* sound = state->library.Find(path);
    if (!sound) return {};

    const auto voice = std::make_shared<Voice>(state->stage, *sound);
    const std::scoped_lock lock(state->stage.mutex);
    // Spent voices are freed here so that the mixing thread never touches the heap.
    std::erase_if(state->stage.voices, [](const auto& other) { return other->IsSpent(); });
    state->stage.voices.push_back(voice);
    return EventInstance(voice);
}

EventInstance Mixer::PlayOneShot(std::string_view path, glm::vec3 position) {
    const EventInstance instance = CreateInstance(path);
    instance.SetPosition(position);
    instance.Start();
    // Comes after `Start`, since an instance that is released while stopped is already invalid.
    instance.Release();
    return instance;
}

void Mixer::SetListener(glm::vec3 position, glm::vec3 right) {
    const std::scoped_lock lock(state->stage.mutex);
    state->stage.listenerPosition = position;
    state->stage.listenerRight = right;
}

float Mixer::Volume(std::string_view path) const {
    // Read without the lock: the mixing thread only reads volumes, and their writer, `SetVolume`,
    // belongs to the main thread as this does.
    const float* volume = state->library.FindVolume(path);
    return volume ? *volume : 0;
}

void Mixer::SetVolume(std::string_view path, float volume) {
    float* target = state->library.FindVolume(path);
    if (!target || !std::isfinite(volume)) return;
    const std::scoped_lock lock(state->stage.mutex);
    *target = std::max(volume, 0.0f);
}

Attachment Mixer::PlayStream(StreamReader read, float volume) {
    return Attach(state, state->streams, Stream{std::move(read), volume});
}

Attachment Mixer::AddTap(Tap tap) {
    StartLoading();
    return Attach(state, state->taps, std::move(tap));
}

void Mixer::StartLoading() {
    state->library.StartLoading();
}

void Mixer::FinishLoading() {
    state->library.FinishLoading();
}

void Mixer::Mix(std::span<StereoFrame> output) {
    const std::scoped_lock lock(state->stage.mutex);
    // An output of 1200 frames is mixed as 512, 512 and 176, since `streamBlock` holds no more
    // than one block.
    for (size_t done = 0; done < output.size(); done += kBlockFrames) {
        state->MixBlock(output.subspan(done, std::min<size_t>(kBlockFrames, output.size() - done)));
    }
}

void Mixer::Advance(double seconds) {
    const std::scoped_lock lock(state->stage.mutex);
    state->framesOwed += seconds * kSampleRate;
    // A call for 1/144 s owes 333.33 frames: 333 pass now and the fraction waits for the next
    // call, so rounding loses no time.
    while (state->framesOwed >= 1) {
        const auto frames = static_cast<size_t>(std::min<double>(state->framesOwed, kBlockFrames));
        state->framesOwed -= static_cast<double>(frames);
        if (state->taps.empty()) {
            state->SkipBlock(frames);
        } else {
            state->MixBlock(std::span(state->unheardBlock).first(frames));
        }
    }
}

}  // namespace vandoria::audio
