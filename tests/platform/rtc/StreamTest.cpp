#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "platform/rtc/Caller.h"
#include "platform/rtc/Tool.h"
#include "platform/rtc/capture/Microphone.h"
#include "platform/rtc/capture/Portrait.h"
#include "support/FreePort.h"
#include "support/LogCapture.h"
#include "support/RealTime.h"
#include "support/TestServices.h"

namespace vandoria::rtc {
namespace {

using Fields = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::Not;

class Stream : public testing::Test {
protected:
    Stream() {
        for (Caller* caller : {&ann, &eve}) {
            caller->options = {.signallingUrl = services->Origin() + "/signalling/stream",
                               .channel = id,
                               .ticket = caller->options.ticket,
                               .pushedVideo = true,
                               .width = 1280,
                               .height = 720,
                               .pushedSound = true};
        }
    }

    online::HttpResponse Post(const std::string& ticket, const std::string& verb, const Fields& fields) {
        const std::string url = services->Origin() + online::kRestPath + "/stream/" + verb;
        return ann.relay.account.Fetch({.method = "POST", .url = url, .bearer = ticket, .body = ToJson(fields)});
    }

    Fields Create(const std::string& kind) {
        return FromJson<Fields>(Post(ann.options.ticket, "create", {{"streamType", kind}, {"name", "Ann"}}).body);
    }

    LogCapture log;
    TestServices services;
    Caller ann{services->Origin(), "ann", {"portrait", "tone:440"}};
    Caller eve{services->Origin(), "eve"};
    const std::string id = Create("liveApp").at("streamId");
};

TEST_F(Stream, ReachesAnRtmpReceiverThatComesUpLate) {
    const std::string target = fmt::format("rtmp://127.0.0.1:{}/live/secret-key", FreePort());
    ASSERT_EQ(Post(ann.options.ticket, "rtmp", {{"id", id}, {"rtmpUrl", target}}).status, 200);
    ASSERT_TRUE(ann.Connect());

    std::mutex mutex;
    std::vector<float> recorded;
    const Microphone microphone(ann.system, [&](std::span<const float> sound) {
        const std::scoped_lock lock(mutex);
        recorded.insert(recorded.end(), sound.begin(), sound.end());
    });
    const Texture screen = PaintPortrait(1280, 720, kGreen);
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
    Tool receiver("-listen 1 -i " + target, {"-t", "2", "-c", "copy", video, "-t", "2", "-c", "copy", audio});
    ASSERT_TRUE(Eventually([&] { return play() && receiver.HasEnded(); })) << log.Text();
    ann.connection.reset();

    const std::string frame = services.folder / "frame.rgba", sound = services.folder / "sound.raw";
    Tool pictureDecoder("-i", {video, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgba", frame});
    Tool soundDecoder("-i", {audio, "-ac", "1", "-ar", "48000", "-f", "s16le", sound});
    ASSERT_TRUE(Eventually([&] { return pictureDecoder.HasEnded() && soundDecoder.HasEnded(); }));

    const std::string pixels = ReadFile(frame).value_or("");
    ASSERT_EQ(pixels.size(), 1280u * 720 * 4);
    EXPECT_TRUE(ShowsUprightPortrait({.width = 1280, .height = 720, .pixels = {pixels.begin(), pixels.end()}}, kGreen));

    const std::string bytes = ReadFile(sound).value_or("");
    const std::span values(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
    bool heard = false;
    for (size_t start = 0; !heard && start + Ear::kWindow <= values.size(); start += Ear::kWindow) {
        ann.ear.Add(values.subspan(start, Ear::kWindow));
        heard = ann.ear.Hears(440);
    }
    EXPECT_TRUE(heard);
    EXPECT_FALSE(log.Has("secret-key"));
}

TEST_F(Stream, ASourceIsItsOwnersAlone) {
    const Fields request = {{"id", id}, {"streamType", "liveApp"}, {"rtmpUrl", "rtmps://127.0.0.1/live/secret-key"}};
    ASSERT_TRUE(eve.Connect());
    EXPECT_TRUE(Eventually([&] { return eve.Update(), eve.Is(ConnectionState::Failed); }));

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
