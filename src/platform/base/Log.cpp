/*
 * Sends each line to the console, to a file once one is opened, and to an optional listener. All
 * of it lives in one `State`, built on first use, and its mutex keeps lines whole and in the same
 * order everywhere.
 */
#include "platform/base/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace vandoria::Log {
namespace {

// 8 MiB; with one older file kept, the log takes about 16 MiB on disk.
constexpr size_t kMaxFileBytes = 8 << 20;
constexpr size_t kOlderFilesKept = 1;
constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e %^%-7l%$ %v";

spdlog::level::level_enum Severity(Level level) {
    // Indexed by the value of `Level`, so the order must match that enumeration.
    constexpr spdlog::level::level_enum kSeverities[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                         spdlog::level::off};
    return kSeverities[static_cast<int>(level)];
}

struct State {
    State() {
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::info);
        console->set_level(spdlog::level::warn);
    }

    std::mutex mutex;
    // Must stay above `logger`, which is built from it.
    spdlog::sink_ptr console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    spdlog::logger logger{"vandoria", console};
    std::function<void(Level, std::string_view)> listener;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    state.logger.log(Severity(level), spdlog::string_view_t(line.data(), line.size()));
    // Runs with the mutex held, so a listener must not write to the log or replace itself: it
    // would wait for its own lock.
    if (state.listener) state.listener(level, line);
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

void SetConsoleLevel(Level level) {
    Shared().console->set_level(Severity(level));
}

void OpenFile(const std::string& path) {
    State& state = Shared();
    const std::scoped_lock lock(state.mutex);
    // The new list is built before it is assigned, so if the file cannot be opened the earlier
    // sinks stay.
    state.logger.sinks() = {
        state.console, std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, kOlderFilesKept)};
    // A pattern reaches only the sinks present when it is set, so the new file needs it again.
    state.logger.set_pattern(kPattern);
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(Shared().mutex);
    Shared().listener = std::move(listener);
}

}  // namespace vandoria::Log
