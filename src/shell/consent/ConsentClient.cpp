/*
 * Keeps one answer for each data processor in the device's preferences, under a key made from its
 * template id. A missing key means that the player has not been asked, which makes the banner due.
 * Answer writes all the keys, then tells the listeners, and last whoever opened the banner.
 */
#include "shell/consent/ConsentClient.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

std::string KeyOf(const DataProcessor& processor) {
    return std::string("Consent.") + processor.templateId;
}

}  // namespace

ConsentClient& ConsentClient::Instance() {
    return Static<ConsentClient>();
}

void ConsentClient::Initialize(Callback<const ConsentStatus&> ready) {
    const auto finish = [this, ready] {
        initialized = true;
        ready(StoredStatus());
    };
    Engine::Current().Post({this, finish});
}

void ConsentClient::ShowFirstLayer(BannerLayout layout, Callback<const ServiceConsents&> dismissed) {
    // Kept before the event is raised, so that a banner that answers at once finds it.
    onDismissed = std::move(dismissed);
    onFirstLayer(layout);
}

void ConsentClient::Answer(const std::vector<std::string>& granted) {
    for (const DataProcessor& processor : kProcessors) {
        // An essential processor that is not named gets a 0 here, yet still counts as granted,
        // because both readers look at its flag first.
        Service<Preferences>().SetInt(KeyOf(processor), std::ranges::count(granted, processor.templateId) > 0);
    }
    onAnswered();
    // The member is emptied before the call, so the callback may open the banner again without
    // losing its new callback.
    std::exchange(onDismissed, {})(StoredStatus().consents);
}

bool ConsentClient::IsGranted(const DataProcessor& processor) {
    return processor.essential || Service<Preferences>().GetInt(KeyOf(processor)) != 0;
}

ConsentStatus ConsentClient::StoredStatus() {
    const Preferences& preferences = Service<Preferences>();
    ConsentStatus status;
    for (const DataProcessor& processor : kProcessors) {
        const std::string key = KeyOf(processor);
        // One missing key is enough to ask again, as when a processor joins the list after the
        // player has answered.
        status.shouldCollectConsent |= !preferences.HasKey(key);
        status.consents.push_back({processor.templateId, processor.essential || preferences.GetInt(key) != 0});
    }
    return status;
}

}  // namespace vandoria
