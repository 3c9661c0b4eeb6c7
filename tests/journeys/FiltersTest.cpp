/*
 * Walks once through the filter page: in from the dashboard, past the camera permission, trying
 * on, buying and leaving, then in again and out into a friend match. The selected tile, the button
 * label and the material on the tracked face are compared after most taps, because the three have
 * to change together.
 */
#include "journeys/JourneyTest.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "media/camera/CameraPreviewManager.h"
#include "media/filters/ARFilterPage.h"
#include "media/filters/FaceSwapper.h"
#include "media/filters/FilterElement.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "support/RealTime.h"

namespace vandoria {
namespace {

struct FiltersTest : JourneyTest {
    // Looks the page up on each call, so the helpers below also work after the page has been left
    // and opened again.
    static ARFilterPage& Page() { return *FindByType<ARFilterPage>(); }
    static std::string ButtonLabel() { return Page().m_useBuyButtonText->GetText(); }
    static std::string Selected() { return Page().currentFilterElement()->filterInfo()->filterName; }

    void Choose(const std::string& control) {
        driver->Tap(control);
        driver->Run(0.3);
    }
};

TEST_F(FiltersTest, ThePageIsReachedFromTheDashboardTriedOnAndLeftForAMatch) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    driver->Run(1);
    driver->Tap("Filters");
    driver->WaitForPage("ARFilterPage");
    TapInTurn({"Allow"});
    const CameraPreviewManager& camera = *FindByType<CameraPreviewManager>();
    driver->WaitUntil([&] { return camera.isRunning(); }, "the camera");
    driver->Run(0.5);
    // The page shows the camera's own preview texture and not a copy of it.
    EXPECT_EQ(Page().m_cameraImage->texture, camera.preview->texture);
    EXPECT_EQ(Selected(), "Sunburst");
    EXPECT_EQ(ButtonLabel(), "USE");
    Shoot("filters");

    // The face tracker looks at the camera in real time.
    const ARFaceManager& faces = *FindByType<ARFaceManager>();
    // Each try runs a frame before looking for a face. This must succeed before going on, because
    // worn() takes the front of the trackables and needs at least one.
    ASSERT_TRUE(Eventually([&] {
        driver->RunFrame();
        return !faces.trackables().empty();
    }));
    // The face wears what is chosen; the wand takes it off and puts it on again.
    const auto worn = [&] {
        driver->RunFrame();
        // A face without a material yields the name of a default FaceMaterial, so the absence of
        // one does not crash the comparison.
        return faces.trackables().front()->meshRenderer()->material().value_or(FaceMaterial{}).name;
    };
    EXPECT_EQ(worn(), "Sunburst");
    Shoot("filters-flag");
    Choose("SwapFace");
    EXPECT_EQ(worn(), "None");
    Choose("SwapFace");
    EXPECT_EQ(worn(), "Sunburst");

    // Changing the category also selects and puts on a filter of that category without a tile
    // being tapped.
    Choose("CategoryContainerHats");
    EXPECT_EQ(Selected(), "Party Cone");
    EXPECT_EQ(worn(), "Party Cone");
    Shoot("filters-hat");
    Choose("FilterTile#3");
    EXPECT_EQ(Selected(), "Crown");
    // A locked filter can be tried on before it is bought: the face wears the Crown while the
    // button still shows its price of 80.
    EXPECT_EQ(worn(), "Crown");
    EXPECT_EQ(ButtonLabel(), "80");
    EXPECT_TRUE(driver->ShowsText("80"));
    Shoot("filters-locked");

    Choose("UseOrBuy");
    EXPECT_EQ(ButtonLabel(), "USE");
    EXPECT_TRUE(Page().currentFilterElement()->filterInfo()->isUnlocked);
    Choose("CategoryContainerGlasses");
    EXPECT_EQ(Selected(), "Round Specs");

    Choose("Back");
    driver->WaitForPage("DashboardPage");
    driver->Run(0.5);
    // The camera found on the first visit is checked after leaving, since it must stop once the
    // page is gone.
    EXPECT_FALSE(camera.isRunning());

    // In again, and out into a match.
    driver->Tap("Filters");
    driver->WaitForPage("ARFilterPage");
    driver->Run(0.5);
    driver->Tap("Play");
    driver->WaitForPage("WaitMatchPage");
    // The friend room's chat asks for the microphone, which nothing has opened before.
    TapInTurn({"Allow"});
    // The client pointer may still be empty while the match page is opening, so it is tested
    // before it is asked about the room.
    driver->WaitUntil([] { return PunManager::Instance()->Client && PunManager::Instance()->Client->InRoom(); },
                      "a room");
    EXPECT_FALSE(PunManager::Instance()->israndommatch);
    driver->WaitForControl("Back");
    driver->Tap("Back");
    driver->WaitForPage("DashboardPage");
}

}  // namespace
}  // namespace vandoria
