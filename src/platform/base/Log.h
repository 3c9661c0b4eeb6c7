#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// The program's log. Any thread may write to it. Until it is told otherwise, warnings and errors go to the console.
namespace vandoria::Log {

enum class Level { Info, Warning, Error, Off };

void Write(Level level, std::string_view line);
void Write(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

/// Lines of at least this level go to standard error.
void SetConsoleLevel(Level level);

/// Appends every line to a file of bounded size, in place of any earlier one. Throws when it cannot be opened.
void OpenFile(const std::string& path);

/// Hands every line to `listener` as well, one at a time; an empty function ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace vandoria::Log
