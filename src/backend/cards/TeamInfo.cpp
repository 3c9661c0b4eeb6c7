/*
 * Builds a team from its catalogue item and fetches its pictures in a separate step. The
 * constructor copies ids and content keys and resolves the members without asking for a picture;
 * InitTeam then requests pictures by those keys, and Flag stands in a crest until the team's own
 * has come.
 */
#include "backend/cards/TeamInfo.h"

#include <array>

#include "backend/pictures/TexturesCacheManager.h"

namespace vandoria {

void UniformSet::Describe(JsonCursor& json) {
    json("firstUniform", firstUniform)("secondUniform", secondUniform)("TeamID", TeamID)("Team1ID", Team1ID);
    json("Team2ID", Team2ID)("TeamKeeperID", TeamKeeperID)("TeamKeeper2ID", TeamKeeper2ID);
}

TeamInfo::TeamInfo(const CatalogItem& team, const std::vector<std::string>& memberIds,
                   const std::vector<CatalogItem>& catalog)
    : name(team.DisplayName), Team(team), TeamFlag(team.ItemImageUrl) {
    const auto uniforms = FromJson<UniformSet>(team.CustomData);
    teamID = uniforms.TeamID;
    teamuniformID = uniforms.Team1ID;
    teamuniform2ID = uniforms.Team2ID;
    FirstUniform = uniforms.firstUniform;
    SecondUniform = uniforms.secondUniform;
    teamKeeperID = uniforms.TeamKeeperID;
    teamKeeper2ID = uniforms.TeamKeeper2ID;
    // An id that the catalogue lacks still takes a place, as an empty entry, so that the index
    // goes on meaning the role when InitTeam reads it.
    for (const std::string& id : memberIds) TeamMembers.push_back(CopyOf(FindItem(catalog, id)));
}

void TeamInfo::InitTeam(Callback<> onSuccess) {
    const auto load = [this](const std::string& key, TexturePtr& picture, Callback<> loaded, Callback<> failed = {}) {
        TexturesCacheManager::GetTexturePlayfab(key,
                                                {this,
                                                 [&picture, loaded](TexturePtr texture) {
                                                     // picture refers to a member of this team, never to
                                                     // a local, because it is written when the texture
                                                     // arrives, which may be after InitTeam has returned.
                                                     picture = std::move(texture);
                                                     loaded();
                                                 }},
                                                failed);
    };
    const std::array portraits{&Keeper, &Defender, &Support, &Sniper};
    // The portraits stand in the role order of TeamMembers. A shorter team loads fewer pictures,
    // and members past the fourth get none.
    for (size_t role = 0; role < std::min(portraits.size(), TeamMembers.size()); ++role) {
        if (TeamMembers[role]) load(TeamMembers[role]->ItemImageUrl, *portraits[role], {});
    }
    // A failed flag sets flagFailed and does not run onSuccess, so FlagSettled is the way to learn
    // of both outcomes.
    load(TeamFlag, teamflag, onSuccess, {this, [this] { flagFailed = true; }});
}

TexturePtr TeamInfo::Flag() const {
    return teamflag ? teamflag : Art("icons/default-crest");
}

}  // namespace vandoria
