#pragma once

#include <string_view>

#include "simulation/match/Tick.h"

namespace vandoria::sim {

inline constexpr std::string_view kDiveEvent = "Dive";
inline constexpr std::string_view kShortPassEvent = "ShortPass";
inline constexpr std::string_view kRecalcPositionEvent = "RecalcPosition";

// A footballer's agent runs the graph of his role, and a side's agent the team graph.

void StartAgent(Tick& tick, Footballer& footballer);
void StepAgent(Tick& tick, Footballer& footballer);
void TriggerAgent(Tick& tick, Footballer& footballer, std::string_view event);

void StartAgent(Tick& tick, Side& side);
void StepAgent(Tick& tick, Side& side);
void TriggerAgent(Tick& tick, Side& side, std::string_view event);

}  // namespace vandoria::sim
