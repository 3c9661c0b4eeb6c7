#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace vandoria {

struct ServiceConsent {
    std::string templateId;
    bool granted = false;
};
using ServiceConsents = std::vector<ServiceConsent>;

struct ConsentStatus {
    bool shouldCollectConsent = false;
    ServiceConsents consents;
};

struct DataProcessor {
    const char* templateId;
    const char* name;
    const char* purpose;
    /// The game cannot run without it, so it cannot be refused.
    bool essential = false;
};

enum class BannerLayout { Full, Sheet };

/// Stands in for a consent service: it knows who processes the player's data, and keeps his answers on the device.
class ConsentClient : public Owner {
public:
    static constexpr char kSettingsId[] = "vandoria";
    static constexpr DataProcessor kGameServices{"Zq2KvS_ui", "Game services", "Always on: saves your progress.", true};
    static constexpr DataProcessor kAdvertising{"qKMMI02pA", "Stadium adverts", "Suits the boards to your age."};
    static constexpr DataProcessor kPlayAnalytics{"VRXq4UcWd", "Play statistics", "Shows us where players get stuck."};
    static constexpr DataProcessor kAudienceAnalytics{"fKj3Qkr_i", "Usage statistics", "Counts visits to each screen."};
    static constexpr DataProcessor kProcessors[] = {kGameServices, kAdvertising, kPlayAnalytics, kAudienceAnalytics};

    static ConsentClient& Instance();

    bool IsInitialized() const { return initialized; }
    /// `ready` runs in the next frame.
    void Initialize(Callback<const ConsentStatus&> ready);
    void ShowFirstLayer(BannerLayout layout, Callback<const ServiceConsents&> dismissed);

    /// Stores the player's choice. What `granted` does not name is refused, unless it is essential.
    void Answer(const std::vector<std::string>& granted);
    /// What the player has answered, also before the client is initialised: until he answers, only what is essential.
    static bool IsGranted(const DataProcessor& processor);

    std::string defaultLanguage;
    /// For the banner.
    Event<BannerLayout> onFirstLayer;
    /// After each answer, for those who must stop or start at once.
    Event<> onAnswered;

private:
    static ConsentStatus StoredStatus();

    bool initialized = false;
    Callback<const ServiceConsents&> onDismissed;
};

}  // namespace vandoria
