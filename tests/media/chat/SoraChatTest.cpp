#include <gmock/gmock.h>

#include "match/connection/PunManager.h"
#include "media/MediaTest.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {
namespace {

using testing::Each;
using testing::ElementsAre;

class SoraChatTest : public MediaTest {
protected:
    // Finds a tile by its object's name, such as "track 7". A tile marked as destroyed counts as
    // gone even if the container still lists it.
    Image* Tile(uint32_t track) {
        SceneObject* const container = FindByTag("CAMERA_CONTAINER");
        SceneObject* const tile = container ? container->FindChild("track " + std::to_string(track)) : nullptr;
        return tile && !tile->IsDestroyed() ? tile->Get<Image>() : nullptr;
    }

    std::vector<float> Read(size_t values) {
        // Filled with ones, so a callback that leaves the block untouched is not mistaken for
        // silence.
        std::vector<float> block(values, 1.0f);
        chat->pcmreadcallback(block);
        return block;
    }

    // Queues one channel of sound. The default sample of 16384 is half of 32768 and so plays as
    // 0.5.
    void Queue(size_t values, int16_t sample = 16384) {
        const std::vector<int16_t> block(values, sample);
        chat->OnReceivedSound(block, static_cast<int>(values), 1);
    }
};

TEST_F(SoraChatTest, JoinsTheChannelSendingAndReceivingAndAnEmptyChannelKeepsTheLastOne) {
    chat->signalingKey = "sesame";
    chat->StartSoraChat("derby");
    // An empty name joins "derby" again, so both recorded connects must be alike.
    chat->StartSoraChat("");
    ASSERT_EQ(connects.size(), 2u);
    for (const rtc::native::ConnectArguments& sent : connects) {
        EXPECT_EQ(sent.channelId, "derby");
        EXPECT_EQ(sent.metadata, R"({"signaling_key":"sesame"})");
        EXPECT_EQ(sent.role, "sendrecv");
        EXPECT_EQ(sent.multistream, 1);
        EXPECT_EQ(sent.appAudioOutput, 1);
        EXPECT_EQ(sent.appAudioInput, 0);
        EXPECT_EQ(sent.videoCodec, "VP9");
    }

    chat->signalingKey.clear();
    chat->StartSoraChat("cup");
    EXPECT_EQ(connects.back().metadata, "");
}

TEST_F(SoraChatTest, WithoutAnAddressNothingIsJoinedAndARefusedJoinLeavesNoClient) {
    chat->signalingUrl.clear();
    chat->StartSoraChat("derby");
    EXPECT_TRUE(connects.empty());

    chat->signalingUrl = "http://127.0.0.1:9/signalling/chat";
    connectAnswer = -1;
    chat->StartSoraChat("derby");
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(chat->QueuedSound(), 0u);
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

TEST_F(SoraChatTest, TheFirstTrackIsOwnTheSecondThePeersWhoIsHeardUnlessTheSwitchIsOff) {
    // Stored before the peer arrives, because his track is what applies the microphone switch to
    // the call.
    Service<Preferences>().SetString("mic", "False");
    chat->StartSoraChat("derby");
    chat->OnAddTrack(7);
    ASSERT_NE(Tile(7), nullptr);
    EXPECT_EQ(chat->localCamera(), Tile(7));
    EXPECT_EQ(chat->remoteCamera(), nullptr);
    EXPECT_EQ(Tile(7)->texture->width, 640);

    // Turned off so that the check below shows that the peer's track turns it on.
    callAudio.SetSpeakerphoneOn(false);
    chat->OnAddTrack(9);
    EXPECT_EQ(chat->remoteCamera(), Tile(9));
    EXPECT_TRUE(callAudio.IsSpeakerphoneOn());
    EXPECT_TRUE(callAudio.IsMicrophoneMute());

    chat->OnRemoveTrack(9);
    EXPECT_EQ(chat->remoteCamera(), nullptr);
    EXPECT_EQ(chat->localCamera(), Tile(7));
}

TEST_F(SoraChatTest, LeavingTheChatTakesItsTilesAndSoundAtOnce) {
    chat->StartSoraChat("derby");
    chat->OnAddTrack(1);
    chat->OnAddTrack(2);
    Queue(100);
    chat->DisposeSora();
    EXPECT_EQ(chat->localCamera(), nullptr);
    EXPECT_EQ(chat->remoteCamera(), nullptr);
    EXPECT_EQ(chat->QueuedSound(), 0u);
    // The chat lets go of its tiles and sound at once, but the tile objects are looked for only
    // after a frame has run.
    RunFrames(1);
    EXPECT_EQ(Tile(1), nullptr);
    EXPECT_EQ(rtc::native::LiveClients(), 0);
}

TEST_F(SoraChatTest, OnlyTheOpponentsPresenceLineSetsTheRemoteFamily) {
    CreateObject("PunManager").Add<PunManager>().remoteplayfabID = "PEER";
    const struct {
        std::string line;
        DeviceFamily family;
    } cases[] = {
        {"PEER,IOS", DeviceFamily::IOS},
        {OwnId() + ",Android", DeviceFamily::Unkown},
        {"STRANGER,IOS", DeviceFamily::Unkown},
        {"PEER", DeviceFamily::Unkown},
        {"PEER,Tablet", DeviceFamily::Unkown},
        {"", DeviceFamily::Unkown},
        {"PEER,Android,extra", DeviceFamily::Android},
    };
    for (const auto& [line, family] : cases) {
        // Reset for every line, so a family set by an earlier case cannot pass for this one's
        // result.
        manager->deviceFamilyRemote = DeviceFamily::Unkown;
        chat->OnNotify(line);
        EXPECT_EQ(manager->deviceFamilyRemote, family) << line;
    }
}

// "front" matches in any case of letters, and FaceTime counts as facing the player too. When two
// cameras match, the later one wins; a back or document camera does not match.
TEST(SoraChatCameraTest, TheLastCameraThatFacesThePlayerIsSentAndWithoutOneTheChoiceStays) {
    const struct {
        std::vector<std::string> names;
        std::string expected;
    } cases[] = {
        {{"Front Camera", "FaceTime HD", "Back Camera"}, "FaceTime HD"},
        {{"USB FRONT cam"}, "USB FRONT cam"},
        {{"Back Camera", "Document Camera"}, "Chosen Before"},
        {{}, "Chosen Before"},
    };
    for (const auto& [names, expected] : cases) {
        std::vector<Sora::DeviceInfo> devices;
        for (const std::string& name : names) devices.push_back({name, name + "-id"});
        EXPECT_EQ(SoraChat::FacingCamera(devices, "Chosen Before"), expected) << testing::PrintToString(names);
    }
}

TEST_F(SoraChatTest, ABlockIsPlayedWholeOrAsSilenceAndTheQueueIsBounded) {
    // One sample short of the 4800 asked for, so the block is silence and the 4799 stay queued.
    // The next single sample completes the block, which then plays whole.
    Queue(4799);
    EXPECT_THAT(Read(4800), Each(0.0f));
    EXPECT_EQ(chat->QueuedSound(), 4799u);
    Queue(1);
    EXPECT_THAT(Read(4800), Each(0.5f));
    EXPECT_EQ(chat->QueuedSound(), 0u);

    // 960 interleaved values are 480 stereo frames, which are queued as 480 single values. The
    // lowest sample, -32768, plays as exactly -1.
    const std::vector<int16_t> stereoBlock(960, -32768);
    chat->OnReceivedSound(stereoBlock, 480, 2);
    EXPECT_EQ(chat->QueuedSound(), 480u);
    EXPECT_THAT(Read(480), Each(-1.0f));

    // 500 samples more than the queue may hold; its length stops at the bound.
    Queue(SoraChat::kQueueBound + 500);
    EXPECT_EQ(chat->QueuedSound(), SoraChat::kQueueBound);
}

}  // namespace
}  // namespace vandoria
