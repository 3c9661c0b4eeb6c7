#include <chrono>

#include "Benchmarks.h"
#include "simulation/practice/PracticeMatch.h"
#include "simulation/practice/StallWatch.h"

namespace vandoria::bench {

Figures MeasureSimulation() {
    constexpr int kMatches = 100;
    constexpr int kLongestMatch = 20 * 60 * sim::kTicksPerSecond;
    double ticks = 0;
    double goals = 0;
    int stalled = 0;

    const auto start = std::chrono::steady_clock::now();
    for (int seed = 0; seed < kMatches; ++seed) {
        sim::PracticeMatch match = sim::PracticeMatch::BetweenBots(seed);
        sim::StallWatch watch;
        while (!match.IsOver() && match.frame.tick < kLongestMatch) {
            match.events.clear();
            match.Step();
            watch.Observe(match.frame);
        }
        ticks += match.frame.tick;
        for (const sim::Side& side : match.frame.sides) goals += side.Score;
        stalled += watch.HasStalled() || !match.IsOver();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    return {{"times_real_time", ticks / sim::kTicksPerSecond / elapsed.count()},
            {"snapshot_bytes", sizeof(sim::Frame)},
            {"goals_per_match", goals / kMatches},
            {"stalled_matches", stalled}};
}

}  // namespace vandoria::bench
