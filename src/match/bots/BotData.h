#pragma once

#include <span>

#include "backend/cards/TeamInfo.h"
#include "platform/engine/time/Task.h"
#include "platform/online/relay/protocol/Properties.h"

namespace vandoria {

/// An invented opponent.
struct BotData {
    static constexpr char RealAvatarTexturesUrl[] = "RandomAvatars/ProfilePictures/";
    static constexpr int NumberRealAvatarTextures = 50;
    static constexpr char NotRealAvatarTexturesUrl[] = "RandomAvatars/NotReal/";
    static constexpr int NumberNotRealAvatarTextures = 33;

    static std::span<const char* const> BotNames();

    /// Fills `bot` once its picture is there, and makes its team the opponent's. Picture 0, and one that cannot be
    /// fetched, is the game's own.
    static Task CreateBot(int nameIndex, int imageIndex, bool realPhoto, BotData& bot);

    /// To be published on the record of the human whose id this is.
    online::Properties ComposeRosterForGame(const std::string& playerId) const;

    std::string BotName;
    TexturePtr BotAvatarTexture;
    /// A content key.
    std::string BotAvatarLink;
    TeamPtr BotTeamInfo;
    int teamIndex = 0;
};

}  // namespace vandoria
