/*
 * Takes the login through first starts, changed devices, outages, damaged data and signing out,
 * and checks which account the player ends up with. An account can be found through the device's
 * id or through a stored custom id, and most checks here turn on which of the two is still there.
 * Outages are planned before the login they should hit, and the counted arrivals show how many
 * attempts were made.
 */
#include <gmock/gmock.h>

#include "backend/login/StoredCustomId.h"
#include "platform/engine/services/Preferences.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using server::Outage;

using LoginTest = OfflineTest;

TEST_F(LoginTest, AFirstStartMakesAnAccountThatTheNextOneFindsAndLogsNoSecret) {
    LogIn();
    const std::string player = Session().Current->playerId;
    const std::string customId = StoredCustomId::Read().value();
    EXPECT_THAT(customId, testing::MatchesRegex("VDR-[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_FALSE(Service<Preferences>().HasKey("PlayFabCustomID"));
    EXPECT_TRUE(Game().goodToGo && Session().HasShop() && Session().HasEvents());
    EXPECT_TRUE(Session().UserData->TermsAndConditionsAccepted);
    EXPECT_TRUE(services->VerifyRelayToken(player, Session().customAuth.value().relay.token));

    // With a new device id, only the stored custom id can lead back to the account. The login must
    // then link the new device too, as OtherPlayer finds the same account by it.
    deviceInfo.uniqueId = "another-device-0002";
    LogIn();
    EXPECT_EQ(Session().Current->playerId, player);
    EXPECT_EQ(OtherPlayer(deviceInfo.uniqueId).Id(), player);
    // Shows that replies are logged at all, without which the search for secrets below would prove
    // nothing.
    EXPECT_TRUE(log.Has("[resString]"));
    for (const std::string& secret : {customId, backend.Ticket(), Session().customAuth->relay.token}) {
        EXPECT_FALSE(log.Has(secret));
    }
}

TEST_F(LoginTest, ACustomIdInThePlainPreferencesIsUsedAndMoved) {
    Service<Preferences>().SetString("PlayFabCustomID", "VDR-from-an-old-version");
    LogIn();
    EXPECT_EQ(Session().Current->customId, "VDR-from-an-old-version");
    // The id moves in one login: it is used, written to the credentials and removed from the plain
    // preferences.
    EXPECT_EQ(credentials.Get("PlayFabCustomID"), "VDR-from-an-old-version");
    EXPECT_FALSE(Service<Preferences>().HasKey("PlayFabCustomID"));
}

TEST_F(LoginTest, BeingOfflineNeverCostsTheDeviceItsAccount) {
    const std::string player = OtherPlayer(deviceInfo.uniqueId).Id();
    Outages().Plan("login", Outage::Refusal, 3);
    StartSession();
    ASSERT_TRUE(RunUntil([&] { return Outages().Arrivals("login") == 4; }));
    // Unanswered attempts must not count as refusals. Three refusals have already been planned,
    // and a fourth would make the login fall back to a custom id and so to another account.
    Outages().Plan("login", Outage::NoAnswer, 10);
    Settle();
    EXPECT_EQ(Session().Current.value().playerId, player);
}

TEST_F(LoginTest, TheFourthRefusalFallsBackToACustomId) {
    Outages().Plan("login", Outage::Refusal, 4);
    LogIn();
    // The fallback id is built from the device's id, so the same device arrives at the same custom
    // id.
    EXPECT_EQ(StoredCustomId::Read(), "VDR-" + deviceInfo.uniqueId);
}

TEST_F(LoginTest, AFailureIsRetriedOnlyInTheFirstScene) {
    Outages().Plan("checkInventoryAndReturn", Outage::UnreadableResult, 1);
    LogIn();
    // The inventory's unreadable result fails a login that had itself been accepted, and the retry
    // starts again from the login: two arrivals.
    EXPECT_EQ(Outages().Arrivals("login"), 2);

    EnterScene(kSplashScene);
    Outages().Plan("login", Outage::NoAnswer, 1);
    StartSession();
    RunFor(1);
    EXPECT_FALSE(Session().Current);
    // One more arrival, 3 in all, means that the failure in the splash scene was not followed by a
    // retry.
    EXPECT_EQ(Outages().Arrivals("login"), 3);
}

TEST_F(LoginTest, DamagedStoredValuesDoNotKeepAPlayerOut) {
    LogIn();
    StoreUserData({{"UserTeam", "{"},
                   {"TrophyRoad", "[1"},
                   {"Level", "high"},
                   {"gameWons", "x"},
                   {"gameLosts", "4"},
                   {"tutorialCompleted", " TRUE "}});
    LogIn();
    // Each damaged value falls back on its own: the team to a default and the level to 0. The
    // unreadable wins add nothing to the 4 losses, and " TRUE " counts as true despite its spaces
    // and capitals.
    EXPECT_EQ(Game().team.teamName, "Rivazarozi Vavuda");
    EXPECT_EQ(Session().level, 0);
    EXPECT_EQ(Session().UserData->totalMatchPlayed(), 4);
    EXPECT_TRUE(Session().UserData->TutorialCompleted);
}

TEST_F(LoginTest, SigningOutClearsNothingUntilTheDeviceIsUnlinked) {
    LogIn();
    const std::string player = Session().Current->playerId;
    Session().level = 3;
    int signedOut = 0, failed = 0;

    Outages().Plan("unlink-device", Outage::NoAnswer, 1);
    Session().SignOut(Count(signedOut), Count<const BackendError&>(failed), true);
    Settle();
    // The unlinking got no answer, so the sign-out fails as a whole: level, cards and stored id
    // must all still be there for the player to carry on.
    EXPECT_EQ(std::pair(signedOut, failed), std::pair(0, 1));
    EXPECT_EQ(Session().level, 3);
    EXPECT_EQ(Session().InventoryCards().size(), 4u);
    EXPECT_TRUE(StoredCustomId::Read());

    Session().SignOut(Count(signedOut), {}, true);
    Settle();
    EXPECT_EQ(signedOut, 1);
    EXPECT_TRUE(Session().InventoryCards().empty());
    LogIn();
    // With the device unlinked and the session cleared, nothing leads back to the old account, so
    // this login makes a new one.
    EXPECT_NE(Session().Current->playerId, player);
}

TEST_F(LoginTest, AnEndedSessionHearsNoMoreRepliesEvenInTheSameFrame) {
    LogIn();
    int refreshed = 0;
    Session().UnlinkDeviceIDS({&listener, [] { Session().AnonymousLogin(); }}, {});
    // Still under way when the callback above ends the session. Its reply must then be dropped,
    // which keeps refreshed at 0.
    Session().RefreshUserInventory(Count(refreshed));
    Settle();
    EXPECT_FALSE(PlayFabAuthManager::Exist());
    EXPECT_EQ(refreshed, 0);
}

TEST_F(LoginTest, SigningInByEmailSwitchesToThatAccount) {
    TestPlayer owner = OtherPlayer("the-old-phone");
    ASSERT_TRUE(
        owner.Function("RegisterWithSupabase", online::SignInArgument{"ann@example.com", "long enough"}).success);
    LogIn();

    std::optional<std::string> customId, error;
    Session().LoginWithSupabase("ann@example.com", "the wrong one", Keep(customId), Keep(error));
    Settle();
    EXPECT_EQ(error, "Cloud not authenticate");

    Session().LoginWithSupabase("ann@example.com", "long enough", Keep(customId), {});
    Settle();
    StoredCustomId::Write(customId.value());
    // The owner's id is stored before this device is unlinked from its present account. Unlinking
    // by itself must leave that id in place, since the next login finds the owner by it.
    Session().UnlinkDeviceIDS({}, {});
    Settle();
    LogIn();
    EXPECT_EQ(Session().Current->playerId, owner.Id());

    Session().LoginWithSupabase("ann@example.com", "long enough", Keep(customId), {});
    Settle();
    EXPECT_EQ(customId, "");
}

}  // namespace
}  // namespace vandoria
