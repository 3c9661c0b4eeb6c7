/*
 * Checks, at three window sizes, that callouts leave the controls beneath them free. SetUp gives
 * every test a veteran on the dashboard; a test then changes the session's data, opens a page or
 * shows it again, and hands the expected words to ExpectNothingCovered, which compares each
 * callout on screen with each control. The state is set through the session rather than by
 * playing. Tests that use a profile folder of their own quit the game before that folder goes.
 */
#include <list>

#include <fmt/core.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Clearance.h"
#include "platform/ui/text/Text.h"
#include "progression/cards/CardRules.h"
#include "progression/dashboard/DashboardPage.h"
#include "progression/upgrade/SoccerInfoPage.h"
#include "progression/upgrade/SoccerStatsUIElement.h"
#include "shell/consent/ConsentClient.h"
#include "shell/core/GameEventsManager.h"
#include "shell/pages/PagesManager.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

struct ScreenSize {
    int width, height;
};

/// Every page that shows a first-time hint or a notice, at 16:9, 4:3 and 21:9: what a hint or a notice covers must be
/// nothing that can be tapped, but for the one control that its hand points at.
struct HintsTest : JourneyTest, testing::WithParamInterface<ScreenSize> {
    void SetUp() override {
        options.width = GetParam().width;
        options.height = GetParam().height;
        // The size has to be in the options before this, since each launch builds its driver from
        // them.
        LaunchAsVeteran();
        driver->WaitForPage("DashboardPage");
        driver->Run(1);
    }

    static PlayFabAuthManager& Session() { return *PlayFabAuthManager::Instance(); }
    static GlobalGameManager& Game() { return *GlobalGameManager::Instance(); }
    static DashboardPage& Dashboard() { return *FindByType<DashboardPage>(); }
    static void ShowPage(const std::string& name) { PagesManager::Instance()->ShowPagesWithName(name); }

    /// The footballer in that place of the line-up is ready for his first upgrade.
    void MakeReady(int role) {
        for (int place = 0; place < CardRules::kRoles; ++place) {
            const std::string id = Game().currentTeamRoster.itemInstances.at(place).value().ItemId;
            // Brings the chosen place to 30 copies and the others to at least one. A chosen card
            // with 12 gets 18 more, and one that already has enough gives zero or less and is
            // skipped.
            const int missing =
                (place == role ? 30 : 1) - CardRules::CopiesOf(*FindCard(Session().InventoryCards(), id)).value();
            if (missing > 0) Session().GrantItemCopies(id, missing);
        }
        Session().UpdateStats(0, 900, 0);
        driver->Run(0.2);
        Session().RefreshInventory({}, true);
        driver->Run(0.2);
    }

    void Press(const std::string& name) {
        driver->WaitForControl(name);
        driver->Tap(name);
        driver->Run(0.5);
    }

    /// Once what shows has landed and risen. `what` names the hint or the notice that must be among them.
    void ExpectNothingCovered(const std::string& what, const std::string& shot) {
        driver->WaitForText(what);
        driver->Run(1.5);
        Shoot(fmt::format("{}-{}x{}", shot, options.width, options.height));
        const Sight sight = driver->See();
        // Without a callout the loops below would check nothing and pass.
        EXPECT_FALSE(sight.hints.empty()) << what;
        for (const ShownCallout& hint : sight.hints) {
            for (const TappableControl& control : sight.controls) {
                if (hint.pointsAt && control.area.Contains(*hint.pointsAt)) continue;
                // Only for the message. The check itself uses the callout's corners, because the
                // upright bounds of a tilted one can meet a control that its shape does not touch.
                const Area covered = hint.area.Overlap(control.area);
                EXPECT_FALSE(Overlaps(hint.corners, control.area))
                    << fmt::format("on {} ({}) the {} covers {} (their bounds share {} by {} pixels)", sight.page, what,
                                   hint.name, control.name, covered.Size().x, covered.Size().y);
            }
        }
    }
};

/// Where the letters of a one-line text that stands at the end of its box are, in the driver's pixels.
Area InkOf(const Text& text, float screenHeight) {
    Rect& rect = text.GetRect();
    const Area box = rect.ScreenArea();
    // Converts the measured size from layout units to pixels. With a box from x 300 to 500 for a
    // rect 100 wide, a text 40 wide takes 80 pixels and so lies between 420 and 500.
    const Vec2 ink = Vec2(text.Measure(kHorizontal, 0), text.Measure(kVertical, 0)) * box.Size() / rect.Size();
    // The box counts y from the bottom of the screen and the driver from the top.
    const float middle = screenHeight - box.Centre().y;
    return {{box.max.x - ink.x, middle - ink.y / 2}, {box.max.x, middle + ink.y / 2}};
}

