#pragma once

#include "platform/online/analytics/AnalyticsJournal.h"

namespace vandoria::online {

/// The client of the analytics service that follows a player's progress: the tutorial, levels, results and currencies.
/// It takes reports also before it is initialised, but drops every one until collection is switched on.
class ProgressAnalytics {
public:
    enum class LogLevel { Debug, Release };

    /// Keeps nothing.
    ProgressAnalytics() = default;
    explicit ProgressAnalytics(AnalyticsJournal journal) : journal(std::move(journal)) {}

    /// The secret is never written down.
    void Initialize(const std::string& applicationId, std::string_view secret);
    /// At `Debug` every event is logged as well.
    void SetLogLevel(LogLevel level) { logLevel = level; }
    void StartSession();
    void SetCollectionEnabled(bool enabled) { collecting = enabled; }

    void SetUserId(const std::string& id);
    void SetCurrentLevel(int level);
    void SetApplicationVersion(const std::string& version);
    void SetUserProperty(std::string_view key, const AnalyticsParameters& record);

    void ReportTutorialStep(int step);
    void ReportLevelUp(int level);
    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters = {});

private:
    AnalyticsJournal journal;
    LogLevel logLevel = LogLevel::Release;
    bool collecting = false;
};

}  // namespace vandoria::online
