#pragma once

#include <nlohmann/json.hpp>

namespace vandoria::bench {

/// A benchmark's results, printed in the order they were set.
using Figures = nlohmann::ordered_json;

Figures MeasureServer();
Figures MeasureSimulation();
Figures MeasureRollback();
Figures MeasureFrame();

/// Plays many matches at once through one server, in real time, and counts those that never waited and lost no input.
int CountMatchesHeld();

}  // namespace vandoria::bench
