/*
 * Moves rosters between the room's player properties and the game. The local player's cards are
 * published from here, and footballers and teams are read back out. A bot has no properties of its
 * own, so its values sit under a prefix among those of the local player. Changes from the relay
 * enter through OnPlayerPropertiesUpdate, which passes a new squad or streaming state to Announce;
 * that checks the squad and hands the opponent's to RetrieveTeamInfo.
 */
#include "analytics/CustomEvent.h"
#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

// Gives null for an id that the catalogue does not have and for an item of another class, so the
// result has to be tested before use.
TeamPtr TeamFromCatalogue(const std::string& itemID) {
    const std::vector<CatalogItem>& catalogue = PlayFabAuthManager::Instance()->CatalogItems;
    const CatalogItem* const item = FindItem(catalogue, itemID);
    if (!item || item->ItemClass != "TeamInfo") return nullptr;
    Log::Info("[team] opponent Team Name:{}\nTeam data:{}", item->DisplayName, item->CustomData);
    for (const std::string& memberId : item->bundle.items) {
        Log::Info("[team] Team Member Inventory ID:{}", memberId);
        if (const CatalogItem* const member = FindItem(catalogue, memberId)) {
            Log::Info("[team member] player name {}", member->DisplayName);
            Log::Info("[team member] custom escaped {}", member->CustomData);
        }
    }
    return std::make_shared<TeamInfo>(*item, item->bundle.items, catalogue);
}

}  // namespace

online::Properties PunManager::ComposeRosterForGame() const {
    GlobalGameManager& global = *GlobalGameManager::Instance();
    if (!global.selectedTeam()) return {};
    const TeamRoster& cards = global.currentTeamRoster;
    PublishedRoster roster{Client->UserId(), *global.selectedTeam(), global.team.selectedTeam, cards.teamMembers()};
    // The shorter list sets the bound, and an empty slot keeps the level that the roster came
    // with: 11 levels and 9 cards touch roles 0 to 8.
    for (size_t role = 0; role < std::min(roster.levels.size(), cards.itemInstances.size()); ++role) {
        const std::optional<ItemInstance>& card = cards.itemInstances[role];
        if (card) roster.levels[role] = LevelInPlay(*card);
    }
    online::Properties properties = roster.ToProperties();
    const Ref<SoraManagerV2> media = SoraManagerV2::IfExists();
    properties.Set(PlayerKeys::kStreaming, media && media->isStreaming);
    return properties;
}

bool PunManager::PublishedAsStreaming() const {
    return InRoom() && Client->LocalPlayer()->properties.Get<bool>(PlayerKeys::kStreaming).value_or(false);
}

void PunManager::Announce(const online::RoomPlayer& player) {
    const bool isLocal = Client->IsLocal(player);
    // Comes before the checks below, so that the opponent's id, nickname and streaming state are
    // known even if his squad is turned down or has not arrived.
    if (!isLocal) {
        remoteplayfabID = player.userId;
        remoteNicknameID = player.nickname;
        opponentIsStreaming = player.properties.Get<bool>(PlayerKeys::kStreaming).value_or(false);
    }

    // The relay vouches for the user id, and nobody for the property.
    const std::string squad = TextOf(player.properties, PlayerKeys::kSquad);
    if (TextOf(player.properties, PlayerKeys::kPlayer) != player.userId) return;
    // An unknown squad ends the announcement, so listeners of updatePlayer receive only ids that
    // are found among the teams.
    if (!FindItem(PlayFabAuthManager::Instance()->Teams, squad)) return;

    Log::Info("Player id updated to: {}", player.userId);
    if (!isLocal) RetrieveTeamInfo(squad);
    updatePlayer(player.userId, player.nickname, squad, isLocal);
}

void PunManager::OnPlayerPropertiesUpdate(const online::RoomPlayer& player, const online::Properties& changed) {
    const auto log = [&](std::string_view text, const std::string& key) {
        if (changed.Contains(key)) Log::Info("{}{}", text, TextOf(changed, key));
    };
    if (Client->IsLocal(player)) {
        log("Local has squad id ", PlayerKeys::kTeamIndex);
        log("bot has squad id ", std::string(PlayerKeys::kBotPrefix) + PlayerKeys::kTeamIndex);
    } else {
        if (const online::PropertyValue* wish = changed.Find(PlayerKeys::kRematch)) {
            Log::Info("Remote want rematch ={}", online::ToText(*wish));
            rematchSet(EqualsIgnoringCase(online::ToText(*wish), "true"));
        }
        if (changed.Contains(PlayerKeys::kSquad) || changed.Contains(PlayerKeys::kStreaming)) Announce(player);
        log("Remote has squad id ", PlayerKeys::kTeamIndex);
    }
    // Stands outside both branches because the master has to act on his own announcement too: each
    // side sets up its part of the rematch from here.
    if (changed.Contains(PlayerKeys::kRematchRoom)) OnRematchRoomAnnounced(TextOf(changed, PlayerKeys::kRematchRoom));
}

SoccerInformations PunManager::GetSoccerInformation(sim::PlayerType playerType, bool isLocal) const {
    // With one player in the room, a request for the opponent means the bot, and is answered from
    // the local player's properties under the bot prefix.
    const bool isBot = !isLocal && PlayersInRoom() < 2;
    SendCustomEvent(isLocal ? "LOCAL_PLAYER_UPDATE_STATS_AND_GFX"
                    : isBot ? "BOT_PLAYER_UPDATE_STATS_AND_GFX"
                            : "REMOTE_PLAYER_UPDATE_STATS_AND_GFX");
    Log::Info("{}", isLocal ? "local Player update stats and gfx"
                    : isBot ? "bot Player update stats and gfx"
                            : "remote Player update stats and gfx");
    if (!InRoom()) return {};

    // OtherPlayer is dereferenced only with two or more in the room, since isBot covers the rest.
    const online::RoomPlayer& source = isLocal || isBot ? *Client->LocalPlayer() : *Client->OtherPlayer();
    return ReadFootballer(source.properties, playerType, isBot ? PlayerKeys::kBotPrefix : "");
}

void PunManager::RetrieveTeamInfo(std::string itemID, Callback<> onSet) {
    if (itemID.empty()) {
        if (!InRoom()) return;
        const online::RoomPlayer* const source = isLocalMatch ? Client->LocalPlayer() : Client->OtherPlayer();
        const std::string prefix = isLocalMatch ? PlayerKeys::kBotPrefix : "";
        if (source) itemID = TextOf(source->properties, prefix + PlayerKeys::kSquad);
        Log::Info("Retrieved squad ID {}", itemID);
    }

    // A repeated call for the same squad keeps the team object, along with any flag it has already
    // received; only another id builds a new one.
    if (!comingOpponent || comingOpponent->Team.ItemId != itemID) comingOpponent = TeamFromCatalogue(itemID);
    if (!comingOpponent) return;
    // From his data at once: a flag that never arrives must not leave a team drawn for a bot, or none, in his place.
    GlobalGameManager::Instance()->SetOpponent(comingOpponent);
    onSet();
    // A flag that arrives after another team has taken this one's place must not call back for the
    // old team. The weak pointer allows that comparison without keeping the old team alive.
    comingOpponent->InitTeam({this, [this, team = std::weak_ptr(comingOpponent), onSet] {
                                  if (team.lock() == comingOpponent) onSet();
                              }});
}

}  // namespace vandoria
