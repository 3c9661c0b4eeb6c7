/*
 * Runs the stream manager and its Twitch and YouTube services against the local platforms, from
 * login to going live. A login is played in two halves: the service opens an address, the test
 * reads the state out of it where there is one, and then sends the browser's return as a deep
 * link. Replies need several frames, so the tests call Idle or RunUntil before they look. Stream
 * sources are created on the session's own server instead, whose failures are planned through
 * Outages. Results collect in the fields answer and failures.
 */
#include "media/streaming/PlatformStandIn.h"
#include "media/streaming/StreamServiceManager.h"
#include "media/streaming/TwitchStreamService.h"
#include "media/streaming/YoutubeStreamService.h"
#include "platform/base/Strings.h"
#include "platform/device/services/DeepLinks.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

/// What the engine is given, so that it outlives the engine.
struct StreamingDevice {
    // Must stay the first member, as the settings below are made from its port.
    PlatformStandIn platforms;
    StreamingPlatforms settings = platforms.Settings();
    device::DeepLinks links;
};

/// The manager with both providers on its object, as the scenes make it, pointed at the stand-in.
class StreamingTest : protected StreamingDevice, public SessionTest {
protected:
    StreamingTest() {
        // StreamingDevice is the first base class, so these objects exist before the engine's
        // fixture and are destroyed after it. They are provided before the services are added, so
        // that the services can find them from their first frame.
        engine.Provide<device::DeepLinks>(links);
        engine.Provide<StreamingPlatforms>(settings);
        SceneObject& root = CreateObject("StreamServiceManager");
        twitch = root.Add<TwitchStreamService>();
        youtube = root.Add<YoutubeStreamService>();
        manager = root.Add<StreamServiceManager>();
        RunFrames(1);
    }

    std::string OpenedState() const {
        // Takes everything after the marker, which is seven characters long, so the state has to
        // be the last parameter. A page must have been opened before.
        const std::string& page = addressOpener.opened.back();
        return page.substr(page.find("&state=") + 7);
    }

    /// Runs until the stand-in is idle.
    void Link(const std::string& url) {
        // Delivers the address as the device does when a browser returns to the game.
        links.onActivated(url);
        Idle();
    }

    /// Requests to the platforms wait a frame before they go, so one settled moment is not enough.
    void Idle() {
        // Each round carries a chain of requests further. A Twitch login alone makes three in a
        // row, for the token, the user and the key.
        for (int round = 0; round < 8; ++round) {
            RunFrames(2);
            Settle();
        }
    }

    Ref<StreamServiceManager> manager;
    Ref<TwitchStreamService> twitch;
    Ref<YoutubeStreamService> youtube;
    // Stays empty until a success callback is called, which sets "no answer" apart from an empty
    // one.
    std::optional<std::string> answer;
    int failures = 0;
};

TEST_F(StreamingTest, OneSourceIsMadeForTwoRequestsUnderTheGameNameAndAStopDeletesIt) {
    manager->gameName = "Five a side";
    manager->CreateStreamSource(SoraStreamType::liveApp);
    // Comes while the first request is still under way and must not start a second one.
    manager->CreateStreamSource(SoraStreamType::liveApp);
    ASSERT_TRUE(RunUntil([&] { return manager->activeStreams.contains(SoraStreamType::liveApp); }));
    EXPECT_EQ(Outages().Arrivals("/stream/create"), 1);
    EXPECT_EQ(manager->activeStreams.at(SoraStreamType::liveApp).category, "Five a side");
    // The source exists by now, so this request must not reach the server either.
    manager->CreateStreamSource(SoraStreamType::liveApp);
    Idle();
    EXPECT_EQ(Outages().Arrivals("/stream/create"), 1);

    manager->StopStream(SoraStreamType::liveApp);
    EXPECT_TRUE(RunUntil([&] { return manager->activeStreams.empty(); }));
}

TEST_F(StreamingTest, AFailedCreationOrStopLeavesNothingHalfDone) {
    // Refuses a single creation, so the same call can succeed further down.
    Outages().Plan("/stream/create", server::Outage::Refusal, 1);
    manager->CreateStreamSource(SoraStreamType::liveApp);
    Idle();
    EXPECT_TRUE(manager->activeStreams.empty());
    // The flag holds off further requests while one is running. Left set after a failure, it would
    // block the creation that follows.
    EXPECT_FALSE(manager->isCreatingStreamSource);
    EXPECT_TRUE(log.Has("Failed to create stream"));

    manager->CreateStreamSource(SoraStreamType::liveApp);
    ASSERT_TRUE(RunUntil([&] { return !manager->activeStreams.empty(); }));
    Outages().Plan("/stream/stop", server::Outage::Refusal, 1);
    manager->StopStream(SoraStreamType::liveApp);
    Idle();
    // The server did not stop the source, so it stays listed and can be stopped again.
    EXPECT_EQ(manager->activeStreams.size(), 1u);
    EXPECT_TRUE(log.Has("Failed to stop streaming session"));
}

