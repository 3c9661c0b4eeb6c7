#include <complex>
#include <numbers>

#include <fmt/format.h>
#include <httplib.h>

#include "journeys/OnlineJourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "match/runner/MatchRunner.h"
#include "media/coordinator/SoraManagerV2.h"
#include "media/setup/SocialNetworksPage.h"
#include "media/streaming/PlatformStandIn.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/rtc/Senses.h"
#include "platform/rtc/Tool.h"
#include "platform/ui/graphics/Image.h"
#include "support/FreePort.h"

namespace vandoria {
namespace {

using rtc::Tool;

std::string QueryValue(const std::string& address, const std::string& name) {
    const size_t start = address.find(name + "=");
    if (start == std::string::npos) return {};
    const size_t from = start + name.size() + 1;
    return address.substr(from, address.find('&', from) - from);
}

/// Whether the picture is mostly the pitch's green, as a match from the side is.
bool ShowsAPitch(const std::string& pixels) {
    size_t green = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int r = static_cast<uint8_t>(pixels[i]), g = static_cast<uint8_t>(pixels[i + 1]),
                  b = static_cast<uint8_t>(pixels[i + 2]);
        if (g > r + 30 && g > b + 20) ++green;
    }
    return green > pixels.size() / 4 / 5;
}

/// How much of the sound's power is not the tone of that pitch.
double ShareBesides(std::span<const int16_t> values, double hertz) {
    std::complex<double> sum;
    double power = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const double value = values[i] / 32768.0;
        sum += std::polar(1.0, -2 * std::numbers::pi * hertz * static_cast<double>(i) / 48000) * value;
        power += value * value;
    }
    const double n = static_cast<double>(values.size());
    const double amplitude = 2 * std::abs(sum) / n;
    const double meanPower = power / n;
    return meanPower > 0 ? (meanPower - amplitude * amplitude / 2) / meanPower : 0;
}

class PlatformStreamTest : public OnlineJourneyTest {
protected:
    PlatformStreamTest() {
        options.streaming = platforms.Settings();
        // As a desktop program is registered with the platforms: the browser comes back to the game on loopback.
        options.streaming.twitch.redirectUri = fmt::format("http://127.0.0.1:{}/twitch/return", FreePort());
        options.streaming.youtube.redirectUri = fmt::format("http://localhost:{}/youtube/return", FreePort());
        options.media.camera = "portrait";
        options.media.microphone = "tone:440";
        platforms.SetIngest(fmt::format("rtmp://127.0.0.1:{}/app/{{stream_key}}", port));
    }

    SocialNetworksPage& SetupPage() { return *FindByType<SocialNetworksPage>(); }

    /// What the browser shows at a loopback address.
    static std::string BrowseTo(const std::string& address) {
        const size_t path = address.find('/', address.find("//") + 2);
        httplib::Client browser(address.substr(0, path));
        // A browser sends the address as the page wrote it.
        browser.set_url_encode(false);
        const auto page = browser.Get(address.substr(path));
        return page && page->status == 200 ? page->body : std::string();
    }

    /// Reaches the set-up page, and links Twitch by its login page and the link back.
    void LinkTwitch() {
        Arrive("Robin", 150);
        TapInTurn({"Stream"});
        driver->WaitForPage("SocialNetworksPage");
        TapInTurn({"ConnectTwitch"});
        const std::string login = driver->OpenedAddresses().back();
        EXPECT_EQ(QueryValue(login, "redirect_uri"), PercentEncode(options.streaming.twitch.redirectUri));
        const std::string back = BrowseTo(options.streaming.twitch.redirectUri + "?code=" + PlatformStandIn::kCode +
                                          "&state=" + QueryValue(login, "state"));
        EXPECT_TRUE(Contains(back, "return to Vandoria"));
        driver->WaitUntil([&] { return SetupPage().checkboxtwitch->Object().IsActive(); }, "Twitch's mark");
    }

    /// Plays a match against a bot, and records three seconds of what the receiver gets of it.
    void PlayWhileRecording() {
        MatchStarters::PlayHeroPathRound("CityStadium_Game");
        driver->WaitUntil([] { return MatchRunner::Default() && MatchRunner::VerifiedFrame()->InPlay(); },
                          "the kick-off");
        driver->SetAutoplay(true);
        // The media server tries a target again until it answers, and again after a start that sent nothing or next
        // to nothing, as a busy machine's may; a platform's ingest then takes the next one, and so does this receiver.
        const auto recorded = [&] {
            return !ReadFile(video).value_or("").empty() && ReadFile(audio).value_or("").size() >= kLeastAudioBytes;
        };
        for (int listened = 0; listened < kListens && !recorded(); ++listened) {
            Tool receiver(fmt::format("-listen 1 -i rtmp://127.0.0.1:{}/app/{}", port, PlatformStandIn::kStreamKey),
                          {"-t", "3", "-c", "copy", video, "-t", "3", "-c", "copy", audio});
            driver->WaitUntil([&] { return receiver.HasEnded(); }, "the receiver's recording");
        }
    }

