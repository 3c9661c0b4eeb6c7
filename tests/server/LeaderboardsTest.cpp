#include <algorithm>

#include "server/ServerTest.h"

namespace vandoria::server {
namespace {

using enum LeaderboardEventStatus;

class Leaderboards : public ServerTest {
protected:
    std::vector<LeaderboardEvent> Events(TestPlayer& player) {
        return player.Script<GetAllLeaderboardsCloudResponse>("getAllLeaderboards").data.leaderboards;
    }

    LeaderboardEvent Event(TestPlayer& player, const std::string& name) {
        const std::vector<LeaderboardEvent> events = Events(player);
        return events.at(std::ranges::find(events, name, &LeaderboardEvent::name) - events.begin());
    }

    bool Join(TestPlayer& player, const LeaderboardEvent& event) {
        const SubscriptionArgument argument{event.subscriptionID};
        return player.Script<SubscribeToLeaderboardCloudReponse>("subscribeToLeaderboard", argument).success;
    }

    void Score(TestPlayer& player, int change) {
        services.clock.Advance(1s);
        ASSERT_TRUE(player.Script("updateLeaderboards", ScoreArgument{change}).success);
    }

    std::vector<LeaderboardEntry> Top(const std::string& statistic) {
        return ann.Do(&Backend::GetLeaderboard, statistic, 20).entries;
    }
};

auto IsEntry(const TestPlayer& player, int position, int score) {
    return FieldsAre(player.Id(), _, StartsWith("http://"), position, score);
}

TEST_F(Leaderboards, PlayersRankByScoreThenByWhoGotThereFirst) {
    TestPlayer cy(services->Origin(), "cy's phone");
    TestPlayer newcomer(services->Origin(), "a new phone");
    Score(bob, 10);
    Score(ann, 13);
    Score(ann, -3);
    Score(cy, 2);
    Score(cy, -5);
    services.clock.Advance(1s);

    EXPECT_THAT(newcomer.Do(&Backend::GetLeaderboardAroundPlayer, "prestige", 3).entries,
                ElementsAre(IsEntry(cy, 2, 0), IsEntry(newcomer, 3, 0)));
    EXPECT_THAT(Top("prestige"), ElementsAre(IsEntry(bob, 0, 10), IsEntry(ann, 1, 10), IsEntry(cy, 2, 0)));
    EXPECT_THAT(ann.Do(&Backend::GetLeaderboardAroundPlayer, "prestige", 1).entries, ElementsAre(IsEntry(ann, 1, 10)));
    // Prestige never falls below nothing.
    EXPECT_THAT(ann.Do(&Backend::GetUserData, cy.Id(), std::vector<std::string>()).data,
                Contains(Pair("Prestige", "0")));
}

TEST_F(Leaderboards, AnEventCountsScoresFromJoiningUntilADayBeforeItGoesLive) {
    const LeaderboardEvent cup = Event(ann, "City Cup");
    Score(ann, 10);
    ASSERT_TRUE(Join(ann, cup));
    Score(ann, 3);
    Score(bob, 50);
    EXPECT_TRUE(Event(ann, "City Cup").active);

    services.clock.Advance(cup.expireDate - 24h - services.clock.Now());
    Score(ann, 10);
    EXPECT_THAT(Top(cup.leaderboardName), ElementsAre(IsEntry(ann, 0, 3)));

    services.clock.Advance(27h);
    const LeaderboardEvent next = Event(ann, "City Cup");
    EXPECT_EQ(next.expireDate, cup.expireDate + 7 * 24h);
    EXPECT_EQ(next.playerStatus, notSubscribed);
    EXPECT_FALSE(Join(bob, cup));
}

TEST_F(Leaderboards, SomeEventIsAlwaysOpenToEveryone) {
    for (auto passed = 0h; passed < 14 * 24h; passed += 7h) {
        const auto isOpen = [&](const LeaderboardEvent& event) {
            return event.playerStatus == notSubscribed && services.clock.Now() < event.expireDate - 24h;
        };
        EXPECT_THAT(Events(ann), Contains(Truly(isOpen))) << passed.count();
        services.clock.Advance(7h);
    }
}

TEST_F(Leaderboards, ConsentOpensTheEventsThatAskForIt) {
    const auto status = [&](TestPlayer& player, const char* name) { return Event(player, name).playerStatus; };
    EXPECT_EQ(status(bob, "Floodlight Masters"), needToVerifyEmail);
    EXPECT_FALSE(Join(bob, Event(bob, "Floodlight Masters")));
    bob.Function("RADO_SendPlayerData", OnboardingRecord{.email = "bob@example.org", .shareMail = true});
    EXPECT_TRUE(Join(bob, Event(bob, "Floodlight Masters")));
    EXPECT_EQ(status(bob, "Tolvaring Trophy"), needToAsk);
    EXPECT_FALSE(Join(bob, Event(bob, "Tolvaring Trophy")));

    for (int i = 0; i < 2; ++i) ann.Script("addTeamAttributionTagFromDeepLink", TeamTagArgument{"Tolvaring_FC07"});
    EXPECT_THAT(ann.CheckInventory().tags, ElementsAre("Tolvaring_FC07"));
    EXPECT_EQ(ann.CheckInventory().tagStatus, TagStatus::needToAsk);

    ann.Function("RADO_SendPlayerData", OnboardingRecord{"Ann", "Lee", "ann@example.org", "2001-03-05", false, false});
    EXPECT_EQ(status(ann, "Tolvaring Trophy"), tagNotAccepted);
    EXPECT_EQ(ann.CheckInventory().tagStatus, TagStatus::haventAccepted);

    for (TestPlayer* player : {&ann, &bob}) player->Script("updateUserDataShareWithTolvaring");
    EXPECT_EQ(status(ann, "Tolvaring Trophy"), subscribedUsingTag);
    EXPECT_EQ(status(bob, "Tolvaring Trophy"), notSubscribed);
    const KeyValues readOnly = TestPlayer(services->Origin(), "ann's phone").login.payload.readOnlyData;
    EXPECT_EQ(FromJson<ConsentUserData>(readOnly.at("userData")).BirthDate, "2001-03-05");
}

}  // namespace
}  // namespace vandoria::server