TEST_F(StreamingTest, OnlyTwitchAndYoutubeAnswer) {
    manager->GetStreamingToken(StreamServices::FACEBOOK, Keep(answer), Count(failures));
    manager->UpdateStreamData(StreamServices::NONE);
    Idle();
    // For the other services neither callback is called, so a caller must not wait for one.
    EXPECT_FALSE(answer);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(addressOpener.opened.empty());
}

TEST_F(StreamingTest, TwitchLinksOnlyTheAnswerToItsOwnLogin) {
    Link(std::string("vandoria://twitch/return?code=") + PlatformStandIn::kCode + "&state=");  // No login yet.
    manager->GetStreamingToken(StreamServices::TWITCH, Keep(answer), Count(failures));
    const std::string first = OpenedState();
    // A second login makes a new state, which replaces the first.
    manager->GetStreamingToken(StreamServices::TWITCH, Keep(answer), Count(failures));
    const std::string state = OpenedState();
    EXPECT_NE(first, state);
    EXPECT_TRUE(Contains(addressOpener.opened.back(), "redirect_uri=vandoria%3A%2F%2Ftwitch%2Freturn"));

    const std::string code = std::string("code=") + PlatformStandIn::kCode;
    Link("vandoria://twitch/return?" + code + "&scope=a&state=" + first);  // The first login's, forged or stale.
    // The state is right here but the address is not Twitch's return address.
    Link("vandoria://elsewhere/return?" + code + "&scope=a&state=" + state);
    EXPECT_EQ(platforms.Arrivals("/oauth2/token"), 0);

    Link("vandoria://twitch/return?" + code + "&scope=a&state=" + state);
    ASSERT_EQ(answer, PlatformStandIn::kStreamKey);
    EXPECT_EQ(platforms.Last("/oauth2/token code"), PlatformStandIn::kCode);
    // The id arrives whole, with its space and ampersand, after being escaped for the address.
    EXPECT_EQ(platforms.Last("/helix/streams/key broadcaster_id"), PlatformStandIn::kUserId);

    Link("vandoria://twitch/return?" + code + "&scope=a&state=" + state);  // Its state is spent.
    EXPECT_EQ(platforms.Arrivals("/oauth2/token"), 1);
    // The key and the code are secrets of the player, so a successful login must leave neither in
    // the log.
    EXPECT_FALSE(log.Has(PlatformStandIn::kStreamKey));
    EXPECT_FALSE(log.Has(PlatformStandIn::kCode));
}

TEST_F(StreamingTest, ARefusedTwitchTokenLeavesItUnlinked) {
    twitch->GetStreamToken(Keep(answer), Count(failures));
    Link("vandoria://twitch/return?code=wrong&state=" + OpenedState());
    EXPECT_FALSE(answer);
    EXPECT_FALSE(twitch->_authToken);
    // No token was kept, so asking again has to open the login page a second time.
    twitch->GetStreamToken(Keep(answer), Count(failures));
    EXPECT_EQ(addressOpener.opened.size(), 2u);
}

TEST_F(StreamingTest, AFailedUserRequestIsRepeatedBeforeTheKey) {
    // The one after the token, and its repetition before the key.
    platforms.Fail("/helix/users", 2);
    twitch->GetStreamToken(Keep(answer), Count(failures));
    Link(std::string("vandoria://twitch/return?code=") + PlatformStandIn::kCode + "&state=" + OpenedState());
    EXPECT_FALSE(answer);
    EXPECT_EQ(failures, 0);  // The key request after the token has no failure callback.

    // The token from the login is still held, so this call needs no new login: it asks for the
    // user once more and then for the key.
    twitch->GetStreamToken(Keep(answer), Count(failures));
    Idle();
    EXPECT_EQ(answer, PlatformStandIn::kStreamKey);
    // One request after the token, one before the key and one on the second try; the first two
    // failed.
    EXPECT_EQ(platforms.Arrivals("/helix/users"), 3);
}

