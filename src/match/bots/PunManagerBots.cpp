/*
 * Fills the opponent's place with a bot when the wait for a human runs out. One task draws the
 * bot, publishes its roster among the local player's own properties and then sits out the rest of
 * the wait. The room is hidden and closed before the start is sent, so that nobody can enter a
 * match that already has its bot.
 */
#include "match/connection/PunManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace vandoria {
namespace {

constexpr float kWaitForHumanSeconds = 3;
constexpr float kIntroductionSeconds = 2;
constexpr int kRealPhotoPercent = 49;

}  // namespace

void PunManager::StartBotTimeOut() {
    Log::Info("starting bot timeout");
    BotMatchCO.Stop();
    israndommatch = true;
    BotMatchCO = Run(BotTimeOut(kWaitForHumanSeconds));
}

void PunManager::StopBotTimeOut() {
    skipBot = true;
    BotMatchCO.Stop();
}

Task PunManager::BotTimeOut(float seconds) {
    isLocalMatch = true;
    skipBot = false;
    comingOpponent.reset();
    // Taken before the bot is made, so that the making counts towards the wait: if it takes 1 of
    // the 3 seconds, 2 are left.
    const double due = Time::Now() + seconds;
    co_await RandomizeBotOpponent();
    co_await Until([due] { return Time::Now() > due; });
    if (skipBot) co_return;

    OnBotMatchStart(*CurrentBotData);
    co_await Seconds(kIntroductionSeconds);
    StartBotMatch();
}

Task PunManager::RandomizeBotOpponent() {
    Random& random = Service<Random>();
    const int nameIndex = random.Range(0, static_cast<int>(BotData::BotNames().size()));
    const bool realPhoto = random.Range(0, 100) < kRealPhotoPercent;
    const int imageIndex =
        random.Range(0, realPhoto ? BotData::NumberRealAvatarTextures : BotData::NumberNotRealAvatarTextures);

    BotData bot;
    co_await BotData::CreateBot(nameIndex, imageIndex, realPhoto, bot);
    if (InRoom()) Client->SetPlayerProperties(bot.ComposeRosterForGame(Client->UserId()));
    CurrentBotData = std::move(bot);
}

void PunManager::StartBotMatch() {
    Client->SetRoomVisible(false);
    Client->SetRoomOpen(false);
    OnStartClicked();
}

}  // namespace vandoria
