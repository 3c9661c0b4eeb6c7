#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "match/runner/MatchRunner.h"
#include "media/chat/SoraChat.h"
#include "media/chat/VideoChatChannel.h"
#include "platform/rtc/Senses.h"
#include "platform/ui/graphics/Image.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {
namespace {

using VideoTilesTest = OnlineJourneyTest;

/// The chat draws the peer bottom row first, and the tile shows it through the flipped rectangle, unturned.
bool ShowsPeerUpright(const VideoChatChannel& tile, uint32_t wall) {
    const Ref<SoraChat> chat = SoraChat::Instance();
    const Image* const peer = chat ? chat->remoteCamera() : nullptr;
    const Image* const face = tile.uiFitter->RawImageComponent();
    if (!peer || !peer->texture || face->texture != peer->texture) return false;
    return face->uv == VideoChatChannel::kFlippedUv && glm::abs(tile.Object().localRotation.w) > 0.9999f &&
           rtc::Shows(*peer->texture, 0.96f, wall) && rtc::Shows(*peer->texture, 0.04f, rtc::kShirt);
}

/// Every opponent's tile that is on screen, and there is one.
bool EveryOpponentTileShowsThePeer(uint32_t wall) {
    int shown = 0;
    for (const Ref<VideoChatChannel>& tile : FindAllByType<VideoChatChannel>()) {
        if (tile->isLocal) continue;
        if (!ShowsPeerUpright(*tile, wall)) return false;
        ++shown;
    }
    return shown > 0;
}

TEST_F(VideoTilesTest, InAFriendMatchEachSeesTheOtherUprightOnTheWaitingPageAndInTheStadium) {
    const auto play = [this](const std::string& name, const std::string& other, uint32_t mine, uint32_t theirs) {
        options.media.camera = fmt::format("portrait:{:06X}", mine);
        Arrive(name, 5);
        Tell(name, PlayFabAuthManager::Instance()->Current->playerId);
        MatchStarters::PlayFriend(Hear(other));
        driver->WaitForPage("WaitMatchPage");
        driver->WaitUntil([] { return SoraChat::Instance()->remoteCamera() != nullptr; }, "the peer's track");
        const double joined = Time::Now();
        driver->WaitUntil([&] { return EveryOpponentTileShowsThePeer(theirs); }, "the peer on the waiting page");
        // The tiles take the track when it comes, well before their refresh of every 30 seconds would, however
        // slowly a busy machine delivers the first picture.
        EXPECT_LT(Time::Now() - joined, 15);
        Shoot("tiles-waiting-" + name);

        driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
        driver->WaitUntil([&] { return EveryOpponentTileShowsThePeer(theirs); }, "the peer in the stadium");
        Shoot("tiles-stadium-" + name);
        driver->WaitForControl("Exit");
        driver->Run(1);
        Shoot("tiles-result-" + name);
    };
    StartOtherPlayer([&] { play("Ben", "Ann", rtc::kGreen, rtc::kRed); });
    play("Ann", "Ben", rtc::kRed, rtc::kGreen);
}

}  // namespace
}  // namespace vandoria
