#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "platform/engine/scene/Scenes.h"
#include "shell/state/GlobalGameManager.h"
#include "support/RelayVisitor.h"

namespace vandoria {
namespace {

using sim::MatchState;

struct MatchmakingTest : OnlineJourneyTest {
    static PunManager& Match() { return *PunManager::Instance(); }
    static const sim::Frame& Frame() { return MatchRunner::Default()->Verified(); }
    static std::string PlayerId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    void WaitForState(MatchState state) {
        driver->WaitUntil([&] { return MatchRunner::Default() && Frame().CurrentMatchState == state; },
                          "a state of the match");
    }

    /// Both players call it, and ask for a match at the same moment.
    void Meet(bool isAnn, int matchSeconds) {
        Arrive(isAnn ? "Ann" : "Ben", matchSeconds);
        Tell(isAnn ? "ann" : "ben", PlayerId());
        Hear(isAnn ? "ben" : "ann");
        MatchStarters::PlayQuickMatch();
        driver->SetAutoplay(true);
    }

    struct Stranger : RelayVisitor {
        Stranger(const std::string& origin, const std::string& device)
            : RelayVisitor(origin, device, Match().serverSettings.appVersion) {}
    };

    void ArriveOnSimulatedClock() {
        LaunchAsVeteran();
        driver->WaitForScene("MenuEnterMatch");
        driver->Run(1);
    }

    Owner listener;
};

TEST_F(MatchmakingTest, ALonePlayerGetsABotAfterThreeSecondsHoweverOftenHeAsks) {
    ArriveOnSimulatedClock();
    double announcedAfter = 0;
    Match().OnBotMatchStart.Add(&listener,
                                [&, asked = Time::Now()](const BotData&) { announcedAfter = Time::Now() - asked; });
    MatchStarters::PlayQuickMatch();
    MatchStarters::PlayQuickMatch();
    driver->WaitForPage("WaitMatchPage");
    Shoot("waiting");
    driver->WaitUntil([&] { return announcedAfter > 0; }, "a bot");
    EXPECT_NEAR(announcedAfter, 3.1, 0.1);
    EXPECT_TRUE(driver->ShowsText(Match().CurrentBotData->BotName));
    Shoot("waiting-bot");

    WaitForState(MatchState::InGame);
    EXPECT_TRUE(Frame().sides[1].isBot);
    EXPECT_GT(Frame().footballers[7].Speed, 0);
    EXPECT_FALSE(Match().currentBattleID.empty());
}

TEST_F(MatchmakingTest, TwoProcessesCountDownAndPlayToTheSameChecksum) {
    // Neither sees every verified frame, but over a stretch after the whistle they see some of the same ones.
    const auto play = [this](bool isAnn) {
        Meet(isAnn, 8);
        driver->WaitForText("Match starts in 02");
        EXPECT_TRUE(driver->ShowsText(isAnn ? "Ben" : "Ann"));
        WaitForState(MatchState::EndMatch);
        std::string checksums;
        for (const int end = Frame().tick + 150; Frame().tick < end; driver->RunFrame()) {
            checksums += fmt::format("<{:x}>", lockstep::Checksum(Frame()));
        }
        Tell(isAnn ? "ann's frames" : "ben's frames", checksums);
        const std::string theirs = Hear(isAnn ? "ben's frames" : "ann's frames");

        bool shareAFrame = false;
        for (size_t at = 0; at < checksums.size(); at = checksums.find('>', at) + 1) {
            shareAFrame |= theirs.find(checksums.substr(at, checksums.find('>', at) + 1 - at)) != std::string::npos;
        }
        EXPECT_TRUE(shareAFrame);
    };
    StartOtherPlayer([&] { play(false); });
    play(true);
}

TEST_F(MatchmakingTest, AFriendsPlaceIsKeptAndHisMatchOutlastsADropAndHisEnd) {
    StartOtherPlayer([&] {
        Arrive("Ben", 20);
        Tell("ben", PlayerId());
        MatchStarters::PlayFriend(Hear("room made by"));
        driver->SetAutoplay(true);
        Hear("nothing");
    });
    Arrive("Ann", 20);
    MatchStarters::PlayFriend(Hear("ben"));
    driver->WaitForPage("WaitMatchPage");
    Stranger third(server.Origin(), "third");
    third.JoinRoom(Match().Client->CurrentRoom()->name);
    third.Settle();
    EXPECT_FALSE(third.InRoom());

    Tell("room made by", PlayerId());
    WaitForState(MatchState::InGame);
    const Ref<MatchRunner> match = MatchRunner::Default();
    Match().Client->Disconnect(online::DisconnectCause::ServerTimeout);
    driver->WaitUntil([] { return Match().Client->InRoom() && Match().Client->LocalPlayer()->hasRejoined; },
                      "the rejoin");
    driver->WaitUntil([&, from = Frame().tick] { return match->Verified().tick > from + 120; }, "the match to go on");

    KillOtherPlayer();
    WaitForState(MatchState::EndMatch);
    EXPECT_EQ(MatchRunner::Default(), match);
}

TEST_F(MatchmakingTest, AKilledServerSendsThePlayerBackToTheMenu) {
    Arrive("Ann", 150);
    MatchStarters::PlayHeroPathRound("BeachStadium_Game");
    driver->WaitForScene("BeachStadium_Game");
    server.Kill();
    driver->WaitForScene("MenuEnterMatch");
}

TEST_F(MatchmakingTest, AHostileMasterCannotLoadASceneOrPoseAsAnother) {
    ArriveOnSimulatedClock();
    Stranger master(server.Origin(), "master");
    master.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches, .properties = {{RoomKeys::kLevel, "Boot"}}});
    master.Settle();
    master.SetPlayerProperties({{PlayerKeys::kPlayer, "SOMEBODY"}, {PlayerKeys::kSquad, 7}, {"Sniper", "{"}});
    MatchStarters::PlayQuickMatch();
    driver->WaitForPage("WaitMatchPage");
    driver->Run(1);
    EXPECT_EQ(Match().remoteplayfabID, master.UserId());

    master.RaiseEvent(static_cast<uint8_t>(PhotonEventCode::StartGame));
    master.Settle();
    driver->WaitUntil([] { return !Match().Client->IsConnected(); }, "the disconnection");
    driver->Run(1);
    EXPECT_EQ(driver->See().scene, "MenuEnterMatch");
}

TEST_F(MatchmakingTest, OnlyTheMasterStartsAndAnOpponentWhoLeavesBeforeTheKickOffEndsTheMatch) {
    ArriveOnSimulatedClock();
    MatchStarters::PlayQuickMatch();
    driver->WaitForPage("WaitMatchPage");
    Stranger guest(server.Origin(), "guest");
    guest.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches});
    guest.Settle();
    guest.RaiseEvent(static_cast<uint8_t>(PhotonEventCode::StartGame));
    guest.Settle();
    driver->Run(4);
    EXPECT_EQ(driver->See().page, "WaitMatchPage");

    driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
    guest.Disconnect();
    guest.Settle();
    driver->WaitForScene("MenuEnterMatch");
}

}  // namespace
}  // namespace vandoria
