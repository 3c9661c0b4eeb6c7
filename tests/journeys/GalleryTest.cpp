/*
 * Builds the gallery on a simulated clock, works it by taps and by direct calls to the shell's
 * managers, and reads the screen through the driver. The constructor opens the gallery, so a test
 * body starts with a running game. Many checks are about time: a test acts, runs the clock for a
 * chosen span and expects something to have come or gone by then.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/Commands.h"
#include "gallery/Gallery.h"
#include "journeys/JourneyTest.h"
#include "platform/audio/Mixer.h"
#include "platform/base/Strings.h"
#include "platform/engine/services/Preferences.h"
#include "platform/ui/layout/Group.h"
#include "scenes/sounds/Sounds.h"
#include "shell/core/GameEventsManager.h"
#include "shell/hints/FTUEManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/loading/LoadingScreen.h"
#include "shell/popups/PopUpManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/widgets/ButtonExt.h"

namespace vandoria {
namespace {

using testing::HasSubstr;

/// The shell's widgets and overlays as the game builds them, worked by taps.
struct GalleryTest : JourneyTest {
    GalleryTest() { Open(); }

    void Open() {
        // The old driver is destroyed before the new one is built, and both get the same profile
        // folder, so a second Open shows what the first game had saved.
        driver.emplace(options, Driver::Clock::Simulated, 1, OpenGallery);
        driver->Run(0.5);
    }

    void TapAndSettle(const std::string& name) {
        driver->Tap(name);
        driver->Run(0.5);
    }
};

TEST_F(GalleryTest, EveryKindOfPopUpCoversThePageAndHasAWayOut) {
    TapAndSettle("PopUps");
    for (int kind = 0; kind <= static_cast<int>(PopUpType::InfoPWS); ++kind) {
        TapAndSettle("Kind" + std::to_string(kind));
        Shoot("popup-" + std::to_string(kind));
        EXPECT_FALSE(driver->CanTap("Back")) << kind;
        TapAndSettle(driver->CanTap("Close") ? "Close" : "FirstChoice");
        // The pop-up must be gone here also because the next round taps a Kind button on the page
        // beneath.
        EXPECT_EQ(driver->See().popup, "") << kind;
    }
}

TEST_F(GalleryTest, PopUpsTakeTurnsAndAButtonNeverClosesTheNextOne) {
    PopUpManager& popUps = *PopUpManager::Instance();
    // The button's action itself releases the current pop-up, so a tap that released once more
    // afterwards would take the second pop-up along.
    const Callback<> release(&popUps, &PopUpManager::ReleaseCurrentPopUp);
    const auto first = std::make_shared<PopUpInformations>(
        PopUpInformations{PopUpType::DEFAULT, "First", "", {.SecondChoiceAction = release}});
    const auto mayGo = std::make_shared<bool>(false);
    popUps.PushNewPopUp(first);
    // The same object is pushed twice, yet a single tap must bring up the second pop-up, so the
    // repeat may not get a turn of its own.
    popUps.PushNewPopUp(first);
    popUps.PushNewPopUp({PopUpType::CONNECTION_ERROR, "Second", "", {.ExitCondition = [mayGo] { return *mayGo; }}});
    ExtSceneManager::Instance()->ManageLoadingCanvas(true);
    driver->Run(0.5);
    EXPECT_FALSE(driver->ShowsText("Second"));

    TapAndSettle("SecondChoice");
    driver->Run(3);
    EXPECT_TRUE(driver->ShowsText("Second"));
    *mayGo = true;
    driver->Run(1.1);
    EXPECT_EQ(driver->See().popup, "");
}

TEST_F(GalleryTest, ThePartnerPopUpNamesItsTeamAndRunsTheLatestAction) {
    PopUpManager& popUps = *PopUpManager::Instance();
    std::string ran;
    popUps.ShowTeamPopUP("Otters", {}, {&popUps, [&] { ran += "old"; }});
    popUps.ShowTeamPopUP("Otters", {}, {&popUps, [&] { ran += "new"; }});
    driver->Run(0.5);
    EXPECT_TRUE(driver->ShowsText("Join Otters"));
    TapAndSettle("FirstChoice");
    EXPECT_EQ(ran, "new");
    EXPECT_EQ(driver->See().popup, "");
}

TEST_F(GalleryTest, TheLoadingScreenBlocksTouchesAlsoWhenShownAgainAtOnce) {
    // No frame runs between the three calls, so the hide in the middle must not undo the show that
    // follows it.
    for (const bool shown : {true, false, true}) ExtSceneManager::Instance()->ManageLoadingCanvas(shown);
    driver->Run(1.2);
    Shoot("loading");
    EXPECT_FALSE(driver->CanTap("PopUps"));
    EXPECT_TRUE(driver->ShowsText("Loading."));
}

TEST_F(GalleryTest, ANewNoticeReplacesTheOldAndFadesAway) {
    GameEventsManager& bus = *GameEventsManager::Instance();
    bus.OnSendFriendRequestButtonTap("<b>Zoë");
    driver->Run(4);
    EXPECT_TRUE(driver->ShowsText("You invited <b>Zoë\n to be your friend"));
    bus.OnSoccerUpgradeButtonClick("Upgraded");
    driver->Run(3.5);
    EXPECT_FALSE(driver->ShowsText("You invited"));
    EXPECT_TRUE(driver->ShowsText("Upgraded"));
    // The second notice is gone 3.5 + 0.6 = 4.1 seconds after it came, while the first still stood
    // after 4.
    driver->Run(0.6);
    EXPECT_FALSE(driver->ShowsText("Upgraded"));
}

TEST_F(GalleryTest, AHintThatWaitsForItsTriggerKeepsOthersAway) {
    FTUEManager& hints = *FTUEManager::Instance();
    SceneObject& target = *FindByName("Hint");
    const FTUEEvent other{"other", "Second hint", RectOf(target), RectOf(target)};
    hints.ShowFTUE({"first", "First hint", RectOf(target), RectOf(target), true});
    hints.ShowFTUE(other);
    driver->Run(0.5);
    EXPECT_TRUE(driver->ShowsText("First hint"));

    hints.HideFTUE();
    hints.ShowFTUE(other);
    driver->Run(0.3);
    EXPECT_FALSE(driver->ShowsText("Second hint"));
    driver->Run(0.3);
    EXPECT_TRUE(driver->ShowsText("Second hint"));

    target.Destroy();
    driver->Run(0.1);
    EXPECT_FALSE(driver->ShowsText("Second hint"));
}

TEST_F(GalleryTest, AClickDelayLocksAButtonUntilItEndsOrTheButtonIsHidden) {
    ButtonExt& button = *FindByName("Gear")->Get<ButtonExt>();
    button.clickDelay = 1;
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });
    // Screen areas count y upward and taps count it downward: in a window 720 high, a centre at y
    // 100 is tapped at 620.
    const Vec2 point(button.GetRect().ScreenArea().Centre() * Vec2(1, -1) + Vec2(0, options.height));

    // The taps fall at about 0, 0.5 and 1.1 seconds. The second lies within the one-second lock of
    // the first and is lost, which leaves two clicks, and the button is hidden 0.1 seconds into
    // the third tap's lock.
    for (const double pause : {0.5, 0.6, 0.1}) {
        driver->Tap(point);
        driver->Run(pause);
    }
    EXPECT_EQ(clicks, 2);
    button.Object().SetActive(false);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(GalleryTest, TheSoundSwitchSilencesTheGameForGood) {
    const auto volume = [] { return Service<audio::Mixer>().Volume(Sounds::kMasterVolume); };
    TapAndSettle("Settings");
    Shoot("settings");
    EXPECT_EQ(volume(), 1);
    TapAndSettle("Sound");
    EXPECT_EQ(volume(), 0.0001f);
    Open();
    EXPECT_EQ(volume(), 0.0001f);
}

TEST_F(GalleryTest, MusicThatIsStillStartingIsStoppedByTheNextTrack) {
    SoundManager& sound = *SoundManager::Instance();
    sound.StartBgm(Sounds::kMatchMusic);
    // A copy of the handle, since the next StartBgm puts another instance into bgmEventInst.
    const audio::EventInstance starting = sound.bgmEventInst;
    sound.StartBgm(Sounds::kMenuMusic);
    driver->Run(5);
    EXPECT_FALSE(starting.IsValid());
    EXPECT_EQ(sound.bgmEventInst.State(), audio::PlaybackState::Playing);
}

TEST_F(GalleryTest, CommandsAnswerEachLineAndGoOnAfterAFailure) {
    std::istringstream commands("tap Name\ntype Zoë\ntap Nothing\nrun soon\nsee\nshot " + profile / "shot.png");
    std::ostringstream answers;
    EXPECT_FALSE(RunCommands(*driver, commands, answers));
    const std::string ok = R"({"ok":true})";
    // Six commands give six lines, and the newline after the last one makes Split yield a seventh,
    // empty part. The result is false because two commands failed, although the last one
    // succeeded.
    EXPECT_THAT(Split(answers.str(), '\n'),
                testing::ElementsAre(ok, ok, HasSubstr("no control named Nothing"), HasSubstr("expected a number"),
                                     HasSubstr(R"("Zoë")"), ok, ""));
}

}  // namespace
}  // namespace vandoria
