#pragma once

#include "backend/Records.h"
#include "platform/engine/Texture.h"

namespace vandoria {

/// The custom data of a team's catalogue item.
struct UniformSet {
    std::string firstUniform;
    std::string secondUniform;
    int TeamID = 0;
    /// The outfield and the goalkeeper's ids of the first and the second kit.
    int Team1ID = 0;
    int Team2ID = 0;
    int TeamKeeperID = 0;
    int TeamKeeper2ID = 0;

    void Describe(JsonCursor& json);
};

/// Catalogue items in role order; one that the catalogue lacks is empty.
using Members = std::vector<std::optional<CatalogItem>>;

struct TeamInfo : Owner {
    TeamInfo() = default;
    /// Looks the members up in `catalog`. Throws `JsonError` when the team's custom data is no `UniformSet`.
    TeamInfo(const CatalogItem& team, const std::vector<std::string>& memberIds,
             const std::vector<CatalogItem>& catalog);

    /// Asks for the five pictures. `onSuccess` waits for the flag alone.
    void InitTeam(Callback<> onSuccess = {});

    std::string name;
    CatalogItem Team;
    Members TeamMembers;
    int teamID = 0;
    int teamuniformID = 0;
    int teamuniform2ID = 0;
    std::string FirstUniform;
    std::string SecondUniform;
    /// A content key.
    std::string TeamFlag;
    int teamKeeperID = 0;
    int teamKeeper2ID = 0;

    /// The flag, or a plain crest in its place while it has not arrived, or if it never does.
    TexturePtr Flag() const;
    /// Whether the flag has arrived, or failed to.
    bool FlagSettled() const { return teamflag || flagFailed; }

    /// Each is empty until it has arrived.
    TexturePtr teamflag, Keeper, Defender, Support, Sniper;

private:
    bool flagFailed = false;
};

using TeamPtr = std::shared_ptr<TeamInfo>;

}  // namespace vandoria
