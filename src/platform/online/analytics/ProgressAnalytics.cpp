/*
 * Writes each call to the journal as an entry of its own type while collection is on. Nothing is
 * held back for later, so a call made while it is off is lost, and session, user or version must
 * be given again afterwards to appear.
 */
#include "platform/online/analytics/ProgressAnalytics.h"

#include "platform/base/Log.h"

namespace vandoria::online {

void ProgressAnalytics::Initialize(const std::string& applicationId, std::string_view secret) {
    // Records only whether a secret was given, as 0 or 1, which keeps its text out of the file.
    if (collecting) journal.Write("initialize", applicationId, {{"hasSecret", secret.empty() ? 0 : 1}});
}

void ProgressAnalytics::StartSession() {
    if (collecting) journal.Write("start");
}

void ProgressAnalytics::SetUserId(const std::string& id) {
    if (collecting) journal.Write("user", id);
}

void ProgressAnalytics::SetCurrentLevel(int level) {
    // The journal leaves an empty name out, so such an entry has only its type and parameters.
    if (collecting) journal.Write("current-level", {}, {{"level", level}});
}

void ProgressAnalytics::SetApplicationVersion(const std::string& version) {
    if (collecting) journal.Write("version", version);
}

void ProgressAnalytics::SetUserProperty(std::string_view key, const AnalyticsParameters& record) {
    if (collecting) journal.Write("property", key, record);
}

void ProgressAnalytics::ReportTutorialStep(int step) {
    if (collecting) journal.Write("tutorial", {}, {{"step", step}});
}

void ProgressAnalytics::ReportLevelUp(int level) {
    if (collecting) journal.Write("level-up", {}, {{"level", level}});
}

void ProgressAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (!collecting) return;
    if (logLevel == LogLevel::Debug) Log::Info("Analytics event {}", name);
    journal.Write("event", name, parameters);
}

}  // namespace vandoria::online
