#pragma once

#include <mutex>
#include <string>

#include "platform/base/Log.h"

namespace vandoria {

/// Keeps what is logged while it exists, and keeps it off the console.
class LogCapture {
public:
    LogCapture() {
        Log::SetConsoleLevel(Log::Level::Off);
        Log::SetListener([this](Log::Level, std::string_view line) {
            const std::scoped_lock lock(mutex);
            text.append(line).push_back('\n');
        });
    }

    ~LogCapture() {
        Log::SetListener({});
        Log::SetConsoleLevel(Log::Level::Warning);
    }

    std::string Text() const {
        const std::scoped_lock lock(mutex);
        return text;
    }

    bool Has(std::string_view part) const { return Text().find(part) != std::string::npos; }

private:
    mutable std::mutex mutex;
    std::string text;
};

}  // namespace vandoria
