/*
 * Turns the player's stored preferences and the configured fields into a region and an app
 * version. Each choice is read anew from the preferences at every call, and none is kept in the
 * struct, whose methods are all const.
 */
#include "match/connection/RelayServerSettings.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

constexpr char kRegionPreference[] = "VDR.LastSelectedRegion";
constexpr char kVersionPreference[] = "VDR.LastSelectedAppVersion";

/// The stored choice; those from `kFirstCustom` on index the custom versions.
enum VersionChoice { kPrivate, kPublic, kFirstCustom };

}  // namespace

std::vector<std::string> RelayServerSettings::RegionList() const {
    std::vector<std::string> names{"Best Region"};
    for (const Region& region : SelectableRegions) names.push_back(region.Name);
    // With no regions to choose from, the fixed one is the only entry besides the best.
    if (SelectableRegions.empty()) names.push_back(fixedRegion);
    return names;
}

std::string RelayServerSettings::ChooseRegion() const {
    Preferences& preferences = Service<Preferences>();
    const std::string stored = preferences.GetString(kRegionPreference, fixedRegion);
    // A stored name that matches no selectable region leaves the result empty at this point, which
    // asks for the best one.
    const auto named = std::ranges::find(SelectableRegions, stored, &Region::Name);
    std::string region = named != SelectableRegions.end() ? named->Token : "";
    if (SelectableRegions.empty() && stored == fixedRegion) region = fixedRegion;

    preferences.SetString(kRegionPreference, region.empty() ? "eu" : region);
    Log::Info("Using region '{}'", preferences.GetString(kRegionPreference));
    return region;
}

std::string RelayServerSettings::ChooseAppVersion() const {
    const int choice = Service<Preferences>().GetInt(kVersionPreference, kPrivate);
    std::string version = appVersion;
    if (choice == kPrivate && !privateVersion.empty()) version += " " + privateVersion;
    // Choice 2 is the first custom version. With two of them listed, 3 takes the second, while 5
    // finds none and adds " Custom 03".
    if (choice >= kFirstCustom) {
        const size_t custom = choice - kFirstCustom;
        version +=
            custom < SelectableAppVersion.size() ? SelectableAppVersion[custom] : fmt::format(" Custom {:02}", custom);
    }
    Service<Preferences>().SetInt(kVersionPreference, choice);
    Log::Info("Using app version '{}'", version);
    return version;
}

}  // namespace vandoria