TEST_F(StreamingTest, TwitchGivesAnAddressOnlyWithAKey) {
    twitch->GetRtmpUrl(Keep(answer), Count(failures));
    // There is no key to put into the address, so the failure comes at once, with no request made
    // and no frame run.
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(twitch->rtmpUrl.empty());
    EXPECT_EQ(platforms.Arrivals("/ingests"), 0);

    twitch->stream_key = PlatformStandIn::kStreamKey;
    twitch->GetRtmpUrl(Keep(answer), Count(failures));
    Idle();
    // The first server of the list, whatever its priority.
    EXPECT_EQ(answer, std::string("rtmp://127.0.0.1:1935/app/") + PlatformStandIn::kStreamKey);
    twitch->GetRtmpUrl(Keep(answer), Count(failures));
    EXPECT_EQ(platforms.Arrivals("/ingests"), 1);
    EXPECT_FALSE(log.Has("rtmp://127.0.0.1:1935"));
}

TEST_F(StreamingTest, TwitchChannelGetsTheTitleAndGame) {
    // The user and the token are set directly, which stands for a finished login and leaves only
    // the channel request to be seen.
    twitch->currentUser = TwitchUser{.id = PlatformStandIn::kUserId};
    twitch->token = PlatformStandIn::kTwitchToken;
    manager->UpdateStreamData(StreamServices::TWITCH);
    Idle();
    EXPECT_EQ(platforms.Last("/helix/channels body"),
              R"({"gameId":"Vandoria! Football","broadcaster_language":"","title":"Let's play Vandoria together!"})");
    EXPECT_TRUE(log.Has("Channel information updated"));
}

TEST_F(StreamingTest, WithoutItsSettingsAPlatformSaysItIsNotSetUp) {
    twitch->clientID.clear();
    youtube->clientID.clear();
    manager->GetStreamingToken(StreamServices::TWITCH, Keep(answer), Count(failures));
    manager->GetStreamingToken(StreamServices::YOUTUBE, Keep(answer), Count(failures));
    // One failure from each service, given straight away and without opening a page.
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(addressOpener.opened.empty());
    EXPECT_TRUE(log.Has("Twitch is not set up"));
    EXPECT_TRUE(log.Has("YouTube is not set up"));
}

TEST_F(StreamingTest, YoutubeKeepsOnlyATokenIssuedToTheGame) {
    const std::string good = PlatformStandIn::kGoogleToken;
    manager->GetStreamingToken(StreamServices::YOUTUBE, Keep(answer), Count(failures));
    EXPECT_TRUE(Contains(addressOpener.opened.back(), "/o/oauth2/auth?client_id=game-client"));
    // The token comes back behind a "#", in the fragment of the address, and not as a query
    // parameter.
    Link("vandoria://youtube/return#access_token=" + good + "&token_type=Bearer");
    EXPECT_EQ(answer, PlatformStandIn::kGoogleToken);

    // Cleared so that an answer to either of the next two links would show.
    answer.reset();
    Link(std::string("vandoria://youtube/return#access_token=") + PlatformStandIn::kOtherAppsToken + "&x=1");
    // The token itself is good, but it does not come first in the fragment, and such an address is
    // refused.
    Link("vandoria://youtube/return#token_type=Bearer&access_token=" + good);
    EXPECT_FALSE(answer);
    // The token accepted earlier survives both refusals.
    EXPECT_EQ(youtube->_accessToken, PlatformStandIn::kGoogleToken);
    EXPECT_TRUE(log.Has("Error, token does not belong to this app"));
    EXPECT_TRUE(log.Has("Something went wrong"));
    // Both tokens begin with these characters, so a single check covers them.
    EXPECT_FALSE(log.Has("ya29"));
}

TEST_F(StreamingTest, YoutubeAnswersOnlyOnceTheStreamIsBound) {
    youtube->_accessToken = PlatformStandIn::kGoogleToken;
    // Lets the broadcast and the stream be made and fails only the step that joins them.
    platforms.Fail("/youtube/v3/liveBroadcasts/bind", 1);
    youtube->GetRtmpUrl(Keep(answer), Count(failures));
    Idle();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(answer);

    youtube->GetRtmpUrl(Keep(answer), Count(failures));
    Idle();
    // The address is the ingestion address, a slash and the stream's name.
    EXPECT_EQ(answer, "rtmps://127.0.0.1/live2/abcd-efgh");
    youtube->GetRtmpUrl(Keep(answer), Count(failures));
    Idle();
    // The retry reused the broadcast that was already made. Binding ran twice, once failed and
    // once good, and the third call, already bound, sent nothing more.
    EXPECT_EQ(platforms.Arrivals("/youtube/v3/liveBroadcasts"), 1);
    EXPECT_EQ(platforms.Arrivals("/youtube/v3/liveBroadcasts/bind"), 2);
    EXPECT_EQ(platforms.Last("/youtube/v3/liveBroadcasts/bind id"), "cast&1");
    EXPECT_EQ(platforms.Last("/youtube/v3/liveBroadcasts/bind streamId"), "stream/1");
    EXPECT_EQ(platforms.Last("/youtube/v3/liveBroadcasts authorization"),
              std::string("Bearer ") + PlatformStandIn::kGoogleToken);
    EXPECT_FALSE(log.Has("abcd-efgh"));
}

TEST_F(StreamingTest, YoutubeSchedulesTheBroadcastFiveMinutesAheadInUtcWhateverTheLocalZone) {
    // Just before midnight, so that a local offset of any size shows in the date as well as the hour.
    services.clock.Advance(ParseIsoTime("2027-03-01T23:57:30.800Z").value() - services.clock.Now());
    youtube->_accessToken = PlatformStandIn::kGoogleToken;
    youtube->GetRtmpUrl(Keep(answer), Count(failures));
    Idle();
    const std::string body = platforms.Last("/youtube/v3/liveBroadcasts body");
    EXPECT_TRUE(Contains(body, R"("scheduledStartTime":"2027-03-02T00:02:30")")) << body;
}

TEST_F(StreamingTest, AFailedYoutubeCreationCallsTheErrorAndBindsNothing) {
    // Fails each of the two creations in turn. The same service is used for both rounds, so only
    // the failure count is set back.
    for (const std::string path : {"/youtube/v3/liveBroadcasts", "/youtube/v3/liveStreams"}) {
        platforms.Fail(path, 1);
        failures = 0;
        youtube->GetRtmpUrl(Keep(answer), Count(failures));
        Idle();
        EXPECT_EQ(failures, 1) << path;
        EXPECT_FALSE(answer) << path;
        EXPECT_FALSE(youtube->IsBound()) << path;
    }
}

TEST_F(StreamingTest, YoutubeGoesLiveThroughTestingAndStopsOnlyAHeldBroadcast) {
    // Without a broadcast neither call has anything to act on, so no transition may be sent.
    youtube->StopBroadcast();
    youtube->GoLive();
    Idle();
    EXPECT_EQ(platforms.Arrivals("/youtube/v3/liveBroadcasts/transition"), 0);

    // Both callbacks may be left empty when only the resources are wanted.
    youtube->GetRtmpUrl({}, {});
    Idle();
    // Set by hand so that going live starts from a known state, whatever the replies left there.
    youtube->_broadcastResource->status.lifeCycleStatus = "created";
    youtube->GoLive();
    ASSERT_TRUE(RunUntil([&] { return log.Has("Youtube is Live!"); }));
    EXPECT_EQ(platforms.Last("/youtube/v3/liveBroadcasts/transition broadcastStatus"), "live");
    // One transition to "testing" and one to "live". The first is answered with "testStarting", so
    // the service has to carry on from there by itself.
    EXPECT_EQ(platforms.Arrivals("/youtube/v3/liveBroadcasts/transition"), 2);
}

TEST_F(StreamingTest, ThreeFailedTransitionsDeleteTheBroadcastOnce) {
    youtube->GetRtmpUrl({}, {});
    Idle();
    // Without a count the failure lasts for the whole test, so no transition can succeed.
    platforms.Fail("/youtube/v3/liveBroadcasts/transition");
    youtube->_broadcastResource->status.lifeCycleStatus = "created";
    youtube->GoLive();
    ASSERT_TRUE(RunUntil([&] { return !youtube->_broadcastResource && !youtube->_liveStreamResource; }));
    // The broadcast and the stream have been let go, so this adds no fourth transition and no
    // second deletion.
    youtube->GoLive();
    Idle();
    EXPECT_EQ(platforms.Arrivals("/youtube/v3/liveBroadcasts/transition"), 3);
    // Made once and deleted once.
    EXPECT_EQ(platforms.Arrivals("/youtube/v3/liveBroadcasts"), 2);
}

}  // namespace
}  // namespace vandoria
