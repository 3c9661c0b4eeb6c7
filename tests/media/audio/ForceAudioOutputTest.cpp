/*
 * Calls the static functions of ForceAudioOutput and reads their effect from a simulated phone.
 * They reach the phone through the CallAudio that the engine provides; one fixture provides it and
 * the other does not, which shows that the calls then change nothing.
 */
#include "media/audio/ForceAudioOutput.h"
#include "platform/rtc/capture/CallAudio.h"
#include "support/EngineTest.h"

namespace vandoria {
namespace {

using Output = ForceAudioOutput::CallOutputType;
using rtc::CallAudio;

struct Phone {
    rtc::MediaSystem media{{.camera = "portrait", .microphone = "silence"}};
    CallAudio call{media};
};

// Phone comes first among the bases, so it is built before the engine that refers to it and
// destroyed after it.
class ForceAudioOutputTest : protected Phone, public EngineTest {
protected:
    ForceAudioOutputTest() { engine.Provide<CallAudio>(call); }

    int VoiceVolume() const { return call.StreamVolume(CallAudio::kVoiceCall); }
};

TEST_F(ForceAudioOutputTest, TheEarpieceTurnsTheLoudspeakerOffAndStillSetsTheVoiceVolumeToTheTop) {
    // Loudspeaker and volume start away from the expected result, so a call that did nothing would
    // fail.
    call.SetSpeakerphoneOn(true);
    call.SetStreamVolume(CallAudio::kVoiceCall, 30, 0);
    ForceAudioOutput::SetCallOutput(Output::AUDIO_OUTPUT_Earpiece);
    EXPECT_FALSE(call.IsSpeakerphoneOn());
    EXPECT_EQ(VoiceVolume(), 100);

    // Lowered again, since the 100 left by the earpiece would otherwise hide a speaker call that
    // sets no volume.
    call.SetStreamVolume(CallAudio::kVoiceCall, 30, 0);
    ForceAudioOutput::SetCallOutput(Output::AUDIO_OUTPUT_Speaker);
    EXPECT_TRUE(call.IsSpeakerphoneOn());
    EXPECT_EQ(VoiceVolume(), 100);
}

TEST_F(ForceAudioOutputTest, TheMicrophoneAndTheModeFollowTheCalls) {
    ForceAudioOutput::SetMicrophoneMute(true);
    EXPECT_TRUE(media.IsMicrophoneMuted());
    ForceAudioOutput::SetMicrophoneMute(false);
    EXPECT_FALSE(media.IsMicrophoneMuted());

    ForceAudioOutput::SetCallStatus(true);
    EXPECT_EQ(call.Mode(), CallAudio::kModeInCommunication);
    ForceAudioOutput::SetCallStatus(false);
    EXPECT_EQ(call.Mode(), CallAudio::kModeNormal);
}

class WithoutPhoneTest : protected Phone, public EngineTest {};

TEST_F(WithoutPhoneTest, NothingIsRouted) {
    // Ending a call would set the normal mode, so starting from the communication mode makes an
    // unwanted change visible.
    call.SetMode(CallAudio::kModeInCommunication);
    ForceAudioOutput::SetCallOutput(Output::AUDIO_OUTPUT_Speaker);
    ForceAudioOutput::SetMicrophoneMute(true);
    ForceAudioOutput::SetCallStatus(false);
    EXPECT_FALSE(call.IsSpeakerphoneOn());
    EXPECT_FALSE(media.IsMicrophoneMuted());
    EXPECT_EQ(call.Mode(), CallAudio::kModeInCommunication);
}

}  // namespace
}  // namespace vandoria
