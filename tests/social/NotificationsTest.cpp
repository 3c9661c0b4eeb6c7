#include "platform/device/phone/Phone.h"
#include "platform/device/phone/PhoneScreen.h"
#include "social/device/VoxelBustersManager.h"
#include "social/notifications/PushNotificationHandler.h"
#include "support/SessionTest.h"
#include "support/TemporaryFolder.h"

namespace vandoria {
namespace {

/// Allows everything, and remembers what the notifications' dialogs asked for.
class AllowingScreen : public device::PhoneScreen {
public:
    void AskPermission(device::Permission, Callback<bool> allowed) override { allowed(true); }
    void AskForNotifications(device::NotificationOptions options, Callback<bool> allowed) override {
        asked.push_back(options.bits);
        allowed(true);
    }
    void ShowSettings(Callback<>) override {}
    void PickPicture(const std::vector<std::string>&, Callback<const device::ImageData&>) override {}
    void TakePhoto(Callback<const device::ImageData&>) override {}
    void ShowMessage(const std::vector<std::string>&, const std::string&, Callback<device::ComposerResult>) override {}
    void ShowNotification(const device::Notification&) override {}

    std::vector<unsigned> asked;
};

/// Two phones, of which the second has not been asked anything yet. They outlive the engine, as in the game.
struct TwoPhones {
    AllowingScreen screen;
    TemporaryFolder first;
    TemporaryFolder second;
    device::Phone phone{first.Path(), "push token"};
    device::Phone other{second.Path(), "push token"};
};

struct NotificationsTest : TwoPhones, SessionTest {
    NotificationsTest() {
        phone.screen = &screen;
        engine.Provide<device::Phone>(phone);
        engine.onFrameStart.Add(&listener, [this] { phone.Poll(); });
    }
};

TEST_F(NotificationsTest, ThePushManagerAndTheDeviceWrapperAskForTheirOwnOptions) {
    int granted = 0;
    VoxelBustersManager::Instance().RequestNotificationServices(Count(granted), {});
    EXPECT_TRUE(RunUntil([&] { return granted == 1; }));
    // badge, sound and alert
    EXPECT_EQ(screen.asked, std::vector<unsigned>{7});

    std::optional<device::NotificationStatus> status;
    // A phone that has not been asked yet.
    other.screen = &screen;
    engine.Provide<device::Phone>(other);
    engine.onFrameStart.Add(&listener, [this] { other.Poll(); });
    PushNotificationHandler::Instance()->onNotificationStatusChanged.Add(
        &listener, [&](device::NotificationStatus answer) { status = answer; });
    PushNotificationHandler::Instance()->RequestPermission();
    EXPECT_TRUE(RunUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, device::NotificationStatus::Authorized);
    // and the app's own notification settings
    EXPECT_EQ(screen.asked, (std::vector<unsigned>{7, 39}));
}

}  // namespace
}  // namespace vandoria
