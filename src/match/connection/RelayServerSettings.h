#pragma once

#include <string>
#include <vector>

namespace vandoria {

/// Which players can meet on the relay. Its address comes with the session's token.
struct RelayServerSettings {
    struct Region {
        std::string Name;
        std::string Token;
    };

    /// "Best Region", then the names to choose from.
    std::vector<std::string> RegionList() const;

    /// These two read the player's stored choice, and store it back. No region means the best one.
    std::string ChooseRegion() const;
    std::string ChooseAppVersion() const;

    std::string appVersion;
    /// Added to the version by default, so that a private build meets only its like.
    std::string privateVersion;
    std::vector<std::string> SelectableAppVersion;
    std::string fixedRegion;
    std::vector<Region> SelectableRegions;
    /// How long a dropped player's place is kept.
    int playerTtlSeconds = 10;
};

}  // namespace vandoria
