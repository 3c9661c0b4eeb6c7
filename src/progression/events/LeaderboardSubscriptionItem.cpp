/*
 * Fills one row of the event list and passes its clicks on to the page that owns it. Setup stores
 * the event and the page first, because the buttons, the countdown and the click handlers all read
 * them. Afterwards Update rewrites the countdown from the stored start time.
 */
#include "progression/events/LeaderboardSubscriptionItem.h"

#include "backend/pictures/TexturesCacheManager.h"
#include "platform/base/Log.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "progression/events/EventTimes.h"
#include "progression/events/PlayWithStarsPage.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

void LeaderboardSubscriptionItem::Setup(const online::LeaderboardEvent& leaderboardEvent, PlayWithStarsPage& page) {
    // A copy is needed: the page's RefreshList passes an element of a list that is gone when it
    // returns.
    data = leaderboardEvent;
    playWithStarsPageParent = page;
    Log::Info("Setting up leaderboard {}", data.name);
    Log::Info("name of leaderboard {}", data.leaderboardName);
    LogStatus();
    Log::Info("Expire:{}", FormatIsoTime(data.expireDate));

    nameLead->SetText(data.name);
    player->SetText(data.player);
    ShowButtons();
    Update();
    TexturesCacheManager::GetTexturePlayfab(data.logo, {this, [this](TexturePtr picture) { logo->texture = picture; }});
    if (leadimage) TexturesCacheManager::GetTexturePlayfab(data.url, {&*leadimage, &UIImageFitter::ChangeTexture});
}

void LeaderboardSubscriptionItem::ShowButtons() {
    // Just one of the three buttons is on: closed from an hour after the start, before that either
    // join or lead. The joined flag follows the subscription alone, so it can stand beside the
    // closed button.
    const bool isOver = EventTimes::IsOver(EventTimes::Until(data.expireDate));
    JoinedFlag->SetActive(data.active);
    buttonJoin->SetActive(!isOver && !data.active);
    buttonToLead->SetActive(!isOver && data.active);
    buttonClosed->SetActive(isOver);
}

void LeaderboardSubscriptionItem::Update() {
    timeleft->SetText(EventTimes::RowCountdown(EventTimes::Until(data.expireDate)));
}

void LeaderboardSubscriptionItem::LogStatus() const {
    constexpr const char* kNames[] = {"notSubscribed",      "needToVerifyEmail", "manuallySubscribed",
                                      "subscribedUsingTag", "tagNotAccepted",    "needToAsk"};
    const auto status = static_cast<size_t>(data.playerStatus);
    // The names are indexed by status, so their order must match the enum's. A negative value
    // turns into a huge size_t and also reads "unknown".
    Log::Info("Player status: {}", status < std::size(kNames) ? kNames[status] : "unknown");
}

void LeaderboardSubscriptionItem::OnClickJoin() {
    LogStatus();
    playWithStarsPageParent->Join(data, logo->texture);
}

void LeaderboardSubscriptionItem::OnClickLead() {
    playWithStarsPageParent->OpenLeaderboard(data);
}

}  // namespace vandoria
