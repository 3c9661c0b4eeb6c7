#pragma once

#include "platform/online/analytics/AnalyticsJournal.h"

namespace vandoria::online {

/// The client of the analytics service that measures the audience: screens, taps, sharing and advertising revenue.
/// It drops every report until collection is switched on.
class AudienceAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableStorage, UnavailableOther };

    // The events, parameters and user properties that the service knows.
    static constexpr char kLogin[] = "login";
    static constexpr char kScreenView[] = "screen_view";
    static constexpr char kSelectItem[] = "select_item";
    static constexpr char kShare[] = "share";
    static constexpr char kLevelEnd[] = "level_end";
    static constexpr char kAdImpression[] = "ad_impression";
    static constexpr char kScreenClass[] = "screen_class";
    static constexpr char kItemName[] = "item_name";
    static constexpr char kContentType[] = "content_type";
    static constexpr char kScore[] = "score";
    static constexpr char kLevelName[] = "level_name";
    static constexpr char kValue[] = "value";
    static constexpr char kCurrency[] = "currency";
    static constexpr char kSignUpMethod[] = "sign_up_method";

    /// Keeps nothing.
    AudienceAnalytics() = default;
    explicit AudienceAnalytics(AnalyticsJournal journal) : journal(std::move(journal)) {}

    /// All that it depends on is a journal that can be written.
    DependencyStatus CheckDependencies() const;
    void SetCollectionEnabled(bool enabled) { collecting = enabled; }

    void SetUserId(const std::string& id);
    void SetUserProperty(std::string_view key, const std::string& value);
    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters = {});

private:
    AnalyticsJournal journal;
    bool collecting = false;
};

std::string_view NameOf(AudienceAnalytics::DependencyStatus status);

}  // namespace vandoria::online
