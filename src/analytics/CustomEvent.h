#pragma once

#include "platform/online/analytics/AnalyticsJournal.h"

namespace vandoria {

/// Reports to the first analytics service, from anywhere and at any time: `SendCustomEvent("X", {{"Error", text}})`.
void SendCustomEvent(std::string_view name, const online::AnalyticsParameters& parameters = {});

}  // namespace vandoria
