/*
 * On its first frame, looks one card up in the catalogue and puts its display name and picture on
 * the two widgets. The id comes from the local roster, or for the other side from the room
 * player's properties, or else from the stored opponent team.
 */
#include "match/hud/FetchPlayerInfoAndSprites.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "platform/base/Log.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {

void FetchPlayerInfoAndSprites::OnFirstFrame() {
    const CardPtr card = FindCard(PlayFabAuthManager::Instance()->AllCards(), CardId());
    if (!card) return Log::Warning("Error on fetch image\nmessage:the side names no card of the catalogue");
    nameval->SetText(card->catalogItem.DisplayName);
    renderImg->texture = card->cardImage;
}

std::string FetchPlayerInfoAndSprites::CardId() const {
    const auto role = static_cast<size_t>(ptype);
    // A role past the end of the list, or an empty slot, gives an empty id: role 3 of three items,
    // for instance.
    const auto idAt = [role](const auto& items) {
        return role < items.size() && items[role] ? items[role]->ItemId : "";
    };
    const GlobalGameManager& global = *GlobalGameManager::Instance();
    if (local) return idAt(global.currentTeamRoster.itemInstances);

    const auto& client = PunManager::Instance()->Client;
    if (const online::RoomPlayer* other = client ? client->OtherPlayer() : nullptr) {
        return TextOf(other->properties, PlayerKeys::kRoles[role].card);
    }
    return global.opponentTeam ? idAt(global.opponentTeam->TeamMembers) : "";
}

}  // namespace vandoria
