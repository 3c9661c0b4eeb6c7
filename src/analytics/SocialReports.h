#pragma once

#include <functional>

#include "platform/online/analytics/AnalyticsJournal.h"

namespace vandoria {

class GameEventsManager;
class Owner;

/// Both services hear of every friend request and match invitation, each under names of its own.
struct SocialReport {
    const char* progressName;
    const char* audienceName;
};

/// Makes `owner` listen to the events of that kind.
void ListenToSocialEvents(GameEventsManager& bus, Owner& owner,
                          std::function<void(const SocialReport&, const online::AnalyticsParameters&)> report);

}  // namespace vandoria
