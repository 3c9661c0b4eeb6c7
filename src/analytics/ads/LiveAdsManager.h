#pragma once

#include "analytics/ads/AdClient.h"
#include "platform/base/Json.h"
#include "shell/core/VMSingleton.h"

namespace vandoria {

/// Its value is the index of the provider's object in a stadium.
enum class LiveAdsProvider { Anzu, Admix, Mixed };

struct LiveAdsRegion {
    /// The name of a system language, or a culture's name in its own language.
    std::string Region;
    LiveAdsProvider adsProvider = LiveAdsProvider::Anzu;

    void Describe(JsonCursor& json) { json("Region", Region)("adsProvider", adsProvider); }
};

/// The title data "AdsRegion", in the plain dialect.
struct LiveAdsCollection {
    std::vector<LiveAdsRegion> regions;

    void Describe(JsonCursor& json) { json("regions", regions); }
};

/// Chooses whose advertising the stadiums show.
class LiveAdsManager : public VMSingleton<LiveAdsManager> {
public:
    /// Takes the entry for the player's country, or without a known one that for the system language; else the first.
    /// It shows from the next stadium on.
    void SetCollectionAds(const LiveAdsCollection& collectionAds);

    /// The advertising client, whose object is switched on at the start.
    Ref<AdClient> androidanzu;
    Ref<AdClient> iosanzu;
    LiveAdsCollection retrievedCollection;
    LiveAdsRegion currentProvider;

private:
    void OnAwake() override;
    const LiveAdsRegion* FindPlayersRegion() const;
};

}  // namespace vandoria
