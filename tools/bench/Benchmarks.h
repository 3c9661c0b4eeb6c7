#pragma once

#include <nlohmann/json.hpp>

namespace vandoria::bench {

/// A benchmark's results, printed in the order they were set.
using Figures = nlohmann::ordered_json;

Figures MeasureServer();
Figures MeasureSimulation();
Figures MeasureRollback();

}  // namespace vandoria::bench
