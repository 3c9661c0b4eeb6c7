#pragma once

#include "platform/online/analytics/AudienceAnalytics.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

class GameEventsManager;

/// Tells the second analytics service what the bus announces. It does not wait for the login.
class FirebaseManager : public VMSingleton<FirebaseManager> {
public:
    static bool IsPlayServicesAvailable();

    online::AudienceAnalytics::DependencyStatus dependencyStatus =
        online::AudienceAnalytics::DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

private:
    void OnAwake() override;
    Task Init();
    void InitializeFirebase();
    void ListenToPlayer(GameEventsManager& bus);
    void ListenToMatches(GameEventsManager& bus);
};

}  // namespace vandoria
