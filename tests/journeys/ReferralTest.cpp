/*
 * Checks that a player who arrives by a referral link is stored with the link's maker as referrer,
 * by playing both in turn on one server and reading its database.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "server/storage/Database.h"
#include "social/links/BranchManager.h"

namespace vandoria {
namespace {

using ReferralTest = OnlineJourneyTest;

TEST_F(ReferralTest, ALinkCreditsItsMakerWhenAnotherPlayerOpensIt) {
    LogIn();
    BranchManager::Instance()->CreateNewReferralLink();
    const Ref<PlayFabAuthManager> session = PlayFabAuthManager::Instance();
    driver->WaitUntil([&] { return !session->UserData->ReferralInviteLink.empty(); }, "the referral link");
    // Copied before the second launch, after which the session belongs to the guest.
    const std::string maker = session->Current->playerId;

    options.link = session->UserData->ReferralInviteLink;
    // A fresh profile makes the same process a new player.
    options.profile = shared / "guest";
    Launch();
    driver->WaitForPage("ProfileCreationPage");

    server::Database database(shared / "server/services.db");
    const std::string guest = PlayFabAuthManager::Instance()->Current->playerId;
    EXPECT_EQ(database.Value<std::string>("SELECT referrer FROM players WHERE id = ?", guest), maker);
}

}  // namespace
}  // namespace vandoria
