/*
 * Publishes a picture and a tone to a streaming service over a local test server, and checks where
 * it may be restreamed, who may control it and how its seats are given out. The fixture is a
 * template over the services' settings, so the same helpers run with any target allowed, with the
 * default hosts, or with "localhost" allowed. Each fixture first creates a source owned by Ann and
 * then points both Ann and Eve at it. Tests register an RTMP target over HTTP, connect Ann, keep
 * pushing media, and watch a receiver or the log.
 */
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/rtc/Caller.h"
#include "platform/rtc/Tool.h"
#include "platform/rtc/capture/Microphone.h"
#include "platform/rtc/capture/Portrait.h"
#include "platform/rtc/link/PeerLink.h"
#include "support/FreePort.h"
#include "support/LogCapture.h"
#include "support/RealTime.h"
#include "support/TestServices.h"

namespace vandoria::rtc {
namespace {

using Fields = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::Not;
using namespace std::chrono_literals;

/// With the setting for tests, restreams reach a receiver on this machine.
struct LocalServices : TestServices {
    LocalServices() {
        options.access.anyStreamHost = true;
        // Two seats are few enough for two strangers to fill, and the one second to open a link
        // keeps the wait for their release short.
        options.access.mostSeats = 2;
        options.access.seatOpeningSeconds = 1;
        Start();
    }
};

/// As if "localhost" were a platform's ingest host.
struct LocalhostAllowed : TestServices {
    LocalhostAllowed() {
        options.access.streamHosts = "localhost";
        Start();
    }
};

/// A TCP port of loopback that counts who connects, and hangs up on him at once.
class Listener {
public:
    Listener() {
        // Inside the class, `socket` means the member, which is why its initializer has to write
        // `::socket`. The port is declared first and so is already chosen here.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(socket, 16);
    }
    Listener(const Listener&) = delete;
    ~Listener() { close(socket); }

