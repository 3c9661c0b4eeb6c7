/*
 * Feeds title data and user data to the game and checks what follows: whether the gate opens,
 * which pop-up appears, which settings are applied and which prizes are unlocked. Some tests hand
 * the values straight to the game, others store them with the services and log in.
 */
#include <gmock/gmock.h>

#include "shell/popups/PopUpManager.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

using testing::ElementsAre;

using RemoteConfigTest = OfflineTest;

TEST_F(RemoteConfigTest, TheGateOpensForARecentClientOutsideMaintenance) {
    using enum PopUpType;
    struct Case {
        std::string client;
        KeyValues titleData;
        std::optional<PopUpType> popUp;
    };
    // Versions compare part by part as numbers, so 1.10.0 passes 1.2.0 and 1.9 falls short of
    // 1.10, and a missing part counts as zero. An empty MaintenanceMode leaves the gate open,
    // while "soon" closes it.
    const Case cases[] = {
        {"1.10.0", {{"Version", "1.2.0"}}, {}},
        {"1.9", {{"Version", "1.10"}}, UPGRADE},
        {"1.2", {{"Version", "1.2.0"}}, {}},
        {"1.2", {{"Version", "1.2.1"}}, UPGRADE},
        {"1.2a", {{"Version", "1.2b"}}, UPGRADE},
        {"0", {}, {}},
        {"1.0", {}, UPGRADE},
        {"1", {{"Version", "1"}, {"MaintenanceMode", ""}}, {}},
        {"1", {{"Version", "1"}, {"MaintenanceMode", "soon"}}, MAINTENANCE},
    };
    PopUpManager& popUps = *PopUpManager::Instance();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.client + " against " + ToJson(test.titleData));
        deviceInfo.applicationVersion = test.client;
        Game().OnPlayFabDataRetrieved(test.titleData);
        EXPECT_EQ(Game().goodToGo, !test.popUp);
        EXPECT_EQ(popUps.CurrentPopUp ? std::optional(popUps.CurrentPopUp->Info->Type) : std::nullopt, test.popUp);
        // The pop-up is released and a frame run so that the next case does not find this one's
        // still current.
        popUps.ReleaseCurrentPopUp();
        RunFrames(1);
    }
}

TEST_F(RemoteConfigTest, TheUpdateButtonOpensTheStoreAndQuits) {
    services->SetTitleData("Version", "2.0");
    LogIn();
    PopUpManager::Instance()->CurrentPopUp->Info->Logic.FirstChoiceAction();
    EXPECT_THAT(addressOpener.opened, ElementsAre(testing::HasSubstr("com.Mirrowen.VandoriaSoccer")));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(RemoteConfigTest, ValuesAreAppliedUpToTheFirstBadOne) {
    // "{" is not valid JSON. The settings and coin steps before it stay applied, but the gate
    // remains shut. maxballspeed is not in the JSON and keeps its value of 20.
    Game().OnPlayFabDataRetrieved({{"GameSettings", R"({"matchduration":90,"camType":2})"},
                                   {"CoinsProgressionGap", "10,20;30,40,50"},
                                   {"TrophyRoad", "{"},
                                   {"Version", "1.0.0"}});
    EXPECT_EQ(Game().gameConfig.matchduration, 90);
    EXPECT_EQ(Game().gameConfig.maxballspeed, 20);
    EXPECT_EQ(Game().gameConfig.currentCam.camType, CameraAngle::SideCam);
    EXPECT_THAT(Game().CoinsStackGap[1], ElementsAre(30, 40, 50));
    EXPECT_FALSE(Game().goodToGo);
}

TEST_F(RemoteConfigTest, OnlyTheClaimedPrizeOfAThresholdIsUnlocked) {
    // The null entry is dropped, leaving three prizes. Only the last matches the claim in both
    // item and threshold: Y at 5 has the wrong threshold, X at 100 the wrong item.
    services->SetTitleData("TrophyRoad", R"({"prizes":[{"itemID":"Y","TrophyNeeded":5},null,
        {"itemID":"X","TrophyNeeded":100},{"itemID":"Y","TrophyNeeded":100}]})");
    LogIn();
    StoreUserData({{"TrophyRoad", R"({"prizes":[{"itemID":"Y","TrophyNeeded":100}]})"}});
    // The claims were stored after the first login, so a second one is needed to read them.
    LogIn();
    std::vector<bool> unlocked;
    for (const auto& prize : Game().CurrentTrophyRoad().prizes) unlocked.push_back(prize->unlocked);
    EXPECT_THAT(unlocked, ElementsAre(false, false, true));
}

TEST_F(RemoteConfigTest, TheSideTableGivesTheCurrentLanguage) {
    Game().InitLocal();
    EXPECT_EQ(Game().GetLocalizedStringByID("quit", "?"), "Esci");
    // An ID without a text falls back to the default passed in.
    EXPECT_EQ(Game().GetLocalizedStringByID("pause", "?"), "?");
}

}  // namespace
}  // namespace vandoria
