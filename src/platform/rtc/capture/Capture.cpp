/*
 * Builds a pipeline from the description, plays it and hands its samples on until a stop is asked
 * for or the attempts run out.
 */
#include "platform/rtc/capture/Capture.h"

#include "platform/base/Log.h"
#include "platform/rtc/capture/Workers.h"

namespace vandoria::rtc {
namespace {

/// A device that has just been given up may be busy for a moment longer.
constexpr int kAttempts = 3;
constexpr std::chrono::milliseconds kCheckInterval{250};

}  // namespace

void Capture::Run(const std::stop_token& stop, const std::function<void(const Sample&)>& deliver) const {
    std::optional<std::string> failure;
    // Attempts count over the whole run, however long one lasted. Each pipeline is destroyed
    // before the next is built, which gives up the device in between.
    for (int attempt = 0; attempt < kAttempts && !stop.stop_requested(); ++attempt) {
        Pipeline pipeline(fmt::format("{} ! {} name=captured", description, Pipeline::kOutlet));
        if (pathProperty) pipeline.Set("source", pathProperty, path);
        pipeline.OnSample("captured", deliver);
        pipeline.Play();
        while (Rest(stop, kCheckInterval) && !(failure = pipeline.Failure())) {
        }
    }
    if (!stop.stop_requested()) Log::Warning("Cannot capture from {}: {}", path, failure.value_or(""));
}

}  // namespace vandoria::rtc
