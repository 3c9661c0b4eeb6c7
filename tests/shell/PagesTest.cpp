/*
 * Runs the page managers against small scenes whose pages are named by single letters, so that
 * what is showing and what was announced can be compared as short strings. TwoScenes sets up the
 * loader, the event bus and the scenes; PagesTest then subscribes to page changes and loads
 * "Menu". The tests cover history, refusals, timed scene switches, the return from a match and the
 * logging of failed steps.
 */
#include <stdexcept>

#include "platform/base/Guard.h"
#include "shell/core/GameEventsManager.h"
#include "shell/loading/ExtSceneManager.h"
#include "shell/pages/PagesManager.h"
#include "shell/pages/TestPageManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace vandoria {
namespace {

struct StubbornPage : Page {
    bool CanBeHidden() override { return !holdsOn; }
    bool holdsOn = false;
};

/// The scene "Menu" has the pages A and B, "Other" has C and "Game" none; the first is shown at the start.
template <class PageType>
struct TwoScenes : EngineTest {
    TwoScenes() {
        CreateObject("loader").template Add<ExtSceneManager>();
        CreateObject("bus").template Add<GameEventsManager>();
        Register("Menu", "AB");
        Register("Other", "C");
        Register("Game", "");
    }

    static void Register(const std::string& name, const std::string& pages) {
        // The list of letters is captured by value because the builder runs later, on every load
        // of the scene.
        Service<Scenes>().Register(name, [pages](SceneObject& scene) {
            SceneObject& root = scene.AddChild("root");
            root.tag = kUIRootTag;
            SceneObject& container = root.AddChild("pages");
            // Each page asks to be shown on start, so it is up to the manager to leave only the
            // first one visible.
            for (const char page : pages) container.AddChild({page}).Add<PageType>().ShowOnStart = true;
        });
    }

    static std::string Shown() {
        std::string names;
        // Relies on the search passing over hidden pages: "AB" means that both are showing at
        // once.
        for (const auto& page : FindAllByType<PageType>()) names += page->Name();
        return names;
    }
};

struct PagesTest : TwoScenes<StubbornPage> {
    PagesTest() {
        // Subscribing before the load is what puts the opening "A" at the head of the announced
        // string.
        GameEventsManager::Instance()->OnScreenPageChanged.Add(&pages,
                                                               [this](Page& page) { announced += page.Name(); });
        Service<Scenes>().LoadNow("Menu");
    }

    PagesManager& pages = *PagesManager::Instance();
    std::string announced;
};

TEST_F(PagesTest, HistoryIsOneDeep) {
    // The start announces A, the first call B, and the repeat nothing. One step back announces A,
    // and the second finds no history, which gives "ABA".
    pages.ShowPagesWithName("B");
    pages.ShowPagesWithName("B");
    pages.ShowPreviousPage();
    pages.ShowPreviousPage();
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(announced, "ABA");
}

TEST_F(PagesTest, ARefusalOrAnUnknownNameChangesNothing) {
    const LogCapture log;
    pages.ShowPagesWithName("Nowhere");
    FindByType<StubbornPage>()->holdsOn = true;
    pages.ShowPagesWithName("B");
    EXPECT_EQ(Shown(), "A");
    EXPECT_TRUE(log.Has("can't show Nowhere"));
    EXPECT_TRUE(log.Has("CanBeHidden returned false"));

    FindByType<StubbornPage>()->holdsOn = false;
    pages.ShowPagesWithName("B");
    EXPECT_EQ(announced, "AB");
}

TEST_F(PagesTest, ASwitchWithASceneTakesThreeSecondsAndCanBeRetraced) {
    pages.ShowPagesWithName("B");
    pages.ShowPagesWithName("C", "Other");
    // Asked for while the switch to C is under way, so it must be ignored: B stays until three
    // seconds have passed, then C appears.
    pages.ShowPagesWithName("A");
    RunFor(2.9f);
    EXPECT_EQ(Shown(), "B");
    RunFor(0.2f);
    EXPECT_EQ(Shown(), "C");

    pages.ShowPreviousPage();
    RunFor(3.1f);
    EXPECT_EQ(Shown(), "B");
}

TEST_F(PagesTest, ThePageLeftForAMatchIsShownAgainAfterIt) {
    std::string stadiums;
    ExtSceneManager& loader = *ExtSceneManager::Instance();
    loader.onNewSceneIsStadium.Add(&pages, [&](bool stadium) { stadiums += stadium ? "yes " : "no "; });
    // The second "Game" does not change the answer, so the listener hears "yes " once and then "no
    // " for "Menu". The second A in "AA" comes from that return.
    for (const char* scene : {"Game", "Game", "Menu"}) {
        loader.LoadSceneAsync(scene, 0, LoadMode::Single, false);
        RunFrames(4);
    }
    EXPECT_EQ(stadiums, "yes no ");
    EXPECT_EQ(announced, "AA");
}

using TestPagesTest = TwoScenes<TestPage>;

TEST_F(TestPagesTest, GoesBackAcrossScenesAndStopsListeningWhenDestroyed) {
    const Ref<TestPageManager> manager = TestPageManager::Instance();
    Service<Scenes>().LoadNow("Menu");
    manager->ShowPageWithName("Nowhere");
    EXPECT_EQ(Shown(), "A");
    manager->ShowPageWithName("C", "Other");
    RunFrames(4);
    EXPECT_EQ(Shown(), "C");
    manager->ShowPreviousPage();
    RunFrames(4);
    EXPECT_EQ(Shown(), "A");

    manager->Object().Destroy();
    // Nobody hides the second page any more, so both stay visible after the load.
    Service<Scenes>().LoadNow("Menu");
    EXPECT_EQ(Shown(), "AB");
}

TEST_F(PagesTest, AFailedStepIsLoggedWithItsCauseAndTheNextStepRuns) {
    const LogCapture log;
    Page& page = *FindByName("A")->Get<StubbornPage>();
    const int before = ReportedExceptions();
    bool wentOn = false;
    page.GuardStep("Fill", [] {
        try {
            throw std::runtime_error("no such card");
        } catch (...) {
            // The log must carry the outer message first and the nested one as its cause. The pair
            // counts as one reported exception, so the two failing steps add 2 in total.
            std::throw_with_nested(std::logic_error("roster unreadable"));
        }
    });
    page.GuardStep("Plain", [] { throw std::runtime_error("bad level"); });
    page.GuardStep("Next", [&] { wentOn = true; });
    EXPECT_TRUE(log.Has("[A] error: roster unreadable inner:no such card stacktrace:A.Fill"));
    EXPECT_TRUE(log.Has("[A] error: bad level inner: stacktrace:A.Plain"));
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(ReportedExceptions(), before + 2);
}

}  // namespace
}  // namespace vandoria
