/*
 * Runs one job that turns a device id into blocks of interleaved floats and hands them to the
 * listener. Record picks the source: a computed tone, a GStreamer capture, or silence, which also
 * follows a capture that has returned. The job shares the listener with the Microphone and holds
 * no pointer to the Microphone itself, because it may still be winding down after the destructor.
 */
#include "platform/rtc/capture/Microphone.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "platform/base/Strings.h"
#include "platform/rtc/capture/Capture.h"
#include "platform/rtc/capture/Sources.h"

namespace vandoria::rtc {
namespace {

using Deliver = std::function<void(std::span<const float>)>;

constexpr std::chrono::milliseconds kBlockTime{10};
// 48000 * 10 / 1000 gives 480 frames, so a block holds 960 values.
constexpr int kBlockFrames = Microphone::kSampleRate * kBlockTime.count() / 1000;
constexpr double kToneLevel = 0.3;

Capture CaptureOf(const std::string& id) {
    const auto fitted = fmt::format("audioconvert ! audioresample ! {}", Microphone::kCaps);
    if (id == kSystemSound) return {.description = "autoaudiosrc ! " + fitted, .path = "the microphone"};
    // The live silence sets the pace, and goes on after the end of the file.
    return {fmt::format("filesrc name=source ! decodebin ! {0} ! mix. audiotestsrc wave=silence is-live=true ! {0} ! "
                        "audiomixer name=mix",
                        fitted),
            "location", id};
}

/// A tone of 0 Hz is silence.
void Hum(double hertz, const std::stop_token& stop, const Deliver& deliver) {
    const double step = 2 * std::numbers::pi * hertz / Microphone::kSampleRate;
    std::vector<float> block(kBlockFrames * Microphone::kChannels);
    auto due = std::chrono::steady_clock::now();
    for (int64_t frame = 0; Rest(stop, kBlockTime);) {
        // Sleeps overrun, so this delivers every block that has fallen due. Waking 25 ms after the
        // start, it sends those due at 0, 10 and 20 ms, and the average rate holds. The frame
        // count runs on between blocks, so the wave has no jumps.
        for (; due < std::chrono::steady_clock::now(); due += kBlockTime) {
            for (size_t i = 0; i < block.size(); i += Microphone::kChannels) {
                block[i] = block[i + 1] = static_cast<float>(kToneLevel * std::sin(step * frame++));
            }
            deliver(block);
        }
    }
}

void Record(const std::string& id, const std::stop_token& stop, const Deliver& deliver) {
    // "tone:440" hums at 440 Hz, and a number that cannot be parsed becomes silence.
    if (id.starts_with(kToneSource)) return Hum(ParseDouble(id.substr(kToneSource.size())).value_or(0), stop, deliver);
    if (id != kSilenceSource) CaptureOf(id).Run(stop, [&](const Sample& sound) { deliver(sound.As<float>()); });
    Hum(0, stop, deliver);
}

}  // namespace

Microphone::Microphone(MediaSystem& system, std::function<void(std::span<const float>)> onSound)
    : system(system), allowed(system.Allows(Medium::Microphone)) {
    listener->Set(std::move(onSound));
    // The destructor takes back this count by the same constant, so leave that changes in between
    // cannot unbalance it.
    if (allowed) system.CountMicrophone(+1);
    const std::string id = allowed ? system.DefaultMicrophone().id : std::string(kSilenceSource);
    job = system.Start([&system, id, listener = listener](std::stop_token stop) {
        Record(id, stop, [&](std::span<const float> sound) {
            if (!system.IsMicrophoneMuted()) return (*listener)(sound);
            (*listener)(std::vector<float>(sound.size()));
        });
    });
}

Microphone::~Microphone() {
    // Waits for a handler that is running, so a Microphone must not be destroyed from within
    // onSound. The job is then asked to stop, without waiting for it.
    listener->Set({});
    if (allowed) system.CountMicrophone(-1);
}

}  // namespace vandoria::rtc
