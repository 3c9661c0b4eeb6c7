/*
 * Checks how the selected team moves, is stored and is restored when the player owns three teams.
 * The constructor grants two teams beside the starting one and refreshes the inventory, since the
 * tests depend on the indices 0, 1 and 2 in teamOwned.
 */
#include "platform/engine/services/Preferences.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

// Listed in the order of their indices in teamOwned, although the third is granted before the
// second.
constexpr char kFirst[] = "Rivazarozi Vavuda";
constexpr char kSecond[] = "Emberfall Foxes";
constexpr char kThird[] = "Kelmora Tide";

class TeamSelectionTest : public SessionTest {
protected:
    TeamSelectionTest() {
        for (const char* team : {kThird, kSecond}) {
            Session().GrantTeam(team);
            Settle();
        }
        Refresh();
    }

    void Refresh() {
        Session().GetInventory();
        Settle();
    }

    static std::string Fielded(size_t role) { return Game().currentTeamRoster.itemInstances.at(role).value().ItemId; }
    static const CatalogItem& Member(size_t team, size_t role) {
        return Game().teamOwned.at(team)->TeamMembers[role].value();
    }
};

TEST_F(TeamSelectionTest, SteppingWrapsAroundFromAnyStoredIndex) {
    // A stored 7 wraps to 7 % 3 = 1, while -4 falls to 0. INT32_MAX has to be reduced to 1 before
    // the step is added, giving 2, because adding first would overflow.
    const std::tuple<int, int, const char*> cases[] = {
        {1, +1, kThird}, {2, +1, kFirst}, {0, -1, kThird}, {7, 0, kSecond}, {-4, 0, kFirst}, {INT32_MAX, +1, kThird},
    };
    for (const auto& [stored, step, expected] : cases) {
        Game().SetCurrentUserTeamInfo({.selectedTeam = stored});
        Game().ChangeTeam(step);
        EXPECT_EQ(Game().team.teamName, expected) << stored << " and " << step;
    }
}

TEST_F(TeamSelectionTest, ARefreshKeepsTheTeamLastStored) {
    Game().ChangeTeam(+1, {}, true);
    int stored = 0;
    // The first save is declined, so neither the callback nor the preference may change. The same
    // call then succeeds and both become 1.
    Outages().Plan("updateTeam", server::Outage::Declined, 1);
    Game().UpdateTeam(Count(stored));
    Settle();
    EXPECT_EQ(std::pair(stored, Service<Preferences>().GetInt("TeamID")), std::pair(0, 0));

    Game().UpdateTeam(Count(stored));
    Settle();
    EXPECT_EQ(std::pair(stored, Service<Preferences>().GetInt("TeamID")), std::pair(1, 1));

    // This step is never saved, so the refresh returns to team 1.
    Game().ChangeTeam(+1, {}, true);
    Refresh();
    EXPECT_EQ(Game().selectedTeam()->name, kSecond);
    EXPECT_EQ(Fielded(3), Member(1, 3).ItemId);
}

TEST_F(TeamSelectionTest, RestoringARosterKeepsEveryCardInItsRole) {
    const CatalogItem notOwned = *Game().AllTeams.back()->TeamMembers[1];
    int refreshed = 0;
    // Role 0 is empty and role 1 holds a card the player does not own, so both are filled from
    // team 0. Roles 2 and 3 keep the cards of team 2.
    Game().SelectLastValidTeam(2, Members{std::nullopt, notOwned, Member(2, 2), Member(2, 3)}, Count(refreshed));
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Game().team.teamName, kThird);
    for (size_t role = 0; role < 4; ++role) EXPECT_EQ(Fielded(role), Member(role < 2 ? 0 : 2, role).ItemId);
}

TEST_F(TeamSelectionTest, WithoutTheStartingTeamTheFirstIsTakenAndWithoutAnyNone) {
    Game().UpdateTeam(1);
    Game().teamOwned.erase(Game().teamOwned.begin());
    Game().TakeFirstTeam();
    EXPECT_EQ(Game().team.selectedTeam, 0);

    // With no teams left, the three calls below must leave the last selection in place.
    Game().ResetTeams();
    Game().TakeFirstTeam();
    Game().ChangeTeam(+1, {}, true);
    Game().UpdateTeam(5);
    EXPECT_EQ(Game().selectedTeam()->name, kSecond);
}

}  // namespace
}  // namespace vandoria
