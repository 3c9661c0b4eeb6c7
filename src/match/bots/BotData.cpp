/*
 * Makes up an opponent with a name, a picture and a team. CreateBot is a coroutine that may wait
 * for the picture to arrive, and only then draws the team and hands it to the game manager as the
 * opponent. ComposeRosterForGame dereferences that team, so it must not be called before CreateBot
 * has finished.
 */
#include "match/bots/BotData.h"

#include "backend/session/PlayFabAuthManager.h"
#include "match/connection/RoomVocabulary.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

TexturePtr DefaultAvatar() {
    return Art("icons/default-avatar");
}

// Takes the answer to one picture request. A failure also sets `picture`, to the default, because
// CreateBot waits until it is filled and would otherwise wait forever.
struct AvatarDownload : Owner {
    void OnReply(bool success, TexturePtr downloaded) {
        Log::Info("{}", success ? "[BotData] bot image retrieved from cdn" : "[BotData] image from resources");
        picture = success ? std::move(downloaded) : DefaultAvatar();
    }

    void OnError() {
        Log::Error("[BotData] Not bot image retrieved");
        picture = DefaultAvatar();
    }

    TexturePtr picture;
};

/// The same second of the frame clock always gives the same team.
int DrawTeamIndex(int teams) {
    constexpr int kSeeds = 2000;
    // A clock of 12.3 rounds up to seed 13, and so does 2012.5 after the remainder.
    Random random(static_cast<uint64_t>(std::ceil(Time::Now())) % kSeeds);
    return teams > 0 ? random.Range(0, 100) % teams : 0;
}

}  // namespace

Task BotData::CreateBot(int nameIndex, int imageIndex, bool realPhoto, BotData& bot) {
    // An index outside the list falls back to the first name.
    if (nameIndex < 0 || nameIndex >= std::ssize(BotNames())) nameIndex = 0;
    if (imageIndex < 0 || imageIndex > NumberRealAvatarTextures) imageIndex = 0;
    bot.BotName = BotNames()[nameIndex];
    bot.BotAvatarLink =
        fmt::format("{0}{1}.jpg", realPhoto ? RealAvatarTexturesUrl : NotRealAvatarTexturesUrl, imageIndex);
    bot.BotAvatarTexture = DefaultAvatar();
    if (imageIndex > 0) {
        // Lives in the coroutine's frame, so its address stays valid for the callbacks while the
        // task is suspended.
        AvatarDownload download;
        PlayFabAuthManager::Instance()->RetrieveContentPlayfab(bot.BotAvatarLink, {&download, &AvatarDownload::OnReply},
                                                               {&download, &AvatarDownload::OnError});
        co_await Until([&download] { return download.picture != nullptr; });
        bot.BotAvatarTexture = download.picture;
    }

    GlobalGameManager& global = *GlobalGameManager::Instance();
    bot.teamIndex = DrawTeamIndex(static_cast<int>(global.AllTeams.size()));
    Log::Info("Team count {} team selected {}", global.AllTeams.size(), bot.teamIndex);
    // With no teams the index is 0, and `at` throws.
    bot.BotTeamInfo = global.AllTeams.at(bot.teamIndex);
    global.SetOpponent(bot.BotTeamInfo);
}

online::Properties BotData::ComposeRosterForGame(const std::string& playerId) const {
    return PublishedRoster{playerId, *BotTeamInfo, teamIndex, BotTeamInfo->TeamMembers}.ToProperties(
        PlayerKeys::kBotPrefix);
}

}  // namespace vandoria
