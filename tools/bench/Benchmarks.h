#pragma once

#include <nlohmann/json.hpp>

namespace vandoria::bench {

/// A benchmark's results, printed in the order they were set.
using Figures = nlohmann::ordered_json;

Figures MeasureServer();
/// Attacks one server in every way at once while two real players log in, read and play, and tells what they got.
Figures MeasureSiege();
Figures MeasureSimulation();
Figures MeasureRollback();
Figures MeasureFrame();
/// Plays matches one after the other in this process, and tells how its memory and threads grew.
Figures MeasureSoak(int matches);

/// Plays many matches at once through one server, in real time, and counts those that never waited and lost no input.
int CountMatchesHeld();

}  // namespace vandoria::bench
