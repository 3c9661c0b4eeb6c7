/*
 * Follows the cards, teams and pictures of a session from the backend's replies to the objects the
 * game holds. A request is started, Settle or RunFor lets its replies arrive, and the checks come
 * after that. Count turns callbacks into tallies, so a missing or doubled callback shows as a
 * wrong number.
 */
#include "backend/cards/SoccerInformations.h"
#include "platform/base/Files.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using CardsTest = SessionTest;

TEST_F(CardsTest, ANewPlayerHasATeamARosterAndTheirPictures) {
    const TeamPtr team = Game().selectedTeam();
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->teamflag && team->Keeper && team->Defender && team->Support && team->Sniper);
    EXPECT_EQ(Game().AllTeams.size(), Session().Teams.size());

    const Members members = Game().currentTeamRoster.teamMembers();
    ASSERT_EQ(members.size(), 4u);
    for (int role = 0; const auto& member : members) {
        // The roster's order has to follow the values of sim::PlayerType: the first member parses
        // to 0 and the fourth to 3.
        EXPECT_EQ(SoccerInformations::Parse(member.value().CustomData).stats.spType, sim::PlayerType(role++));
        EXPECT_TRUE(FindCard(Session().InventoryCards(), member->ItemId)->cardImage);
    }
}

TEST_F(CardsTest, AnEarnedCollectibleBecomesASkinWithTheNextSynchronisation) {
    Session().UpdateStats(0, 0, 10);
    RunFor(290);
    EXPECT_TRUE(Session().NFTInventoryCards().empty());
    // After 290 seconds there is no skin yet and after 301 there is one, so the synchronisation
    // falls in between.
    RunFor(11);

    const CardPtr footballer = FindCard(Session().InventoryCards(), "Corvin Halbek");
    ASSERT_EQ(footballer->skins.size(), 1u);
    EXPECT_EQ(footballer->skins, Session().NFTInventoryCards());
    EXPECT_EQ(footballer->skins[0]->basePlayer(), footballer);
    // The id still leads to its footballer with other capitals and with a suffix after the
    // underscore.
    EXPECT_EQ(CardInfo(CatalogItem{.ItemId = "CORVIN Halbek_blue"}, true).basePlayer(), footballer);
}

TEST_F(CardsTest, APictureIsDownloadedOnceAndAFailureIsNotRemembered) {
    const std::string key = "RandomAvatars/NotReal/1.jpg";
    int loaded = 0, failed = 0;
    Outages().Plan("get-content-address", server::Outage::NoAnswer, 1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        TexturesCacheManager::GetTexturePlayfab(key, Count<TexturePtr>(loaded), Count(failed));
        Settle();
    }
    // No Settle follows, so loaded reaches 2 only if this call answers from memory at once. The
    // unanswered first attempt must not have been remembered, or the second would have failed too.
    TexturesCacheManager::GetTexturePlayfab(key, Count<TexturePtr>(loaded));
    EXPECT_EQ(std::pair(loaded, failed), std::pair(2, 1));
}

TEST_F(CardsTest, AnAddressThatGivesNoPictureIsAFailure) {
    for (const std::string& address :
         {"file://" + DataPath("content/Cards/BrunoTavrek.png"), services->Origin() + "/none", std::string()}) {
        int failed = 0;
        TexturesCacheManager::GetTextureOther(address, {}, Count(failed));
        Settle();
        EXPECT_EQ(failed, 1) << address;
    }
}

TEST_F(CardsTest, ARandomAvatarIsUploadedAndBecomesThePlayers) {
    const std::string before = Session().Current->avatarUrl;
    int generated = 0, loaded = 0;
    Session().OnRandomAvatarGenerated.Add(Count(generated));
    Session().GenerateRandomAvatar();
    Settle();
    EXPECT_EQ(generated, 1);
    EXPECT_NE(Session().Current->avatarUrl, before);

    // The new address must also deliver a picture, not merely differ from the old one.
    TexturesCacheManager::GetTextureOther(Session().Current->avatarUrl, Count<TexturePtr>(loaded));
    Settle();
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace vandoria
