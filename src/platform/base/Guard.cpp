/*
 * Keeps one process-wide count of exceptions and logs those that come through `ReportException`.
 */
#include "platform/base/Guard.h"

#include <atomic>
#include <exception>

#include "platform/base/Log.h"

namespace vandoria {
namespace {

std::atomic<int> reported = 0;

}  // namespace

void ReportException(std::string_view culprit) {
    ++reported;
    try {
        // Rethrows the exception being handled so that the clauses below can sort it by type; with
        // none in flight this would terminate the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", culprit, error.what());
    } catch (...) {
        Log::Error("Exception in {}", culprit);
    }
}

void CountException() {
    ++reported;
}

int ReportedExceptions() {
    return reported;
}

}  // namespace vandoria
