/*
 * Holds the advertising provider that applies to this player. A built-in entry applies from the
 * awakening until `SetCollectionAds` brings a retrieved list, which is searched by the player's
 * country or else by the system language.
 */
#include "analytics/ads/LiveAdsManager.h"

#include <algorithm>

#include "backend/session/PlayFabAuthManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/services/Cultures.h"
#include "platform/device/services/DeviceInfo.h"

namespace vandoria {
namespace {

const std::string& SystemLanguage() {
    return Service<device::DeviceInfo>().systemLanguage;
}

/// The country's code is taken for that of its language.
std::optional<std::string> LanguageOfPlayersCountry() {
    const auto session = PlayFabAuthManager::IfExists();
    if (!session || !session->countryISO) return std::nullopt;
    return device::NativeLanguageName(ToLower(*session->countryISO));
}

}  // namespace

void LiveAdsManager::OnAwake() {
    isPersistent = true;
    if (androidanzu) androidanzu->Object().SetActive(true);

    using enum LiveAdsProvider;
    const LiveAdsCollection builtIn{{{"Italian", Mixed}, {"German", Anzu}, {"Dutch", Admix}, {"English", Mixed}}};
    constexpr size_t kDefaultRegion = 2;
    // Index 2 is the "Dutch" entry, so `Admix` applies until a list arrives. The entry is copied,
    // as `builtIn` ends with this method.
    currentProvider = builtIn.regions[kDefaultRegion];
    Log::Info("System language is {0}", SystemLanguage());
    Log::Info("Ads provider per region {0}", ToJson(builtIn, JsonDialect::Plain));
}

void LiveAdsManager::SetCollectionAds(const LiveAdsCollection& collectionAds) {
    // Stored before the search, because `FindPlayersRegion` looks in this member and returns a
    // pointer into it.
    retrievedCollection = collectionAds;
    if (const LiveAdsRegion* const region = FindPlayersRegion()) {
        Log::Info("Ads region found!");
        currentProvider = *region;
    } else {
        Log::Info("Ads region using default!");
        // An empty list changes nothing, so the earlier provider stays.
        if (!retrievedCollection.regions.empty()) currentProvider = retrievedCollection.regions.front();
    }
}

const LiveAdsRegion* LiveAdsManager::FindPlayersRegion() const {
    const std::optional<std::string> nativeName = LanguageOfPlayersCountry();
    Log::Info("{}", nativeName ? "Got from playfab country!" : "Got from systemlanguage!");
    const auto found = std::ranges::find_if(retrievedCollection.regions, [&](const LiveAdsRegion& entry) {
        // Only the entry's name is lowered, so the native name must already be in lower case. The
        // system language has to match exactly. A known country without an entry does not fall
        // back to the system language.
        return nativeName ? device::ToLowerInAnyScript(entry.Region) == *nativeName : entry.Region == SystemLanguage();
    });
    return found == retrievedCollection.regions.end() ? nullptr : &*found;
}

}  // namespace vandoria
