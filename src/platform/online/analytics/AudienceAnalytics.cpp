/*
 * Passes audience reports to the journal while collection is on. The journal opens with its first
 * report, so CheckDependencies can tell of a file that cannot be written only after a report has
 * failed.
 */
#include "platform/online/analytics/AudienceAnalytics.h"

namespace vandoria::online {

AudienceAnalytics::DependencyStatus AudienceAnalytics::CheckDependencies() const {
    return journal.IsBroken() ? DependencyStatus::UnavailableStorage : DependencyStatus::Available;
}

void AudienceAnalytics::SetUserId(const std::string& id) {
    if (collecting) journal.Write("user", id);
}

void AudienceAnalytics::SetUserProperty(std::string_view key, const std::string& value) {
    if (collecting) journal.Write("property", key, {{kValue, value}});
}

void AudienceAnalytics::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
    if (collecting) journal.Write("event", name, parameters);
}

std::string_view NameOf(AudienceAnalytics::DependencyStatus status) {
    // Indexed by the enum's value, so the names must keep its order.
    constexpr std::string_view kNames[] = {"Available", "UnavailableStorage", "UnavailableOther"};
    return kNames[static_cast<int>(status)];
}

}  // namespace vandoria::online
