#include <gtest/gtest.h>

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

    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].firstName + "|" + entries[0].lastName, "Ada|Love;lace");
    EXPECT_EQ(entries[0].phoneNumbers, (Texts{"+1 555", "+2"}));
    EXPECT_EQ(entries[0].emailAddresses, Texts{"ada@example.org"});
    EXPECT_EQ(entries[0].photo, "hi");
    EXPECT_EQ(entries[1].firstName, "Solo");
    EXPECT_EQ(entries[1].photo, "");
}

TEST(LinkInbox, TakesLinksWholeWhileAGameIsRunning) {
    const TemporaryFolder profile;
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

}  // namespace
}  // namespace vandoria::device
