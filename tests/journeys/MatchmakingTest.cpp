/*
 * Takes a player through online matches against a relay server and checks what he meets from the
 * first request to the result or the way back to the menu. His opponent is a bot, a second process
 * that runs the same game, or a Stranger, a bare relay client that the test steers step by step.
 * The two processes meet through Tell and Hear and run on the real clock, while tests that start
 * with ArriveOnSimulatedClock can hold waits to a tenth of a second. Progress is read from pages,
 * scenes, texts and the verified frame of the default MatchRunner, whose existence counts as
 * arrival in the stadium.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "match/appearance/Customizer.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/connection/RoomVocabulary.h"
#include "match/ending/ResultPanel.h"
#include "match/footballer/PlayerComponent.h"
#include "match/runner/MatchEvents.h"
#include "match/runner/MatchRunner.h"
#include "match/waiting/WaitMatchPage.h"
#include "platform/base/Files.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "progression/dashboard/DashboardPage.h"
#include "shell/state/GlobalGameManager.h"
#include "support/RelayVisitor.h"

namespace vandoria {
namespace {

using sim::MatchState;

/// The card with some of its numbers replaced by ones that no table holds.
std::string WithWildNumbers(const std::string& card, Random& random) {
    // The two long numbers are the limits of a signed 32-bit integer, so careless arithmetic on
    // them overflows.
    constexpr std::array kWild{"-1", "-7", "0", "99", "2147483647", "-2147483648"};
    std::string spoiled;
    for (size_t at = 0; at < card.size();) {
        // Takes a run of digits and minus signs whole and anything else one character at a time,
        // so "a":12} yields 12 as one piece. The lower bound guarantees progress, and the upper
        // one replaces npos when a number ends the card. A lone minus sign does not end in a digit
        // and is kept.
        const size_t end = std::clamp(card.find_first_not_of("-0123456789", at), at + 1, card.size());
        const bool replace = std::isdigit(card[end - 1]) && random.Range(0, 3) == 0;
        spoiled += replace ? kWild[random.Range(0, std::ssize(kWild))] : card.substr(at, end - at);
        at = end;
    }
    return spoiled;
}

/// An honest player's properties, with wild numbers in the cards and a third of the values of any type.
online::Properties Spoiled(const online::Properties& honest, Random& random) {
    online::Properties spoiled;
    for (const auto& [key, value] : honest.Entries()) {
        const std::string text = online::ToText(value);
        // Whatever the key, its value can become a bool, an integer of either width, its own text
        // cut short, or a string with a byte that UTF-8 forbids, formatting marks and a line
        // break.
        const std::array<online::PropertyValue, 5> wrong{
            true, static_cast<int32_t>(random.Bits()), static_cast<int64_t>(random.Bits()),
            text.substr(0, random.Range(0, std::ssize(text))), std::string("\xff{}%s\n")};
        // A card is recognised by its opening brace. Other values stay honest unless the next line
        // swaps them.
        const online::PropertyValue plausible = text.starts_with('{') ? WithWildNumbers(text, random) : value;
        spoiled.Set(key, random.Range(0, 3) == 0 ? wrong[random.Range(0, std::ssize(wrong))] : plausible);
    }
    return spoiled;
}

struct MatchmakingTest : OnlineJourneyTest {
    using OnlineJourneyTest::OnlineJourneyTest;

    static PunManager& Match() { return *PunManager::Instance(); }
    // Dereferences the default runner, so one must exist. WaitForState therefore tests for it
    // before it looks at the frame.
    static const sim::Frame& Frame() { return MatchRunner::Default()->Verified(); }
    static std::string PlayerId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    void WaitForState(MatchState state) {
        driver->WaitUntil([&] { return MatchRunner::Default() && Frame().CurrentMatchState == state; },
                          "a state of the match");
    }

    /// Both players call it, and ask for a match at the same moment.
    void Meet(bool isAnn, int matchSeconds) {
        Arrive(isAnn ? "Ann" : "Ben", matchSeconds);
        // Each tells before it hears, or both would wait for the other. Only the arrival of the
        // message matters here; the ID in it is not used.
        Tell(isAnn ? "ann" : "ben", PlayerId());
        Hear(isAnn ? "ben" : "ann");
        MatchStarters::PlayQuickMatch();
        driver->SetAutoplay(true);
    }

    struct Stranger : RelayVisitor {
        // Takes the version from the running game, so that the relay can match the two. Build it
        // after the game has launched.
        Stranger(const std::string& origin, const std::string& device)
            : RelayVisitor(origin, device, Match().serverSettings.appVersion) {}
    };

    // Unlike Arrive, it never switches to the real clock, so Time::Now() moves with the frames
    // that the driver runs.
    void ArriveOnSimulatedClock() {
        LaunchAsVeteran();
        driver->WaitForScene("MenuEnterMatch");
        driver->Run(1);
    }

    /// Asks for a quick match, and has the stranger answer it.
    void Host(Stranger& guest) {
        MatchStarters::PlayQuickMatch();
        // The guest asks only once the player is waiting, so that it joins his room as the second
        // one instead of opening its own.
        driver->WaitForPage("WaitMatchPage");
        guest.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches});
        guest.Settle();
    }

    // Goes along with the callbacks given to OnBotMatchStart, GrantTeam and GetInventory.
    Owner listener;
};

TEST_F(MatchmakingTest, ALonePlayerGetsABotAfterThreeSecondsHoweverOftenHeAsks) {
    ArriveOnSimulatedClock();
    double announcedAfter = 0;
    // The capture reads the clock when the callback is added, right before the first request, so
    // the second request cannot move the starting point.
    Match().OnBotMatchStart.Add(&listener,
                                [&, asked = Time::Now()](const BotData&) { announcedAfter = Time::Now() - asked; });
    MatchStarters::PlayQuickMatch();
    MatchStarters::PlayQuickMatch();
    driver->WaitForPage("WaitMatchPage");
    Shoot("waiting");
    EXPECT_TRUE(driver->ShowsText("Waiting for opponent..."));
    driver->WaitUntil([&] { return announcedAfter > 0; }, "a bot");
    // Accepts 3.0 to 3.2 seconds. A second request that began the wait anew or brought a second
    // room into play must not show here.
    EXPECT_NEAR(announcedAfter, 3.1, 0.1);
    EXPECT_TRUE(driver->ShowsText(Match().CurrentBotData->BotName));
    // He is not told that he waits for the opponent who stands before him.
    driver->RunFrame();
    EXPECT_FALSE(driver->ShowsText("Waiting for opponent..."));
    Shoot("waiting-bot");

    WaitForState(MatchState::InGame);
    EXPECT_TRUE(Frame().sides[1].isBot);
    EXPECT_GT(Frame().footballers[7].Speed, 0);
    // A match against a bot has a battle ID too.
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
        // Runs until the verified tick has moved on by 150. One driver frame may verify no tick or
        // several, so ticks can be repeated or skipped in the list.
        for (const int end = Frame().tick + 150; Frame().tick < end; driver->RunFrame()) {
            // The brackets make a later search match whole checksums: <1a> is not found in <21a>,
            // though 1a would be.
            checksums += fmt::format("<{:x}>", lockstep::Checksum(Frame()));
        }
        // Again both tell before they hear, so neither holds the other up.
        Tell(isAnn ? "ann's frames" : "ben's frames", checksums);
        const std::string theirs = Hear(isAnn ? "ben's frames" : "ann's frames");

        bool shareAFrame = false;
        // Each step starts at an opening bracket and jumps behind the next closing one. In
        // <1a><2b> it takes four characters at 0, then four at 4, and stops at 8, the length.
        for (size_t at = 0; at < checksums.size(); at = checksums.find('>', at) + 1) {
            shareAFrame |= theirs.find(checksums.substr(at, checksums.find('>', at) + 1 - at)) != std::string::npos;
        }
        EXPECT_TRUE(shareAFrame);
    };
    // The other process never returns from this call: it plays Ben inside and exits there. Only
    // the first process goes on to play Ann.
    StartOtherPlayer([&] { play(false); });
    play(true);
}

/// The game's data with the team pictures gone, as on a server that has lost them.
struct DataWithoutFlags {
    // Works on a copy, so the pictures vanish for this test alone and the real data stays whole.
    DataWithoutFlags() {
        std::filesystem::copy(DataPath(""), folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(folder / "content/Teams");
    }
    TemporaryFolder folder;
};

// The second team is granted, where a player would have to earn it.
struct FlaglessMatchmakingTest : DataWithoutFlags, MatchmakingTest {
    // DataWithoutFlags stands first among the bases, so the folder is filled before its path is
    // passed on here, and it is deleted only after the rest of the fixture is gone.
    FlaglessMatchmakingTest() : MatchmakingTest({"--game-data", folder.Path(), "--believe-clients"}) {}

    static GlobalGameManager& Game() { return *GlobalGameManager::Instance(); }

    /// Gives the player that team, and sends its own cards onto the pitch.
    void Field(const std::string& team) {
        bool done = false;
        PlayFabAuthManager::Instance()->GrantTeam(team, {&listener, [&] { done = true; }});
        driver->WaitUntil([&] { return done; }, "the team");
        // Without the reset, the second wait would end at once on the answer to the grant.
        done = false;
        PlayFabAuthManager::Instance()->GetInventory({&listener, [&] { done = true; }});
        driver->WaitUntil([&] { return done; }, "the inventory");
        // Steps through the owned teams at most once around, so a team that was not granted ends
        // in the failed assertion below and not in an endless loop.
        for (size_t step = 0; step < Game().teamOwned.size() && Game().selectedTeam()->name != team; ++step) {
            Game().ChangeTeam(+1, {}, true);
        }
        ASSERT_EQ(Game().selectedTeam()->name, team);
    }

    /// The uniforms that those footballers wear.
    static std::set<int> Uniforms(bool isLocal, bool keepers) {
        // Stays empty when no footballer fits, for example before any has been spawned; Includes
        // turns that into a failure.
        std::set<int> worn;
        for (const Ref<PlayerComponent>& player : FindAllByType<PlayerComponent>()) {
            const Customizer& look = *player->Object().Get<Customizer>();
            if (player->isLocal == isLocal && look.iskeeper == keepers) {
                worn.insert(look.customization.body[CharacterGfx::kUniform].Material);
            }
        }
        return worn;
    }

    // The empty set is a subset of every set, so std::ranges::includes alone would pass when
    // nobody is on the pitch. It also needs sorted ranges, which std::set provides.
    static bool Includes(const std::set<int>& kit, const std::set<int>& worn) {
        return !worn.empty() && std::ranges::includes(kit, worn);
    }
};

TEST_F(FlaglessMatchmakingTest, EachPlayerSeesTheOthersTeamAndKitThoughNoFlagArrives) {
    const auto play = [this](bool isAnn) {
        const std::string name = isAnn ? "ann" : "ben";
        const std::string ours = isAnn ? "Rivazarozi Vavuda" : "Emberfall Foxes";
        const std::string theirs = isAnn ? "Emberfall Foxes" : "Rivazarozi Vavuda";
        Arrive(isAnn ? "Ann" : "Ben", 3);
        driver->WaitUntil([] { return FindByType<DashboardPage>()->flag->texture != nullptr; },
                          "a stand-in for the dashboard's flag");
        // Ann plays with the team she arrives with, and Ben checks that it is the one named above.
        if (!isAnn) Field(ours);
        // Told only after the team has been chosen, so neither asks for a match while Ben still
        // has his old one. That is why Meet, which tells right after arriving, does not serve
        // here.
        Tell(name, PlayerId());
        Hear(isAnn ? "ben" : "ann");
        MatchStarters::PlayQuickMatch();
        driver->SetAutoplay(true);

        driver->WaitForText("Match starts in 02");
        const WaitMatchPage& waiting = *FindByType<WaitMatchPage>();
        EXPECT_EQ(waiting.remote.squad->GetText(), theirs);
        EXPECT_TRUE(waiting.remote.squadFlag->texture) << "a stand-in for the flag";
        Shoot("versus-flagless-" + name);

        WaitForState(MatchState::InGame);
        ASSERT_TRUE(Game().opponentTeam);
        const TeamInfo& other = *Game().opponentTeam;
        EXPECT_EQ(other.name, theirs);
        // Either of the team's two uniforms is right, but one from outside the pair is not. The
        // keepers are held to their own pair in the same way.
        EXPECT_TRUE(Includes({other.teamuniformID, other.teamuniform2ID}, Uniforms(false, false)));
        EXPECT_TRUE(Includes({other.teamKeeperID, other.teamKeeper2ID}, Uniforms(false, true)));
        // The outfield players of the two sides must not end up in the same uniform.
        EXPECT_NE(Uniforms(true, false), Uniforms(false, false));
        Shoot("match-flagless-" + name);

        driver->WaitForControl("PlayAgain");
        const auto texts = FindByType<ResultPanel>()->Object().GetAllInChildren<Text>();
        EXPECT_TRUE(std::ranges::any_of(texts, [&](const Ref<Text>& text) { return text->GetText() == theirs; }));
        Shoot("result-flagless-" + name);
    };
    StartOtherPlayer([&] { play(false); });
    play(true);
}

// Ben gives his ID and waits; Ann opens the room for him, and only after the third player has been
// turned away does she tell Ben to come. The room thus has one player in it when the third tries,
// and only the kept place can shut him out.
TEST_F(MatchmakingTest, AFriendsPlaceIsKeptAndHisMatchOutlastsADropAndHisEnd) {
    StartOtherPlayer([&] {
        Arrive("Ben", 20);
        Tell("ben", PlayerId());
        MatchStarters::PlayFriend(Hear("room made by"));
        driver->SetAutoplay(true);
        // Nobody tells this topic, so Ben goes on playing until Ann's process kills him.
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
    // Held to show at the end that the drop did not replace the match with a new one.
    const Ref<MatchRunner> match = MatchRunner::Default();
    Match().Client->Disconnect(online::DisconnectCause::ServerTimeout);
    driver->WaitUntil([] { return Match().Client->InRoom() && Match().Client->LocalPlayer()->hasRejoined; },
                      "the rejoin");
    // The starting tick is captured after the rejoin, so the 120 further ticks must be verified
    // over the new connection.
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

// The stranger's room exists before the player asks, so the player joins as the second one and the
// stranger is the master, whose start event carries weight.
TEST_F(MatchmakingTest, AHostileMasterCannotLoadASceneOrPoseAsAnother) {
    ArriveOnSimulatedClock();
    Stranger master(server.Origin(), "master");
    master.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches, .properties = {{RoomKeys::kLevel, "Boot"}}});
    master.Settle();
    // A false ID, a number where a squad is expected and a card that breaks off after its brace.
    master.SetPlayerProperties({{PlayerKeys::kPlayer, "SOMEBODY"}, {PlayerKeys::kSquad, 7}, {"Sniper", "{"}});
    MatchStarters::PlayQuickMatch();
    driver->WaitForPage("WaitMatchPage");
    driver->Run(1);
    // The opponent is known by the ID that the relay gives him, not by the one in his properties.
    EXPECT_EQ(Match().remoteplayfabID, master.UserId());

    master.RaiseEvent(static_cast<uint8_t>(PhotonEventCode::StartGame));
    master.Settle();
    driver->WaitUntil([] { return !Match().Client->IsConnected(); }, "the disconnection");
    driver->Run(1);
    EXPECT_EQ(driver->See().scene, "MenuEnterMatch");
}

TEST_F(MatchmakingTest, OnlyTheMasterStartsAndAnOpponentWhoLeavesBeforeTheKickOffEndsTheMatch) {
    ArriveOnSimulatedClock();
    Stranger guest(server.Origin(), "guest");
    Host(guest);
    guest.RaiseEvent(static_cast<uint8_t>(PhotonEventCode::StartGame));
    guest.Settle();
    // Four seconds are enough for the guest's event to take effect if it were obeyed, and too few
    // for the game's own start.
    driver->Run(4);
    EXPECT_EQ(driver->See().page, "WaitMatchPage");

    driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
    guest.Disconnect();
    guest.Settle();
    driver->WaitForScene("MenuEnterMatch");
}

TEST_F(MatchmakingTest, RandomlySpoiledRostersReachTheStadiumWithoutHarm) {
    ArriveOnSimulatedClock();
    // One generator with a fixed seed serves all rounds, so a failure can be repeated while each
    // round still gets different values.
    Random random(1);
    for (int round = 0; round < 6; ++round) {
        Stranger guest(server.Origin(), fmt::format("guest{}", round));
        Host(guest);
        driver->Run(0.5);
        // Starts from the player's own properties, so that the unspoiled part has the form the
        // game itself sends. The merge then puts in the guest's ID and a rematch request.
        online::Properties honest = Match().Client->LocalPlayer()->properties;
        honest.Merge({{PlayerKeys::kPlayer, guest.UserId()},
                      {PlayerKeys::kRematch, true},
                      {PlayerKeys::kRematchRoom, "guest-rematch"}});
        // Twenty updates of 0.1 seconds spread over two seconds of waiting, so the roster keeps
        // changing before the stadium loads.
        for (int update = 0; update < 20; ++update) {
            guest.SetPlayerProperties(Spoiled(honest, random));
            guest.Settle();
            driver->Run(0.1);
        }
        driver->WaitUntil([] { return static_cast<bool>(MatchRunner::Default()); }, "the stadium");
        driver->Run(1);
        guest.Disconnect();
        guest.Settle();
        // The next round asks for a match again, so the player must be back in the menu first.
        driver->WaitForPage("DashboardPage");
    }
}

TEST_F(MatchmakingTest, ABotStepsInForAnOpponentWhoIsDroppedDuringTheCountdown) {
    ArriveOnSimulatedClock();
    Stranger guest(server.Origin(), "guest");
    Host(guest);
    driver->WaitForText("Match starts in 02");
    // The cause stands for a lost connection, where the test above has the guest leave of his own
    // accord once the stadium is there.
    guest.Disconnect(online::DisconnectCause::ServerTimeout);
    guest.Settle();
    WaitForState(MatchState::InGame);
    EXPECT_TRUE(Frame().sides[1].isBot);
}

TEST_F(MatchmakingTest, AJoinerWhoseMasterNeverStartsLeavesAndGetsABotAsALoneMasterWould) {
    ArriveOnSimulatedClock();
    Stranger master(server.Origin(), "master");
    master.JoinRandomOrCreateRoom({.lobby = online::Lobby::RandomMatches});
    master.Settle();
    const std::string trap = master.CurrentRoom()->name;
    double botAt = 0;
    Match().OnBotMatchStart.Add(&listener, [&](const BotData&) { botAt = Time::Now(); });

    MatchStarters::PlayQuickMatch();
    driver->WaitUntil([] { return Match().Client->InRoom(); }, "the stranger's room");
    // The rest means nothing unless the player has joined the stranger's room and not opened one
    // himself.
    ASSERT_EQ(Match().Client->CurrentRoom()->name, trap);
    const double joinedAt = Time::Now();
    double leftAt = 0;
    driver->WaitUntil(
        [&] {
            const online::Room* room = Match().Client->CurrentRoom();
            // Keeps the first moment at which he is in no room or in another one; later frames do
            // not overwrite it.
            if (leftAt == 0 && (!room || room->name != trap)) leftAt = Time::Now();
            return botAt > 0;
        },
        "a bot");
    // No longer than a lone master waits when a human comes at his last moment, and then as long as a lone master.
    EXPECT_LE(leftAt - joinedAt, 8.1);
    // Having left at 20.0, for example, he must get his bot between 22.9 and 23.3.
    EXPECT_NEAR(botAt - leftAt, 3.1, 0.2);
    // Lets the stranger take in the departure before his count is read.
    master.Settle();
    EXPECT_EQ(master.CurrentRoom()->PlayerCount(), 1);

    WaitForState(MatchState::InGame);
    EXPECT_TRUE(Frame().sides[1].isBot);
    EXPECT_NE(Match().Client->CurrentRoom()->name, trap);
}

TEST_F(MatchmakingTest, APlayerWhoGivesUpWaitingForAFriendCanPlayAgain) {
    ArriveOnSimulatedClock();
    AllowCameraAndMicrophone();
    MatchStarters::PlayFriend("ABSENT");
    driver->WaitForPage("WaitMatchPage");
    // The way back is not offered at once; the next line waits until it is.
    EXPECT_FALSE(driver->CanTap("Back"));
    driver->WaitForControl("Back");
    driver->Tap("Back");
    driver->WaitUntil([] { return !Match().Client->IsConnected(); }, "the disconnection");
    driver->WaitForPage("DashboardPage");

    // Losing and regaining the focus must not revive the connection that he gave up.
    driver->SetFocus(false);
    driver->Run(1);
    driver->SetFocus(true);
    driver->Run(1);
    EXPECT_FALSE(Match().Client->IsConnected());

    MatchStarters::PlayOpenMatch();
    driver->WaitForPage("WaitMatchPage");
    // The place kept for the absent friend must not carry over into the next room.
    EXPECT_TRUE(Match().Client->CurrentRoom()->expectedUsers.empty());
}

}  // namespace
}  // namespace vandoria
