#pragma once

#include <memory>
#include <span>

#include "platform/rtc/capture/MediaSystem.h"
#include "platform/rtc/capture/Revocable.h"

namespace vandoria::rtc {

/// Records from construction to destruction, without echo cancellation. One that fails, or that the player has not
/// allowed when it is made, goes on with silence.
class Microphone {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    /// Its format in GStreamer's words.
    static constexpr char kCaps[] = "audio/x-raw,format=F32LE,layout=interleaved,rate=48000,channels=2";

    /// `onSound` gets interleaved values, on a thread of the microphone's, and never after the destructor.
    Microphone(MediaSystem& system, std::function<void(std::span<const float>)> onSound);
    ~Microphone();

private:
    using Listener = Revocable<std::span<const float>>;

    MediaSystem& system;
    const bool allowed;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    Job job;
};

}  // namespace vandoria::rtc
