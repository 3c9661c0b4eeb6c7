#pragma once

#include <string_view>

namespace vandoria {

/// Logs the exception being handled as an error raised by `culprit`, and counts it. Call it inside a catch block.
void ReportException(std::string_view culprit);

/// Counts an exception that its handler logged in a form of its own.
void CountException();

/// How many exceptions have been reported since the program started.
int ReportedExceptions();

/// Runs `work`; an exception ends it and goes no further.
template <class Work>
void Guard(std::string_view culprit, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportException(culprit);
    }
}

}  // namespace vandoria
