/*
 * Passes the event straight to the shared `ProgressAnalytics` object, so a caller needs no manager
 * and no login.
 */
#include "analytics/CustomEvent.h"

#include "platform/engine/Engine.h"
#include "platform/online/analytics/ProgressAnalytics.h"

namespace vandoria {

void SendCustomEvent(std::string_view name, const online::AnalyticsParameters& parameters) {
    Static<online::ProgressAnalytics>().ReportEvent(name, parameters);
}

}  // namespace vandoria