    void CheckRecording() {
        // The last frame, when the match is on screen. How many frames decode depends on where the recording met the
        // stream and on the machine's load, so no frame number is sure to be there.
        Tool pictureDecoder("-i",
                            {video, "-f", "image2", "-update", "1", "-c:v", "rawvideo", "-pix_fmt", "rgba", frame});
        Tool soundDecoder("-i", {audio, "-ac", "1", "-ar", "48000", "-f", "s16le", sound});
        driver->WaitUntil([&] { return pictureDecoder.HasEnded() && soundDecoder.HasEnded(); }, "the decoders");

        const std::string pixels = ReadFile(frame).value_or("");
        ASSERT_EQ(pixels.size(), 1280u * 720 * 4) << "recorded " << ReadFile(video).value_or("").size() << " bytes";
        EXPECT_TRUE(ShowsAPitch(pixels));

        const std::string bytes = ReadFile(sound).value_or("");
        const std::span values(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
        // A slow machine sends less of the three seconds, but never too little to tell.
        ASSERT_GT(values.size(), 4 * rtc::Ear::kWindow);
        // The codec alone leaves far less than this of a pure tone; the rest is the game's sound.
        EXPECT_GT(ShareBesides(values, 440), 0.02);
    }

    static constexpr int kListens = 4;
    /// Half a second of the restream's sound, at 128 kbit/s.
    static constexpr size_t kLeastAudioBytes = 8000;

    PlatformStandIn platforms;
    const int port = FreePort();
    const std::string video = shared / "video.h264", audio = shared / "audio.aac";
    const std::string frame = shared / "frame.rgba", sound = shared / "sound.raw";
};

TEST_F(PlatformStreamTest, TwitchIsLinkedAndTheMatchReachesItsReceiverWithTheGameAndTheMicrophone) {
    LinkTwitch();
    TapInTurn({"ContinueToTitle"});
    Fill("StreamTitle", "Derby night");
    TapInTurn({"ContinueToShare", "StartStreaming"});
    driver->WaitForPage("DashboardPage");
    driver->WaitUntil([] { return SoraManagerV2::Instance()->isStreaming; }, "the stream");
    PlayWhileRecording();
    CheckRecording();
    const std::string written = ReadFile(profile / "vandoria.log").value_or("");
    EXPECT_FALSE(Contains(written, PlatformStandIn::kStreamKey));
    EXPECT_FALSE(Contains(written, PlatformStandIn::kTwitchToken));
}

// The platform's ingest takes rtmps only, which no receiver of ours on loopback can answer; the media server's tries of
// it show that the address reached the stream.
TEST_F(PlatformStreamTest, YoutubeIsLinkedAndAddedToAStreamFromItsLayer) {
    Arrive("Robin", 150);
    TapInTurn({"Stream"});
    driver->WaitForPage("SocialNetworksPage");
    TapInTurn({"ConnectYoutube"});
    EXPECT_TRUE(Contains(driver->OpenedAddresses().back(), "/o/oauth2/auth?client_id="));
    // Google answers in the fragment, which the page that the browser gets sends on as the query.
    EXPECT_TRUE(Contains(BrowseTo(options.streaming.youtube.redirectUri), "location.hash"));
    BrowseTo(options.streaming.youtube.redirectUri + "?access_token=" + PlatformStandIn::kGoogleToken +
             "&token_type=Bearer");
    driver->WaitUntil([&] { return SetupPage().checkboxYoutube->Object().IsActive(); }, "YouTube's mark");
    TapInTurn({"ContinueToTitle"});
    Fill("StreamTitle", "Derby night");
    TapInTurn({"ContinueToShare", "StartStreaming"});
    driver->WaitUntil([] { return SoraManagerV2::Instance()->isStreaming; }, "the stream");

    TapInTurn({"AlsoYoutube"});
    driver->WaitUntil([&] { return platforms.Arrivals("/youtube/v3/liveBroadcasts/bind") > 0; }, "the bind");
    MatchStarters::PlayHeroPathRound("CityStadium_Game");
    driver->WaitUntil([] { return MatchRunner::Default() && MatchRunner::VerifiedFrame()->InPlay(); }, "the kick-off");
    Shoot("stream-match");
    driver->WaitUntil([&] { return Contains(ReadFile(shared / "server/server.log").value_or(""), "restream"); },
                      "a restream to the platform");
    const std::string written = ReadFile(profile / "vandoria.log").value_or("");
    EXPECT_FALSE(Contains(written, "abcd-efgh"));
    EXPECT_FALSE(Contains(written, PlatformStandIn::kGoogleToken));
}

}  // namespace
}  // namespace vandoria