    // Callers wait in the listen queue until this runs, so the count moves only when a test asks.
    // The listening socket doesn't block: once the queue is empty accept4 returns a negative
    // value, which ends the loop.
    int Accepted() {
        for (int caller; (caller = accept4(socket, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
            close(caller);
            ++accepted;
        }
        return accepted;
    }

    const int port = FreePort();

private:
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int accepted = 0;
};

// The order of the members matters: the callers need the origin of the services, and `id` comes
// from a request made with Ann's ticket, all before the constructor's body runs.
template <class Services>
class StreamOn : public testing::Test {
protected:
    StreamOn() {
        for (Caller* caller : {&ann, &eve}) {
            // Replaces the options as a whole, so the ticket has to be carried over. Eve gets
            // Ann's source as her channel too, which is what lets a test see her refused.
            caller->options = {.signallingUrl = services->Origin() + "/signalling/stream",
                               .channel = id,
                               .ticket = caller->options.ticket,
                               .pushedVideo = true,
                               .width = 1280,
                               .height = 720,
                               .pushedSound = true};
        }
    }

    // Ann's account does the sending whoever's ticket is given; the bearer alone decides for whom
    // the request counts.
    online::HttpResponse Post(const std::string& ticket, const std::string& verb, const Fields& fields) {
        const std::string url = services->Origin() + online::kRestPath + "/stream/" + verb;
        return ann.relay.account.Fetch({.method = "POST", .url = url, .bearer = ticket, .body = ToJson(fields)});
    }

    // An empty ticket stands for Ann's. A refused request gives fields without "streamId", so
    // callers that use at() throw, while others can test for it with contains().
    Fields Create(const std::string& kind, const std::string& ticket = {}) {
        const std::string owner = ticket.empty() ? ann.options.ticket : ticket;
        return FromJson<Fields>(Post(owner, "create", {{"streamType", kind}, {"name", "Ann"}}).body);
    }

    /// Plays until the condition holds, or gives up after `limit`.
    bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            ann.Update();
            // Pushed about every 20 ms, so that the source keeps sending while a test waits. Tests
            // may drop the connection, hence the check.
            if (ann.connection) ann.connection->PushPicture(screen);
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    LogCapture log;
    Services services;
    Caller ann{services->Origin(), "ann", {"portrait", "tone:440"}};
    Caller eve{services->Origin(), "eve"};
    const std::string id = Create("liveApp").at("streamId");
    const Texture screen = PaintPortrait(1280, 720, kGreen);
};

using Stream = StreamOn<LocalServices>;
using PlatformStream = StreamOn<TestServices>;
using LocalhostStream = StreamOn<LocalhostAllowed>;

TEST_F(Stream, ReachesAnRtmpReceiverThatComesUpLate) {
    // Nothing listens on this port yet. The receiver starts only after the log speaks of a
    // restream, so the service has to try again until it is up.
    const std::string target = fmt::format("rtmp://127.0.0.1:{}/live/secret-key", FreePort());
    ASSERT_EQ(Post(ann.options.ticket, "rtmp", {{"id", id}, {"rtmpUrl", target}}).status, 200);
    ASSERT_TRUE(ann.Connect());

    std::mutex mutex;
    std::vector<float> recorded;
    // The callback may run on another thread, so `recorded` is shared under the mutex. The
    // microphone is declared after both and is therefore destroyed first, before they could vanish
    // under a late callback.
    const Microphone microphone(ann.system, [&](std::span<const float> sound) {
        const std::scoped_lock lock(mutex);
        recorded.insert(recorded.end(), sound.begin(), sound.end());
    });
    const Texture screen = PaintPortrait(1280, 720, kGreen);
    // Passes on all sound recorded since the last round and leaves the buffer empty, so nothing is
    // sent twice. It returns true merely to be chained with a condition in Eventually.
    const auto play = [&] {
        ann.Update();
        ann.connection->PushPicture(screen);
        const std::scoped_lock lock(mutex);
        ann.connection->PushSound(std::exchange(recorded, {}));
        return true;
    };
    ASSERT_TRUE(Eventually([&] { return play() && log.Has("restream"); })) << log.Text();

    // Raw H.264 and ADTS files can only be copied from those very codecs.
    const std::string video = services.folder / "video.h264", audio = services.folder / "audio.aac";
    // ffmpeg acts as the RTMP server here and ends by itself after writing two seconds to each
    // file, so media must be pushed until it does.
    Tool receiver("-listen 1 -i " + target, {"-t", "2", "-c", "copy", video, "-t", "2", "-c", "copy", audio});
    ASSERT_TRUE(Eventually([&] { return play() && receiver.HasEnded(); })) << log.Text();
    ann.connection.reset();

    // Decoding to plain RGBA pixels and 48 kHz mono samples gives the layouts that Shows and Ear
    // expect.
    const std::string frame = services.folder / "frame.rgba", sound = services.folder / "sound.raw";
    Tool pictureDecoder("-i", {video, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgba", frame});
    Tool soundDecoder("-i", {audio, "-ac", "1", "-ar", "48000", "-f", "s16le", sound});
    ASSERT_TRUE(Eventually([&] { return pictureDecoder.HasEnded() && soundDecoder.HasEnded(); }));

    const std::string pixels = ReadFile(frame).value_or("");
    // Asserted, not just expected, because the next check indexes pixels by width and height and
    // would read past a shorter file.
    ASSERT_EQ(pixels.size(), 1280u * 720 * 4);
    EXPECT_TRUE(ShowsUprightPortrait({.width = 1280, .height = 720, .pixels = {pixels.begin(), pixels.end()}}, kGreen));

    const std::string bytes = ReadFile(sound).value_or("");
    const std::span values(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    bool heard = false;
    // One good window is enough, so a quiet start does no harm. Two seconds hold 96000 samples, or
    // 40 windows; each Add of a full window pushes out all that the ear held before, and a shorter
    // rest at the end is left out.
    for (size_t start = 0; !heard && start + Ear::kWindow <= values.size(); start += Ear::kWindow) {
        ann.ear.Add(values.subspan(start, Ear::kWindow));
        heard = ann.ear.Hears(440);
    }
    EXPECT_TRUE(heard);
    // The last part of the target is the stream key, which must not reach the log.
    EXPECT_FALSE(log.Has("secret-key"));
}

TEST_F(Stream, ASourceIsItsOwnersAlone) {
    const Fields request = {{"id", id}, {"streamType", "liveApp"}, {"rtmpUrl", "rtmps://127.0.0.1/live/secret-key"}};
    ASSERT_TRUE(eve.Connect());
    // Connect succeeds even for a stranger; the refusal shows later, as a state that Update brings
    // in.
    EXPECT_TRUE(Eventually([&] { return eve.Update(), eve.Is(ConnectionState::Failed); }));

    // "delete" has to be last, since the verbs before it need the source. Within a round the
    // forged ticket and Eve's go first, so they are refused while the source still exists. Eve
    // gets 404, the same answer Ann gets below for a source that is gone, so it doesn't tell her
    // that the id is real.
    for (const char* verb : {"rtmp", "broadcast", "stop", "start", "delete"}) {
        EXPECT_EQ(Post("forged", verb, request).status, 401) << verb;
        EXPECT_EQ(Post(eve.options.ticket, verb, request).status, 404) << verb;
        const online::HttpResponse own = Post(ann.options.ticket, verb, request);
        EXPECT_EQ(own.status, 200) << verb;
        EXPECT_THAT(own.body, Not(HasSubstr("secret-key")));
    }
    EXPECT_EQ(Post(ann.options.ticket, "broadcast", request).status, 404);
}

TEST_F(Stream, TakesOnlyKnownKindsAndRtmpTargets) {
    EXPECT_THAT(Create("webRtcApp").at("rtmpURL"), HasSubstr("webRtcApp"));
    EXPECT_FALSE(Create("../other").contains("streamId"));

    // Each target breaks one rule: nothing at all, two wrong schemes, a blank with more words
    // behind it, a line break, and a length of 2019 characters. The log is searched along with the
    // response, as a refused target could leak its key there.
    for (const std::string& target : std::vector<std::string>{
             "", "file:///tmp/secret-key", "http://127.0.0.1/secret-key", "rtmp://a/secret-key ! filesink location=x",
             "rtmp://a/secret-key\r\nmore", "rtmp://a/secret-key" + std::string(2000, 'x')}) {
        const online::HttpResponse response = Post(ann.options.ticket, "rtmp", {{"id", id}, {"rtmpUrl", target}});
        EXPECT_EQ(response.status, 400) << target;
        EXPECT_THAT(response.body + log.Text(), Not(HasSubstr("secret-key")));
    }
}

}  // namespace
}  // namespace vandoria::rtc

namespace vandoria::rtc {
namespace {

TEST_F(PlatformStream, TakesTargetsAtTheStreamingPlatformsOnly) {
    // 403 answers a well-formed target at a host that isn't allowed, 400 one whose form is
    // refused. "twitch.tv.example.org" and "eviltwitch.tv" show that a host must end in an allowed
    // domain at a dot, not just contain its name. The user name and the port 99999, above the
    // highest port 65535, are tried on a host accepted above, so that only the form can be at
    // fault.
    const std::pair<std::string, int> cases[] = {
        {"rtmp://fra05.contribute.live-video.net/app/secret-key", 200},
        {"rtmp://live-ber.twitch.tv/app/secret-key", 200},
        {"rtmps://a.rtmps.youtube.com:443/live2/secret-key", 200},
        {"rtmp://127.0.0.1:1935/live/secret-key", 403},
        {"rtmp://localhost/live/secret-key", 403},
        {"rtmp://10.1.2.3/live/secret-key", 403},
        {"rtmp://169.254.169.254/live/secret-key", 403},
        {"rtmp://0.0.0.0/live/secret-key", 403},
        {"rtmp://example.org/live/secret-key", 403},
        {"rtmp://twitch.tv.example.org/app/secret-key", 403},
        {"rtmp://eviltwitch.tv/app/secret-key", 403},
        {"rtmp://[::1]/live/secret-key", 400},
        {"rtmp://user@live-ber.twitch.tv/app/secret-key", 400},
        {"rtmp://live-ber.twitch.tv:99999/app/secret-key", 400},
    };
    for (const auto& [target, status] : cases) {
        const online::HttpResponse response = Post(ann.options.ticket, "rtmp", {{"id", id}, {"rtmpUrl", target}});
        EXPECT_EQ(response.status, status) << target;
        EXPECT_THAT(response.body, Not(HasSubstr("secret-key")));
    }
}

TEST_F(LocalhostStream, NeverConnectsToALoopbackAddressThatAnAllowedNameLeadsTo) {
    Listener receiver;
    const std::string target = fmt::format("rtmp://localhost:{}/live/secret-key", receiver.port);
    // The name is on the list, so the request itself succeeds; the address it resolves to is
    // judged later, when the restream is about to connect.
    ASSERT_EQ(Post(ann.options.ticket, "rtmp", {{"id", id}, {"rtmpUrl", target}}).status, 200);
    ASSERT_TRUE(ann.Connect());
    // Waiting for the refusal in the log gives the zero below its meaning: by then an attempt was
    // made. A connection would sit in the listen queue and still be counted.
    ASSERT_TRUE(Within(60s, [&] { return log.Has("not at a public address"); })) << log.Text();
    EXPECT_EQ(receiver.Accepted(), 0);
    EXPECT_FALSE(log.Has("secret-key"));
}

TEST_F(Stream, RetriesATargetOnlyWhileItsPublisherIsThere) {
    Listener receiver;
    const std::string target = fmt::format("rtmp://127.0.0.1:{}/live/secret-key", receiver.port);
    ASSERT_EQ(Post(ann.options.ticket, "rtmp", {{"id", id}, {"rtmpUrl", target}}).status, 200);
    ASSERT_TRUE(ann.Connect());
    // The listener hangs up on every caller, so a second connection can only be a retry.
    ASSERT_TRUE(Within(60s, [&] { return receiver.Accepted() >= 2; })) << log.Text();

    ann.connection.reset();
    // An attempt already under way may still arrive just after Ann leaves. The count is taken once
    // that has settled, and the longer wait then leaves room for retries that must not come.
    std::this_thread::sleep_for(2s);
    const int afterLeaving = receiver.Accepted();
    std::this_thread::sleep_for(7s);
    EXPECT_EQ(receiver.Accepted(), afterLeaving);
}

TEST_F(Stream, SeatsGoToOwnChannelsOnlyAndAreFreedWhenTheirLinkNeverOpens) {
    // The link is a temporary that is gone at the end of this line. The offer stays well-formed,
    // but nobody is left to open the link, so a seat given for it is never really used.
    const std::string offer = PeerLink("127.0.0.1", [](Lane, Bytes) {}).Offer();
    const auto join = [&](const std::string& ticket, const std::string& channel) {
        const JoinRequest request{channel, "", Lane::Vp9, false, offer};
        const std::string url = services->Origin() + "/signalling/stream" + kJoinPath;
        return ann.relay.account.Fetch({"POST", url, ticket, {}, "application/json", ToJson(request)}).status;
    };
    // Two players because there are two seats, each of whom may take one with a source of his own.
    std::vector<std::unique_ptr<TestPlayer>> strangers;
    for (const char* device : {"first stranger", "second stranger"}) {
        strangers.push_back(std::make_unique<TestPlayer>(services->Origin(), device));
    }
    const std::string& stranger = strangers[0]->backend.Ticket();
    // A made-up channel, one named after another player and another player's source are all
    // refused. Had any of these taken a seat, the two joins below would not both fit.
    EXPECT_EQ(join(stranger, "any name at all"), 403);
    EXPECT_EQ(join(stranger, "vip-Ann"), 403);
    EXPECT_EQ(join(stranger, id), 403);

    // Forged offers of the strangers' own sources fill the unit, but not for long.
    for (const auto& player : strangers) {
        const std::string ticket = player->backend.Ticket();
        EXPECT_EQ(join(ticket, Create("liveApp", ticket).at("streamId")), 200);
    }
    // Ann may use this channel, so 503 means that there is no free seat, not that she isn't
    // allowed.
    EXPECT_EQ(join(ann.options.ticket, id), 503);
    // Well over the one second within which a link has to open, so both seats should be free
    // again.
    std::this_thread::sleep_for(3s);
    // The game's stream without a source goes by the player's name.
    ann.relay.account.Do(&TestPlayer::Backend::SetDisplayName, "Ann");
    ann.options.channel = "vip-Ann";
    ASSERT_TRUE(ann.Connect());
    EXPECT_TRUE(Within(30s, [&] { return ann.Is(ConnectionState::Connected); })) << log.Text();
}

}  // namespace
}  // namespace vandoria::rtc
