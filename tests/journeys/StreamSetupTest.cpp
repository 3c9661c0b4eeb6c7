/*
 * Two journeys through streaming, driven by taps and waits on pages, texts and controls. The first
 * walks the setup from platform to title to sharing link and back to the dashboard, and checks
 * that a step stays closed until its condition holds. The second starts a stream from the
 * dashboard and ends it from the stream's own layer, reading the state from SoraManagerV2 and
 * SoraStream.
 */
#include "journeys/JourneyTest.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/setup/SocialNetworksPage.h"
#include "media/stream/SoraStream.h"
#include "media/streaming/StreamCallable.h"
#include "media/streaming/StreamServiceManager.h"
#include "platform/ui/controls/Selectable.h"

namespace vandoria {
namespace {

class StreamSetupTest : public JourneyTest {
protected:
    static SocialNetworksPage& Page() { return *FindByType<SocialNetworksPage>(); }
};

TEST_F(StreamSetupTest, ThePageAsksForAPlatformAndATitleBeforeItGoesOn) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    TapInTurn({"Stream"});
    driver->WaitForPage("SocialNetworksPage");
    EXPECT_TRUE(driver->ShowsText("Not set up on this device"));
    Shoot("stream-setup");

    // Neither platform has settings here: nothing can be connected, and nothing leads on before it is.
    for (const Ref<StreamCallable>& connector : Page().Callables)
        EXPECT_FALSE(connector->Object().Get<Selectable>()->IsInteractable());
    EXPECT_FALSE(Page().continueToTitle->IsInteractable());
    for (const char* control : {"ConnectTwitch", "ConnectYoutube", "ContinueToTitle"})
        EXPECT_FALSE(driver->CanTap(control)) << control;

    // As if a platform had been linked.
    Page().Callables.front()->isTokenRetrieved = true;
    // The flag was set from outside, so the page needs some running time to notice it and open the
    // way on.
    driver->Run(0.1);
    EXPECT_TRUE(Page().continueToTitle->IsInteractable());
    // The second tap comes with the title still empty, so it brings up the request for a title
    // instead of the sharing step.
    TapInTurn({"ContinueToTitle", "ContinueToShare"});
    driver->WaitForText("You have to insert a description title for your streaming session!");
    Fill("StreamTitle", "Derby night");
    Shoot("stream-title");
    // The title is already in the shared manager before ContinueToShare is tapped again.
    EXPECT_EQ(StreamServiceManager::Instance()->description, "Derby night");
    TapInTurn({"ContinueToShare"});
    driver->WaitForControl("CopyLink");
    Shoot("stream-share");
    TapInTurn({"CopyLink"});
    driver->WaitForText("Link copied to clipboard!");
    TapInTurn({"SkipStream"});
    driver->WaitForPage("DashboardPage");
}

TEST_F(StreamSetupTest, AStreamOfTheirOwnShowsItsLayerUntilItsButtonEndsIt) {
    LaunchAsVeteran();
    AllowCameraAndMicrophone();
    driver->WaitForPage("DashboardPage");
    driver->UseRealClock();
    TapInTurn({"StreamVip"});
    // The stream does not start within the tap, so the layer and its button are looked at only
    // after this flag is up.
    driver->WaitUntil([] { return SoraManagerV2::Instance()->isStreaming; }, "the stream");
    driver->WaitForControl("StreamButton");
    EXPECT_TRUE(SoraManagerV2::Instance()->canvasStreaming->IsActive());
    Shoot("stream-layer");
    TapInTurn({"StreamButton"});
    driver->WaitUntil([] { return !SoraManagerV2::Instance()->isStreaming; }, "the stream's end");
    EXPECT_FALSE(SoraStream::Instance()->IsPublishing());
}

}  // namespace
}  // namespace vandoria
