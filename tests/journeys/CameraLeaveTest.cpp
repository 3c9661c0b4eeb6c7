#include "journeys/JourneyTest.h"
#include "media/camera/CameraPreviewManager.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/filters/ARFaceManager.h"
#include "platform/device/phone/Phone.h"
#include "platform/engine/Engine.h"
#include "platform/rtc/capture/MediaSystem.h"
#include "support/RealTime.h"

namespace vandoria {
namespace {

using device::AccessStatus;
using device::Permission;

constexpr char kCameraQuestion[] = "Allow Vandoria to take pictures and record video?";
constexpr char kMicrophoneQuestion[] = "Allow Vandoria to record audio?";

/// A player who has never been asked for anything: the first page that opens the camera or the microphone asks him.
struct CameraLeaveTest : JourneyTest {
    static bool InUse(rtc::Medium medium) { return Service<rtc::MediaSystem>().InUse(medium); }
    static const CameraPreviewManager& Preview() { return *FindByType<CameraPreviewManager>(); }
    static AccessStatus Status(Permission permission) { return Service<device::Phone>().Status(permission); }

    /// Waits for the phone's question, which must come before the device opens, and answers it.
    void Answer(const char* question, rtc::Medium medium, const char* choice) {
        driver->WaitForText(question);
        driver->Run(1);
        EXPECT_FALSE(InUse(medium)) << question;
        TapInTurn({choice});
    }
};

TEST_F(CameraLeaveTest, TheStreamButtonAsksAndARefusalOpensNeitherDeviceHereNorOnTheFilters) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    TapInTurn({"StreamVip"});
    Shoot("stream-camera-question");
    Answer(kCameraQuestion, rtc::Medium::Camera, "Deny");
    Answer(kMicrophoneQuestion, rtc::Medium::Microphone, "Deny");
    driver->Run(2);
    EXPECT_EQ(Status(Permission::Camera), AccessStatus::Denied);
    EXPECT_EQ(Status(Permission::Microphone), AccessStatus::Denied);
    EXPECT_FALSE(InUse(rtc::Medium::Camera));
    EXPECT_FALSE(InUse(rtc::Medium::Microphone));
    EXPECT_FALSE(Preview().isRunning());
    EXPECT_TRUE(driver->ShowsText("The camera is off. Tap to allow it."));
    EXPECT_TRUE(driver->ShowsText("Your microphone is off: the stream carries the game's sound."));
    Shoot("stream-refused");

    // The stream, with the game alone, still ends where it always did.
    ASSERT_TRUE(SoraManagerV2::Instance()->isStreaming);
    TapInTurn({"StreamButton"});
    EXPECT_FALSE(SoraManagerV2::Instance()->isStreaming);

    // Answered once, the question is not put again, and the filters say why they show no camera.
    TapInTurn({"Filters"});
    driver->WaitForPage("ARFilterPage");
    driver->Run(2);
    EXPECT_FALSE(driver->ShowsText(kCameraQuestion));
    EXPECT_FALSE(InUse(rtc::Medium::Camera));
    EXPECT_TRUE(driver->ShowsText("The camera is off"));
}

TEST_F(CameraLeaveTest, TheFiltersAskAndOpenTheCameraOnlyOnceItIsAllowed) {
    LaunchAsVeteran();
    driver->WaitForPage("DashboardPage");
    TapInTurn({"Filters"});
    driver->WaitForPage("ARFilterPage");
    Shoot("filters-camera-question");
    Answer(kCameraQuestion, rtc::Medium::Camera, "Deny");
    driver->Run(2);
    EXPECT_FALSE(InUse(rtc::Medium::Camera));
    EXPECT_FALSE(Preview().isRunning());
    EXPECT_TRUE(FindByType<ARFaceManager>()->trackables().empty());
    EXPECT_TRUE(driver->ShowsText("The camera is off"));
    Shoot("filters-refused");

    // The way out of a refusal: the settings, where the camera is allowed, and the page then shows it.
    TapInTurn({"CameraSettings"});
    Shoot("filters-settings");
    TapInTurn({"Camera", "Done"});
    driver->WaitUntil([] { return Preview().isRunning(); }, "the camera");
    EXPECT_TRUE(InUse(rtc::Medium::Camera));
    EXPECT_FALSE(driver->ShowsText("The camera is off"));
    Shoot("filters-allowed");
    TapInTurn({"Back"});
    driver->WaitForPage("DashboardPage");
    // The face tracker lets go of the camera on its own thread.
    EXPECT_TRUE(Eventually([] { return !InUse(rtc::Medium::Camera); }));
}

}  // namespace
}  // namespace vandoria