/// The confirmation's hint tells the player to read the green gains, so neither its hand, as it taps, nor its box may
/// hide one.
void ExpectGainsInView(Driver& driver, float screenHeight) {
    const SoccerInfoPage& card = *FindByType<SoccerInfoPage>();
    ASSERT_EQ(card.SoccerStatsUIUpgradePreview.size(), 5u);
    // The hand moves, so sixty frames are looked at, the first before any time has passed. The
    // letters are compared rather than the text's box, which may reach further than they do.
    for (int frame = 0; frame < 60; ++frame, driver.RunFrame()) {
        for (const ShownCallout& hint : driver.See().hints) {
            for (const Ref<SoccerStatsUIElement>& stat : card.SoccerStatsUIUpgradePreview) {
                const Text& gain = *stat->StatsValuesText;
                EXPECT_FALSE(Overlaps(hint.corners, InkOf(gain, screenHeight)))
                    << fmt::format("the {} covers \"{}\" at frame {}", hint.name, gain.GetText(), frame);
            }
        }
    }
}

TEST_P(HintsTest, TheDashboardsHintsLeaveItsControlsInView) {
    ExpectNothingCovered("Play a match to win trophies!", "hint-first-match");

    Session().UserData->GamesBotWon = 2;
    Session().currentPrestige = 5;
    Dashboard().Show();
    ExpectNothingCovered("You've earned a prize!", "hint-prize");

    Dashboard().HideFTUE();
    // Both earlier hints are marked as done, so that the one about the upgrade gets its turn.
    Dashboard().firstmathcFTUE.SetEvent();
    Dashboard().firstTrophyUnlockFTUE.SetEvent();
    MakeReady(0);
    Dashboard().Show();
    ExpectNothingCovered("enough cards to upgrade", "hint-upgrade");
}

TEST_P(HintsTest, MyTeamsHintLeavesItsControlsInViewWhicheverFootballerItPointsAt) {
    std::list<TemporaryFolder> profiles;
    for (int role = 0; role < CardRules::kRoles; ++role) {
        // The first round uses the game from SetUp. Later ones need a new profile, because
        // MakeReady would otherwise leave the earlier footballers ready as well.
        if (role > 0) {
            driver.reset();
            options.profile = profiles.emplace_back().Path();
            LaunchAsVeteran();
            driver->WaitForPage("DashboardPage");
        }
        MakeReady(role);
        Press("Team");
        ExpectNothingCovered("Tap UPGRADE!", fmt::format("hint-roster-{}", role));
    }
    // The folders in the list go at the end of this body, before TearDown, so the game has to quit
    // first.
    driver.reset();
}

TEST_P(HintsTest, TheCardsHintsAndItsUpgradeNoticeLeaveItsControlsInView) {
    MakeReady(3);
    Press("Team");
    Press("Info#4");
    ExpectNothingCovered("Upgrade him now!", "hint-card");
    Press("Upgrade");
    ExpectNothingCovered("what he gains", "hint-card-confirm");
    ExpectGainsInView(*driver, static_cast<float>(options.height));
    Press("Confirm");
    ExpectNothingCovered("is now at level 2", "notice-upgraded");
}

TEST_P(HintsTest, ANoticeLeavesTheControlsOfEveryPageThatRaisesOneInView) {
    for (const std::string page : {"DashboardPage", "FriendInvitationsPage", "LootBoxPage", "SocialNetworksPage",
                                   "PlayWithStarsPage", "TeamRosterPage", "StorePage"}) {
        if (page == "LootBoxPage") {
            Session().DebugGrantLootbox(0);
            Session().RefreshInventory({}, true);
            driver->Run(0.5);
            Session().LootBoxes();
        } else {
            ShowPage(page);
        }
        driver->WaitForPage(page);
        driver->Run(1);
        GameEventsManager::Instance()->OnShowMessage("Your friend is on his way");
        ExpectNothingCovered("Your friend is on his way", fmt::format("notice-{}", page));
        // Every page gets the same words, so the old notice must be gone before the next page
        // waits for them.
        driver->Run(7);
    }
}

TEST_P(HintsTest, TheCoachsWordsOnTheHeroPathLeaveItsKickOffInView) {
    driver.reset();
    const TemporaryFolder newcomer;
    options.profile = newcomer.Path();
    LaunchAsNewcomer();
    Session().UserData->SubmitTutorialComplete();
    ConsentClient::Instance().Answer({});
    driver->Run(0.5);
    // The tutorial counts as done but the hero path does not, so this login leads to the training
    // page.
    LogIn();
    driver->WaitForPage("TrainingBattlePage");
    // The page itself is the control that turns the coach's lines. Each round waits for a line or
    // for Play, and checks again before it taps, as Play ends the loop.
    while (!driver->CanTap("Play")) {
        driver->WaitUntil([&] { return driver->CanTap("TrainingBattlePage") || driver->CanTap("Play"); }, "a line");
        if (driver->CanTap("TrainingBattlePage")) driver->Tap("TrainingBattlePage");
        driver->Run(0.2);
    }
    ExpectNothingCovered("Kick off", "tip-hero-path");
    driver.reset();
}

INSTANTIATE_TEST_SUITE_P(Screens, HintsTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{1680, 720}),
                         [](const testing::TestParamInfo<ScreenSize>& size) {
                             return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace vandoria
