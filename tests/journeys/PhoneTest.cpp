
/*
 * Runs the game through what a phone provides: permission prompts, settings, contacts, camera,
 * gallery, sharing and opening links. The tests call the game's device and link services directly
 * or tap through its pages, then answer the sheets that appear by the names of their controls.
 * Callbacks append to one string, so a single comparison shows which of them ran, how often and in
 * what order. Camera and link options are set before the launch or log-in that uses them.
 */
#include "backend/session/PlayFabAuthManager.h"
#include "journeys/JourneyTest.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/device/phone/Phone.h"
#include "platform/render/Pictures.h"
#include "social/device/VoxelBustersManager.h"
#include "social/links/BranchManager.h"

namespace vandoria {
namespace {

using namespace device;

class PhoneTest : public JourneyTest, public Owner {
protected:
    void Choose(const std::string& control) {
        driver->WaitForControl(control);
        driver->Tap(control);
        driver->Run(0.2);
    }

    // The test owns the callback, which is why the class is also an Owner. The text is captured by
    // value, as the argument is usually a temporary.
    Callback<> Noting(const std::string& what) {
        return {this, [this, what] { heard += what; }};
    }

    // It is not cleared within a test, so a later expectation repeats what was heard before.
    std::string heard;
};

TEST_F(PhoneTest, ARefusalIsKeptUntilTheSettingsChangeIt) {
    const auto ask = [this] {
        VoxelBustersManager::Instance().GetAddressBook(
            {this, [this](const auto& book) { heard += book.at(0).firstName; }}, false, Noting("declined "));
    };
    // The callback in ask reads the first contact with at(0), which throws on an empty book, so
    // there has to be one.
    WriteFileAtomically(options.profile + "/contacts.vcf", "BEGIN:VCARD\nFN:Ada\nEND:VCARD\n");
    LaunchAsVeteran();
    ask();
    Choose("Allow");
    Shoot("phone-permission");
    Choose("Deny");

    // No control is chosen after this second request: the refusal is remembered across the log-in,
    // and is reported without a new prompt.
    LogIn();
    ask();
    driver->Run(1);
    EXPECT_EQ(heard, "declined declined ");

    Service<Phone>().OpenSettings();
    Choose("Contacts");
    Shoot("phone-settings");
    EXPECT_FALSE(Engine::Current().HasFocus());
    Choose("Done");
    EXPECT_TRUE(Engine::Current().HasFocus());
    ask();
    driver->Run(1);
    EXPECT_EQ(heard, "declined declined Ada");
}

TEST_F(PhoneTest, APhotoIsSavedToTheGalleryAndCanBePickedThere) {
    options.media.camera = options.profile + "/scene.png";
    // The scene is drawn at 200, so the width of 640 expected below shows that the picture came
    // through the viewfinder.
    render::WritePng(render::RasteriseSvg(*ReadFile(AssetPath("art/coach/happy.svg")), 200), options.media.camera);
    LaunchAsVeteran();
    VoxelBustersManager& services = VoxelBustersManager::Instance();
    const Callback<TexturePtr> note(this,
                                    [this](TexturePtr picture) { heard += std::to_string(picture->width) + " "; });

    services.CaptureImageFromCameraAndSave(note, Noting("refused "), true);
    driver->Run(0.2);
    Service<Phone>().SetAllowed(Permission::Camera, true);
    services.CaptureImageFromCameraAndSave(note, {}, true);
    driver->WaitForControl("Shutter");
    Shoot("phone-camera");
    Choose("Shutter");

    // A file that is no picture lies in the gallery beside the photo, and must not keep the picker
    // from opening or the photo from being picked.
    WriteFileAtomically(Service<Phone>().GalleryFolder() + "/broken.png", "not a picture");
    services.SelectImageFromGallery(note, Noting("cancelled "));
    Choose("Cancel");
    services.SelectImageFromGallery(note);
    Shoot("phone-gallery");
    Choose("Picture");
    // The camera's pictures have the size of the viewfinder's.
    EXPECT_EQ(heard, "refused 640 cancelled 640 ");
}

TEST_F(PhoneTest, APhotoTakenForTheProfileBecomesThePlayersPicture) {
    options.media.camera = options.profile + "/scene.png";
    render::WritePng(render::RasteriseSvg(*ReadFile(AssetPath("art/coach/happy.svg")), 200), options.media.camera);
    Launch();
    driver->WaitForPage("ProfileCreationPage");
    Choose("ChangePicture");
    Choose("Photo");
    Choose("Allow");
    Choose("Shutter");
    PlayFabAuthManager& session = *PlayFabAuthManager::Instance();
    driver->WaitUntil([&] { return session.Current && Contains(session.Current->avatarUrl, "/pictures/"); },
                      "the photo as the avatar");

    // What the other screens fetch is the photo, at the size of the viewfinder.
    std::optional<TexturePtr> shown;
    // The optional tells whether the answer has come, and the pointer in it whether there is a
    // picture. A failed download thus ends the wait and fails the assertion after it.
    session.RetriveContentOther(session.Current->avatarUrl,
                                {this, [&](bool, TexturePtr picture) { shown = std::move(picture); }});
    driver->WaitUntil([&] { return shown.has_value(); }, "the avatar's download");
    ASSERT_TRUE(*shown);
    EXPECT_EQ((*shown)->width, 640);
    Shoot("profile-photo");
}

TEST_F(PhoneTest, TheOpeningLinkDecidesWhetherATeamHasInvitedThePlayer) {
    const auto open = [this](const std::string& link) {
        options.link = link;
        LogIn();
        driver->WaitUntil([] { return !BranchManager::Instance()->IsReadingLink(); }, "the link");
        return BranchManager::Instance()->invitedbyteam;
    };
    // The number, the query and the fragment do not count: "tolvaring-9?from=mail#top" gives the
    // team tag "Tolvaring".
    EXPECT_TRUE(open("http://anywhere/l/tolvaring-9?from=mail#top"));
    EXPECT_EQ(BranchManager::Instance()->teamTag, "Tolvaring");
    EXPECT_FALSE(open("http://anywhere/l/unknown"));

    BranchManager::Instance()->CreateNewReferralLink();
    const std::string& own = PlayFabAuthManager::Instance()->UserData->ReferralInviteLink;
    driver->WaitUntil([&] { return !own.empty(); }, "the referral link");
    BranchManager::Instance()->ShareImmediate("Come and play!");
    driver->WaitForText("Come and play! http://");
    Shoot("phone-share");
    // Without a window there is no clipboard, and the sheet says so rather than nothing.
    driver->Tap("Copy");
    driver->WaitForText("The text could not be copied");
    // A player's own link is no team's invitation. It is passed as a copy because own refers into
    // the user data, which a log-in may replace.
    EXPECT_FALSE(open(std::string(own)));

    driver->OpenLink("vandoria://back?code=secret#token=secret");
    const std::string log = *ReadFile(options.profile + "/vandoria.log");
    // The line break straight after "back" shows that the query and the fragment were cut off
    // before the link was logged.
    EXPECT_NE(log.find("string deep: vandoria://back\n"), log.npos);
    EXPECT_EQ(log.find("secret"), log.npos);
}

}  // namespace
}  // namespace vandoria
