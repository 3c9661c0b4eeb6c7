/*
 * Tests the choice of the ad region by country and the counting of ad boards that the player can
 * see.
 */
#include "analytics/ads/InGameAdsHandler.h"
#include "analytics/ads/LiveAdsManager.h"
#include "platform/engine/cameras/Camera.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using AdsTest = SessionTest;
using enum LiveAdsProvider;

TEST_F(AdsTest, TheCountryDecidesBeforeTheSystemLanguage) {
    const LiveAdsCollection table{{{"first", Anzu}, {"ITALIANO", Admix}, {"Deutsch", Admix}, {"English", Mixed}}};
    // DE gets the first entry although the table has `Deutsch`, so this also covers a country that
    // finds no region of its own.
    const std::pair<const char*, const char*> cases[] = {{"IT", "ITALIANO"}, {"DE", "first"}, {"US", "English"}};
    LiveAdsManager& ads = *LiveAdsManager::Instance();
    for (const auto& [country, region] : cases) {
        Session().countryISO = country;
        ads.SetCollectionAds(table);
        EXPECT_EQ(ads.currentProvider.Region, region) << country;
    }
    // The last case left `English`, and an empty table must still give that region.
    ads.SetCollectionAds({});
    EXPECT_EQ(ads.currentProvider.Region, "English");
}

TEST_F(AdsTest, OnlyBoardsOfThePlayersSideThatFaceHimInViewCount) {
    CreateObject("client").Add<AdClient>().gameViewCamera = CreateObject("camera").Add<Camera>();
    const auto addBoard = [](SceneObject& side, Vec3 position, float yaw) {
        SceneObject& board = side.AddChild("board").Add<AdSurface>().Object();
        board.localPosition = position;
        board.localRotation = Euler({0, yaw, 0});
    };
    InGameAdsHandler& handler = *InGameAdsHandler::Instance();
    handler.home = {CreateObject("home")};
    handler.away = {CreateObject("away")};
    // The first board should count. Each of the others differs from it in one respect: turned
    // round, far off to the side (90 across at a depth of 10), or on the away side.
    addBoard(*handler.home[0], {0, 0, 10}, 0);
    addBoard(*handler.home[0], {0, 0, 10}, 180);
    addBoard(*handler.home[0], {90, 0, 10}, 0);
    addBoard(*handler.away[0], {0, 0, 10}, 0);

    handler.SetHomeAwayAds(true);
    RunFor(3.5f);
    // One counted board gives 3 in 3.5 seconds, so the last half second adds nothing. Another
    // counted board would raise the sum.
    EXPECT_EQ(handler.CalculateImpressions(), 3);
}

}  // namespace
}  // namespace vandoria
