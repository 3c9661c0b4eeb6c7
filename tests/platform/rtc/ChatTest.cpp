/*
 * Lets three players join a chat channel on locally started services and checks who sees, hears
 * and reads whom, who is turned away and what remains after leaving. Ann and Ben share a room on
 * the relay, while Eve starts outside it, and admission depends on the room, the ticket and the
 * key together. Each player has a shirt colour and Ann and Ben a tone of their own, so a picture
 * or sound can be traced to its sender. Progress happens only while the players are updated, so
 * nearly every expectation is wrapped in a polling loop.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/Strings.h"
#include "platform/rtc/Caller.h"
#include "platform/rtc/link/PeerLink.h"
#include "support/LogCapture.h"
#include "support/RealTime.h"
#include "support/TestServices.h"

namespace vandoria::rtc {
namespace {

using enum ConnectionState;
using testing::ElementsAre;

constexpr char kKey[] = R"({"signaling_key":"sesame"})";

// Under /proc/self, "task" has one entry for each thread and "fd" one for each open descriptor.
// The descriptor opened for the listing is itself counted, but equally in each count.
ptrdiff_t Count(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

struct GuardedServices : TestServices {
    GuardedServices() {
        // Set before Start, so that the services come up already asking for the key.
        options.signallingKey = "sesame";
        Start();
    }
};

class Chat : public testing::Test {
protected:
    Chat() {
        ann.relay.CreateRoom({.name = "derby"});
        ann.relay.Settle();
        Enter(ben);
        for (Caller* caller : {&ann, &ben, &eve}) caller->options.metadata = kKey;
    }

    void Enter(Caller& caller) {
        caller.relay.JoinRoom("derby");
        caller.relay.Settle();
    }

    bool Until(const std::function<bool()>& condition) {
        return Eventually([&] {
            // All three are served on each pass, because one player's progress may depend on
            // another's events being delivered.
            for (Caller* caller : {&ann, &ben, &eve}) caller->Update();
            return condition();
        });
    }

    bool BothJoin() {
        // Track 0 is the player's own picture and track 1 the other's, so Ann waits for Ben's
        // green and Ben for Ann's red.
        return ann.Connect() && ben.Connect() && Until([&] { return ann.Sees(1, kGreen) && ben.Sees(1, kRed); });
    }

    bool IsRefused(Caller& caller) {
        // Connect itself succeeds here, and the refusal arrives later as a change of state from
        // Connecting to Failed.
        return caller.Connect() && Until([&] { return !caller.Is(Connecting); }) && caller.Is(Failed) &&
               caller.tracks.empty();
    }

    LogCapture log;
    // Declared before the players, who need its origin, and therefore stopped only after they are
    // gone.
    GuardedServices services;
    Caller ann{services->Origin(), "ann", {"portrait:D02020", "tone:440"}};
    Caller ben{services->Origin(), "ben", {"portrait:20C020", "tone:1000"}};
    Caller eve{services->Origin(), "eve", {"portrait:2020D0", "silence"}};
};

TEST_F(Chat, TwoPlayersSeeHearAndWriteToEachOther) {
    ben.options.codec = VideoCodec::Vp8;
    ASSERT_TRUE(BothJoin()) << log.Text();
    EXPECT_TRUE(Until([&] { return ann.Sees(0, kRed) && ben.Sees(0, kGreen); }));
    EXPECT_TRUE(Until([&] { return ann.ear.Hears(1000) && !ann.ear.Hears(440) && ben.ear.Hears(440); }));

    ann.system.SetMicrophoneMuted(true);
    EXPECT_TRUE(Until([&] { return ben.ear.HearsSilence() && ann.ear.Hears(1000); }));
    ann.system.SetMicrophoneMuted(false);
    EXPECT_TRUE(Until([&] { return ben.ear.Hears(440); }));

    // This is the text of a control message. Sent by a player, it must reach Ben as plain text and
    // not dismiss him.
    const std::string forged = ToJson(LinkMessage{LinkMessage::Kind::Dismissed});
    ann.connection->SendText("A1,Android");
    ann.connection->SendText(forged);
    ben.connection->SendText("¡olé!");
    EXPECT_TRUE(Until([&] { return ben.texts.size() == 2 && !ann.texts.empty(); }));
    EXPECT_THAT(ben.texts, ElementsAre("A1,Android", forged));
    EXPECT_THAT(ann.texts, ElementsAre("¡olé!"));
}

TEST_F(Chat, AdmitsOnlyThePlayersOfTheRoomWhoShowTheKey) {
    // Each player fails on one point: Eve has the key but is not in the room, Ben has the wrong
    // key and Ann a forged ticket.
    EXPECT_TRUE(IsRefused(eve));
    ben.options.metadata = R"({"signaling_key":"barley"})";
    EXPECT_TRUE(IsRefused(ben));
    ann.options.ticket = "forged";
    EXPECT_TRUE(IsRefused(ann));
    EXPECT_FALSE(log.Has("sesame"));
}

TEST_F(Chat, APlayerWhoLeftTheRoomMakesWayForTheNext) {
    ASSERT_TRUE(BothJoin()) << log.Text();
    ben.relay.Disconnect();
    // Ben leaves the relay room but keeps his chat connection. Ann must see him gone before Eve
    // enters, and Eve's arrival then has to end Ben's connection.
    ASSERT_TRUE(Until([&] { return !ann.relay.OtherPlayer(); }));
    Enter(eve);
    eve.Connect();
    EXPECT_TRUE(Until([&] { return ann.Sees(1, kBlue) && eve.Sees(1, kRed) && ben.Is(Failed); }));
    EXPECT_TRUE(ben.tracks.empty());
}

TEST_F(Chat, LeavingAndRejoiningLeaksNoThreadAndNoDescriptor) {
    const auto visit = [&] {
        ASSERT_TRUE(BothJoin()) << log.Text();
        ben.connection.reset();
        ASSERT_TRUE(Until([&] { return ann.tracks.size() == 1; }));
        ben.Connect();
        ASSERT_TRUE(Until([&] { return ann.Sees(1, kGreen) && ann.ear.Hears(1000); }));
        // Connects again over a live connection, so the replaced link has to be cleaned up as well
        // as one that was reset.
        ben.Connect();
        ann.connection.reset();
        ben.connection.reset();
    };
    // The libraries keep a few of each for good, which is less than a single leaked link would.
    const ptrdiff_t threads = Count("/proc/self/task") + 6;
    const ptrdiff_t descriptors = Count("/proc/self/fd") + 6;
    // A fatal assertion inside the lambda leaves only the lambda, so the wrapper is needed to end
    // the test. Three rounds let a small leak add up beyond the allowance of 6.
    for (int round = 0; round < 3; ++round) ASSERT_NO_FATAL_FAILURE(visit());
    // Polled, since threads and descriptors may take a moment to go after the connections are
    // reset.
    EXPECT_TRUE(Until([&] { return Count("/proc/self/task") <= threads && Count("/proc/self/fd") <= descriptors; }))
        << Count("/proc/self/task") - threads << " threads, " << Count("/proc/self/fd") - descriptors << " descriptors";
}

TEST_F(Chat, FailsCleanlyWhenTheUnitGoesDownOrIsDown) {
    ASSERT_TRUE(BothJoin()) << log.Text();
    services.Stop();
    EXPECT_TRUE(Until([&] { return ann.Is(Failed) && ann.tracks.empty(); }));
    EXPECT_TRUE(IsRefused(ben));

    eve.options.signallingUrl = "file:///etc/passwd";
    // An address that is not a web address is refused by Connect at once, without a later change
    // of state.
    EXPECT_FALSE(eve.Connect());
}

TEST_F(Chat, TheUnitSurvivesHostileOffers) {
    // The link is dropped at the end of this statement, as just its genuine offer is wanted, to be
    // spoilt below in one way at a time.
    const std::string offer = PeerLink("127.0.0.1", [](Lane, Bytes) {}).Offer();
    const auto join = [&](const std::string& text, Lane video = Lane::Vp9) {
        const JoinRequest request{"derby", kKey, video, true, text};
        const std::string url = ann.options.signallingUrl + kJoinPath;
        return ann.relay.account.Fetch({"POST", url, ann.options.ticket, {}, "application/json", ToJson(request)})
            .status;
    };
    for (const std::string& hostile :
         {std::string(), offer.substr(0, offer.size() / 2), offer + "m=video 9 RTP/AVP 0\r\n",
          ReplaceAll(offer, "a=ice-pwd:", "a=ice-pwd:\t"), ReplaceAll(offer, "a=mid:", "a=mid:same "),
          ReplaceAll(offer, "a=ssrc:", "a=ssrc:99999999"), ReplaceAll(offer, "a=fingerprint", "a=none")}) {
        EXPECT_EQ(join(hostile), 400) << hostile;
    }
    EXPECT_EQ(join(offer, static_cast<Lane>(77)), 400);
    EXPECT_EQ(join(ReplaceAll(offer, "a=rtpmap:", "a=rtpmap:?")), 200);
    // The offer accepted just before has no live link behind it, so this shows that Ann can still
    // join properly and that the unit still serves both.
    EXPECT_TRUE(BothJoin()) << log.Text();
}

}  // namespace
}  // namespace vandoria::rtc
