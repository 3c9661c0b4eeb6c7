#pragma once

#include <functional>
#include <stop_token>
#include <string>

#include "platform/rtc/link/Pipeline.h"

namespace vandoria::rtc {

/// A pipeline that reads a device or a file.
struct Capture {
    /// Without its outlet. The element that takes `path` is named "source".
    std::string description;
    const char* pathProperty = nullptr;
    std::string path;

    /// Runs until it is stopped, or logs why it cannot and returns.
    void Run(const std::stop_token& stop, const std::function<void(const Sample&)>& deliver) const;
};

}  // namespace vandoria::rtc
