/*
 * Checks what the media system delivers when files, a built-in portrait or a tone stand in for
 * real devices. Sample files are made on the spot by an outside tool, and the system is then
 * polled through a camera, a microphone or a face tracker until the wanted picture or sound
 * arrives. Captured log text is added to several failure messages, since the cause of a failed
 * capture lies there.
 */
#include <gtest/gtest.h>

#include "platform/rtc/Senses.h"
#include "platform/rtc/Tool.h"
#include "platform/rtc/capture/CameraFeed.h"
#include "platform/rtc/capture/FaceTracker.h"
#include "platform/rtc/capture/Microphone.h"
#include "support/LogCapture.h"
#include "support/RealTime.h"
#include "support/TemporaryFolder.h"

namespace vandoria::rtc {
namespace {

class Capture : public testing::Test {
protected:
    /// The name would break a pipeline's description, were it ever pasted into one.
    std::string Make(const std::string& extension, const std::string& recipe) {
        const std::string path = folder / ("a ! b" + extension);
        Tool maker("-f lavfi -i " + recipe, {path});
        // The tool runs on its own, so the file is complete only once the tool has ended.
        EXPECT_TRUE(Eventually([&] { return maker.HasEnded(); }));
        return path;
    }

    LogCapture log;
    TemporaryFolder folder;
};

TEST_F(Capture, AFileStandsInForTheCameraAndThePortraitForAMissingFile) {
    const std::pair<std::string, uint32_t> cases[] = {
        {Make(".png", "color=0xD02020:64x48 -frames:v 1"), kRed},
        {Make(".webm", "color=0x20C020:64x48 -t 0.2"), kGreen},
        {folder / "missing.png", kShirt},
    };
    for (const auto& [file, colour] : cases) {
        MediaSystem system({.camera = file});
        const auto camera = system.ShareCamera("Front Camera", 320, 240);
        Texture picture;
        int frames = 0;
        // Only successful draws are counted, and 16 are wanted. That is well beyond the 5 pictures
        // which a clip of 0.2 seconds holds at 25 a second.
        EXPECT_TRUE(Eventually([&] { return camera->Draw(picture) && ++frames > 15; })) << file << log.Text();
        EXPECT_TRUE(picture.width == 320 && Shows(picture, 0.95f, colour)) << file << log.Text();
    }
}

TEST_F(Capture, ASoundFileIsFollowedBySilence) {
    MediaSystem system({.microphone = Make(".wav", "aevalsrc=0.5*sin(2*PI*600*t):d=1")});
    Ear ear;
    // Remembers that the tone was heard, because it lasts one second and is gone by the time
    // silence is found. Without it, silence before the tone would pass as the end.
    std::atomic<bool> heard = false;
    // Declared after ear and heard, so it is destroyed before the things its callback touches.
    const Microphone microphone(system, [&](std::span<const float> stereo) {
        std::vector<int16_t> left;
        // Left and right samples alternate, so every second one is taken and scaled from the range
        // -1 to 1 to 16 bits.
        for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(static_cast<int16_t>(stereo[i] * INT16_MAX));
        ear.Add(left);
        if (ear.Hears(600)) heard = true;
    });
    EXPECT_TRUE(Eventually([&] { return heard && ear.HearsSilence(); })) << log.Text();
}

TEST_F(Capture, WithoutThePlayersLeaveNothingIsOpenedAndTheMicrophoneIsSilent) {
    MediaSystem system({.camera = "portrait", .microphone = "tone:600"});
    std::vector<std::pair<Medium, bool>> asked;
    system.KeepLeave([&](Medium medium, Callback<bool> answer) {
        asked.emplace_back(medium, true);
        answer(false);
    });
    // Leave that was never asked for and leave that was refused must have the same effect.
    for (const std::optional<bool> leave : {std::optional<bool>(), std::optional<bool>(false)}) {
        system.Know(Medium::Camera, leave);
        system.Know(Medium::Microphone, leave);
        const auto camera = system.ShareCamera("Front Camera", 320, 240);
        Ear ear;
        const Microphone microphone(system, [&](std::span<const float> stereo) {
            std::vector<int16_t> left;
            for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(static_cast<int16_t>(stereo[i] * INT16_MAX));
            ear.Add(left);
        });
        // Waiting here also gives a camera opened by mistake time to show itself before the checks
        // below.
        EXPECT_TRUE(Eventually([&] { return ear.HearsSilence(); }));
        Texture picture;
        EXPECT_FALSE(camera->Draw(picture));
        EXPECT_FALSE(ear.Hears(600));
        EXPECT_FALSE(system.InUse(Medium::Camera));
        EXPECT_FALSE(system.InUse(Medium::Microphone));
    }
    // Sharing a camera or starting a microphone must not put the question to the player. Only
    // AskLeave does that.
    EXPECT_TRUE(asked.empty());

    // Asked once, the answer is kept: a refusal is not asked again, and leave opens the camera.
    Owner listener;
    std::vector<bool> answers;
    system.Know(Medium::Camera, std::nullopt);
    for (int i = 0; i < 2; ++i)
        system.AskLeave(Medium::Camera, {&listener, [&](bool allowed) { answers.push_back(allowed); }});
    // Both calls get an answer, but the second comes from the refusal kept after the first.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(answers, (std::vector{false, false}));
    system.Know(Medium::Camera, true);
    const auto camera = system.ShareCamera("Front Camera", 320, 240);
    Texture picture;
    EXPECT_TRUE(Eventually([&] { return camera->Draw(picture); }));
    EXPECT_TRUE(system.InUse(Medium::Camera));
}

TEST_F(Capture, FindsTheFaceInThePicture) {
    MediaSystem system({.camera = "portrait"});
    // The detector needs nothing that is not there, so it has nothing to complain of.
    testing::internal::CaptureStderr();
    const FaceTracker tracker(system);
    const bool found = Eventually([&] { return !tracker.Faces().empty(); });
    // The capture is ended before the assertion that may leave the test, as stderr would otherwise
    // stay redirected.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(found) << log.Text();
    const Face face = tracker.Faces().at(0);
    // Face positions are fractions of the picture, so 0.5 is its middle whatever its size.
    EXPECT_NEAR(face.x + face.width / 2, 0.5, 0.05);
    EXPECT_NEAR(face.y + face.height / 2, 0.47, 0.1);
}

}  // namespace
}  // namespace vandoria::rtc
