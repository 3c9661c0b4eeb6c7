/*
 * Checks the phone's services on a desktop: reading contact cards, handing links to a running
 * game, and asking for notifications. The phone tests put a scripted screen in place of real
 * dialogs and poll until the answer arrives. Links and permissions are bound to a profile folder,
 * so each test works in a temporary one.
 */
#include <gtest/gtest.h>

#include "platform/device/phone/Phone.h"
#include "platform/device/phone/PhoneScreen.h"
#include "platform/device/phone/VCards.h"
#include "platform/device/services/LinkInbox.h"
#include "support/TemporaryFolder.h"

namespace vandoria::device {
namespace {

using Texts = std::vector<std::string>;

TEST(VCards, ReadsBothVersionsAndPassesOverTheRest) {
    const auto entries = ReadVCards(
        "TEL:outside\r\n"
        "BEGIN:VCARD\r\nFN:Ada L\r\nN:Love\\;lace;Ada;;;\r\nitem1.tel;type=CELL:+1 555\r\nTEL;VALUE=uri:tel:+2\r\n"
        "EMAIL:ada@exam\r\n ple.org\r\nPHOTO;ENCODING=b:aG\r\n k=\r\nnonsense\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\nFN:Solo\nN:\nPHOTO:http://example.org/me.png\nEND:VCARD\n"
        "BEGIN:VCARD\nFN:Cut short\\");

    // The line before the first card and the card cut off without its end are dropped, which
    // leaves two.
    ASSERT_EQ(entries.size(), 2u);
    // N puts the last name first, and its escaped semicolon does not split the field. Solo's N is
    // empty, so there the name comes from FN.
    EXPECT_EQ(entries[0].firstName + "|" + entries[0].lastName, "Ada|Love;lace");
    EXPECT_EQ(entries[0].phoneNumbers, (Texts{"+1 555", "+2"}));
    // A line break followed by a space continues the line, and both vanish. The photo's data is
    // joined the same way before it is decoded.
    EXPECT_EQ(entries[0].emailAddresses, Texts{"ada@example.org"});
    EXPECT_EQ(entries[0].photo, "hi");
    EXPECT_EQ(entries[1].firstName, "Solo");
    // A photo given as an address yields no picture data.
    EXPECT_EQ(entries[1].photo, "");
}

TEST(LinkInbox, TakesLinksWholeWhileAGameIsRunning) {
    const TemporaryFolder profile;
    // Delivery depends on a living inbox: it is refused before one exists and again after it is
    // destroyed, so the sender knows that nobody took the link.
    EXPECT_FALSE(LinkInbox::HandOver(profile.Path(), "first"));
    {
        LinkInbox inbox(profile.Path());
        EXPECT_TRUE(LinkInbox::HandOver(profile.Path(), "vandoria://back#token=1"));
        EXPECT_TRUE(LinkInbox::HandOver(profile.Path(), "second"));
        EXPECT_EQ(inbox.Collect(), (Texts{"vandoria://back#token=1", "second"}));
        EXPECT_EQ(inbox.Collect(), Texts{});
    }
    EXPECT_FALSE(LinkInbox::HandOver(profile.Path(), "late"));
}

/// Answers every permission dialog as it is told, and remembers what the notifications' dialogs asked for.
class AnsweringScreen : public PhoneScreen {
public:
    // The answer comes before the call returns, so the phone must cope with a callback inside its
    // own request.
    void AskPermission(Permission, Callback<bool> allowed) override { allowed(allow); }
    void AskForNotifications(NotificationOptions options, Callback<bool> allowed) override {
        asked.push_back(options.bits);
        allowed(allow);
    }
    void ShowSettings(Callback<>) override {}
    void PickPicture(const std::vector<std::string>&, Callback<const ImageData&>) override {}
    void TakePhoto(Callback<const ImageData&>) override {}
    void ShowMessage(const std::vector<std::string>&, const std::string&, Callback<ComposerResult>) override {}
    void ShowNotification(const Notification&) override {}

    bool allow = true;
    std::vector<unsigned> asked;
};

NotificationStatus Request(Phone& phone, unsigned options) {
    std::optional<NotificationStatus> status;
    phone.RequestNotifications({options}, {Lifetime::Forever(), [&](const Outcome<NotificationStatus>& outcome) {
                                               EXPECT_FALSE(outcome.error);
                                               status = outcome.value;
                                           }});
    // Outcomes may need a poll to arrive. After three without one, value() throws and the test
    // fails instead of hanging.
    for (int frame = 0; frame < 3 && !status; ++frame) phone.Poll();
    return status.value();
}

TEST(Phone, AsksForTheNotificationsThatTheGameNamesAndGrantsQuietDeliveryWithoutAsking) {
    const TemporaryFolder profile;
    AnsweringScreen screen;
    constexpr unsigned kPlain = 7, kQuiet = 7 | NotificationOptions::Provisional;
    {
        Phone phone(profile.Path(), "token");
        phone.screen = &screen;
        // The screen would say yes, but the status is Provisional and no dialog was counted.
        EXPECT_EQ(Request(phone, kQuiet), NotificationStatus::Provisional);
        EXPECT_EQ(screen.asked, std::vector<unsigned>{});
        std::optional<std::string> token;
        phone.RegisterForPush({Lifetime::Forever(), [&](const Outcome<std::string>& given) { token = given.value; }});
        phone.Poll();
        EXPECT_EQ(token, "token");
        EXPECT_TRUE(phone.IsRegisteredForPush());
    }

    // A second phone on the same profile stands for the next start of the game and must find the
    // quiet grant there.
    Phone phone(profile.Path(), "token");
    phone.screen = &screen;
    EXPECT_EQ(phone.NotificationSettings(), NotificationStatus::Provisional);
    screen.allow = false;
    // A quiet grant is not yet a decision by the player, so this request does open the dialog,
    // with its option bits passed on unchanged.
    EXPECT_EQ(Request(phone, 39), NotificationStatus::Denied);
    EXPECT_EQ(screen.asked, std::vector<unsigned>{39});
    // Once he has decided, nobody asks him again, quietly or not.
    screen.allow = true;
    EXPECT_EQ(Request(phone, kQuiet), NotificationStatus::Denied);
    EXPECT_EQ(Request(phone, kPlain), NotificationStatus::Denied);
    EXPECT_EQ(screen.asked, std::vector<unsigned>{39});
    // The other phone is still alive, so the denial must already be in the profile and not wait
    // for its destructor.
    EXPECT_EQ(Phone(profile.Path(), "token").NotificationSettings(), NotificationStatus::Denied);
}

}  // namespace
}  // namespace vandoria::device
