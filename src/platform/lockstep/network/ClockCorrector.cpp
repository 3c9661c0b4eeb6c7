/*
 * Smooths the reported lag into a small change of speed, and watches for a run of large lags that
 * calls for a leap instead. A leap resets both, so the old gap is not corrected twice.
 */
#include "platform/lockstep/network/ClockCorrector.h"

#include <algorithm>
#include <cmath>

namespace vandoria::lockstep {
namespace {

constexpr double kSmoothing = 0.05;
constexpr double kToleratedLag = 1;
constexpr double kSpeedPerTickOfLag = 0.01;
constexpr int kFarBehind = 5;
/// Enough to tell a lasting gap from a spike.
constexpr int kReportsBeforeLeap = 10;

}  // namespace

void ClockCorrector::Report(std::int32_t heard, int lag) {
    if (heard <= stale) return;
    stale = heard;
    smoothedLag += (std::clamp(lag, -kFarBehind, kFarBehind) - smoothedLag) * kSmoothing;
    // Must precede the next line, since a count of 0 marks the start of a new run.
    leastLag = reportsFarBehind == 0 ? lag : std::min(leastLag, lag);
    reportsFarBehind = lag >= kFarBehind ? reportsFarBehind + 1 : 0;
}

double ClockCorrector::Speed() const {
    const double excess = std::max(std::abs(smoothedLag) - kToleratedLag, 0.0);
    // A smoothed lag of 3 gives 1.02, and -3 gives 0.98.
    return 1 + std::copysign(excess, smoothedLag) * kSpeedPerTickOfLag;
}

int ClockCorrector::TakeLeap(std::int32_t newestInput) {
    if (reportsFarBehind < kReportsBeforeLeap) return 0;
    reportsFarBehind = 0;
    smoothedLag = 0;
    stale = newestInput;
    return leastLag;
}

}  // namespace vandoria::lockstep
