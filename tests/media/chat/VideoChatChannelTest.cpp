/*
 * Builds chat tiles in a test session and checks what their image, placeholder and flags hold
 * after frames and replies have run. A shared match object tells a tile which kind of match it is
 * in and who the opponent is, so tests fill it in before the tile is enabled, which starts the
 * fetch. In a random match the path under test is id, profile request, texture cache, image; in a
 * private match the picture comes from the running chat. The live fixture therefore joins a real
 * relay room and pumps relay and frames together.
 */
#include <gmock/gmock.h>

#include "backend/pictures/TexturesCacheManager.h"
#include "match/connection/PunManager.h"
#include "media/chat/SoraChat.h"
#include "media/chat/VideoChatChannel.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/online/relay/client/RelayClient.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Rect.h"
#include "shell/widgets/UIImageFitter.h"
#include "support/RealTime.h"
#include "support/SessionTest.h"

namespace vandoria {
namespace {

// The request name under which the test services count arrivals.
constexpr char kProfileRequest[] = "get-profile";

// Opposite quaternions stand for the same turn, so the sign of the dot product is dropped. The dot
// is the cosine of half the angle between the turns: 0.9999 allows about 1.6 degrees, while tiles
// 90 degrees apart give 0.71 and fail.
bool Turned(const SceneObject& object, float degrees) {
    return glm::abs(glm::dot(object.localRotation, Euler({0, 0, degrees}))) > 0.9999f;
}

class VideoChatChannelTest : public SessionTest {
protected:
    /// As the match screens build one: the placeholder behind the face, which has the flipped rectangle.
    struct Tile {
        // These references do not keep the tile alive: after Destroy and a frame, `channel` tests
        // false.
        Ref<SceneObject> frame;
        Ref<VideoChatChannel> channel;
        Ref<Image> face;
        Ref<Rect> standIn;

        // So `tile->` reaches the channel under test, and `tile.` the helpers and parts around it.
        VideoChatChannel* operator->() const { return channel.Get(); }
        TexturePtr Shown() const { return face->texture; }
        bool Waits() const { return standIn->Object().IsActive(); }
    };

    VideoChatChannelTest() : match(CreateObject("PunManager").Add<PunManager>()) {}

    /// Enabled at once unless told otherwise.
    static Tile MakeTile(bool isLocal, bool enabled = true) {
        SceneObject& frame = CreateObject(isLocal ? "LocalTile" : "OpponentTile");
        // Kept off while it is built, so the channel is first enabled with isLocal and the
        // placeholder already in place.
        frame.SetActive(false);
        Rect& standIn = frame.AddChild("StandIn").Add<Rect>();
        SceneObject& face = frame.AddChild("Face");
        Image& image = face.Add<Image>();
        // Starting from the flipped rectangle lets a test see the change to upright when an avatar
        // arrives.
        image.uv = VideoChatChannel::kFlippedUv;
        face.Add<UIImageFitter>();
        VideoChatChannel& channel = face.Add<VideoChatChannel>();
        channel.isLocal = isLocal;
        channel.unknown = standIn;
        // Must come last. When the opponent's id is known, the profile request is already out by
        // the time this returns.
        frame.SetActive(enabled);
        return {frame, channel, image, standIn};
    }

    TestPlayer Opponent() { return OtherPlayer("ben"); }

    // Asked from the backend as that player, so that a test can put the picture in the cache under
    // the player's own avatar address before a tile asks for it.
    static std::string AvatarOf(TestPlayer& player) {
        return player.Do(&TestPlayer::Backend::GetProfile, player.Id()).avatarUrl;
    }

    TexturePtr Download(const std::string& url) {
        TexturePtr texture;
        // The callback writes to the local variable, so Settle has to deliver the answer before
        // the return. If none comes, the result is null, which the caller must check.
        TexturesCacheManager::GetTextureOther(url, {&listener, [&](TexturePtr given) { texture = std::move(given); }});
        Settle();
        return texture;
    }

    // A running total for the whole session, so tests take it before the tile is made and compare
    // the difference.
    int ProfileRequests() { return Outages().Arrivals(kProfileRequest); }

    Ref<PunManager> match;
};

TEST_F(VideoChatChannelTest, InARandomMatchTheOpponentsTileAsksNothingUntilHisIdIsKnown) {
    match->israndommatch = true;
    const int before = ProfileRequests();
    // The match has been given no opponent's id, so the fetch has nothing to ask for and keeps
    // checking.
    const Tile tile = MakeTile(false);
    RunFor(3);
    Settle();
    EXPECT_EQ(ProfileRequests(), before);
    EXPECT_TRUE(tile.Waits());
    EXPECT_FALSE(tile.Shown());
    EXPECT_TRUE(tile->fetchCO.IsRunning());
    // It says so at every check, one a frame.
    const auto waitingLines = [this] {
        const std::string text = log.Text();
        int lines = 0;
        // Each search starts one past the last hit, so every line is counted once and the loop
        // ends at npos.
        for (size_t at = text.find("waiting player![v]"); at != text.npos; at = text.find("waiting player![v]", at + 1))
            ++lines;
        return lines;
    };
    const int said = waitingLines();
    EXPECT_GT(said, 0);
    RunFrames(5);
    EXPECT_EQ(waitingLines(), said + 5);
}

TEST_F(VideoChatChannelTest, ACachedAvatarShowsWithTheProfilesAnswerAndEndsTheFetch) {
    TestPlayer ben = Opponent();
    // Puts the picture in the cache beforehand, which leaves the profile's answer as the one thing
    // the tile has to wait for.
    const TexturePtr avatar = Download(AvatarOf(ben));
    ASSERT_TRUE(avatar);
    match->israndommatch = true;
    // Set before the tile exists, since enabling it sends the request at once.
    match->remoteplayfabID = ben.Id();
    const int before = ProfileRequests();

    const Tile tile = MakeTile(false);
    EXPECT_TRUE(tile->requestingremote);
    EXPECT_FALSE(tile.Shown());
    // The answer arrives at the start of the next frame, and the cache hands the picture over in the same call.
    RunFrames(1);
    EXPECT_EQ(tile.Shown(), avatar);
    EXPECT_TRUE(tile->remoteRetrieved);
    EXPECT_FALSE(tile->requestingremote);
    EXPECT_FALSE(tile->isFetching);
    EXPECT_TRUE(tile.face->uv == VideoChatChannel::kUprightUv);
    EXPECT_FALSE(tile.Waits());

    // Two more seconds give a fetch that had not ended the chance to ask again; the count must
    // stay at one request.
    RunFor(2);
    Settle();
    EXPECT_FALSE(tile->fetchCO.IsRunning());
    EXPECT_EQ(ProfileRequests(), before + 1);
}

TEST_F(VideoChatChannelTest, ABotsAvatarShowsUprightAndStopsTheFetch) {
    match->israndommatch = true;
    const Tile tile = MakeTile(false);
    // Lets the fetch settle into waiting for an id, so that the picture interrupts a running
    // fetch.
    RunFrames(2);
    const auto bot = std::make_shared<Texture>(Texture{.width = 4, .height = 4});
    // Handed straight to the channel, with no id and no profile request behind it.
    tile->OnImageRetrieved(true, bot);
    // The fetch advances with the frames, so it gets one in which to end.
    RunFrames(1);
    EXPECT_EQ(tile.Shown(), bot);
    EXPECT_TRUE(tile.face->uv == VideoChatChannel::kUprightUv);
    EXPECT_FALSE(tile.Waits());
    EXPECT_TRUE(tile->remoteRetrieved);
    EXPECT_FALSE(tile->fetchCO.IsRunning());
}

TEST_F(VideoChatChannelTest, InAPrivateMatchAPictureOnlyFlipsTheTile) {
    match->israndommatch = false;
    const Tile tile = MakeTile(false);
    // The tile is built flipped, so without this the flip made by the call could not be told from
    // the starting state.
    tile.face->uv = VideoChatChannel::kUprightUv;
    tile->OnImageRetrieved(true, std::make_shared<Texture>(Texture{.width = 4, .height = 4}));
    EXPECT_TRUE(tile.face->uv == VideoChatChannel::kFlippedUv);
    EXPECT_FALSE(tile.Shown());
    EXPECT_TRUE(tile.Waits());
    // The picture was not accepted as the opponent's face, so the flag that ends a random match's
    // fetch stays unset.
    EXPECT_FALSE(tile->remoteRetrieved);
}

TEST_F(VideoChatChannelTest, ACameraIsTurnedByTheScreenAndThePhoneItIsOn) {
    using enum ScreenOrientation;
    // In either landscape the two phone families are half a turn apart. Portrait screens and an
    // unknown family give no value, which is different from a turn of 0.
    const auto turn = &VideoChatChannel::CameraTurn;
    EXPECT_EQ(turn(LandscapeLeft, DeviceFamily::Android), Vec3(0, 0, 0));
    EXPECT_EQ(turn(LandscapeLeft, DeviceFamily::IOS), Vec3(0, 0, 180));
    EXPECT_EQ(turn(LandscapeRight, DeviceFamily::Android), Vec3(0, 0, 180));
    EXPECT_EQ(turn(LandscapeRight, DeviceFamily::IOS), Vec3(0, 0, 0));
    EXPECT_EQ(turn(LandscapeLeft, DeviceFamily::Unkown), std::nullopt);
    EXPECT_EQ(turn(Portrait, DeviceFamily::IOS), std::nullopt);
    EXPECT_EQ(turn(PortraitUpsideDown, DeviceFamily::Android), std::nullopt);
    EXPECT_EQ(CurrentScreenOrientation(), LandscapeLeft);

    match->israndommatch = false;
    SoraManagerV2& media = CreateObject("SoraManagerV2").Add<SoraManagerV2>();
    media.deviceFamilyRemote = DeviceFamily::IOS;
    SetScreenOrientation(LandscapeRight);
    const Tile local = MakeTile(true);
    const Tile opponent = MakeTile(false);
    local->RefreshCam();
    opponent->RefreshCam();
    // The opponent's tile goes by deviceFamilyRemote: IOS in LandscapeRight gives 0. The local
    // tile gets 180, the Android value for the same screen.
    EXPECT_TRUE(Turned(opponent->Object(), 0));
    EXPECT_TRUE(Turned(local->Object(), 180));

    // A family that is not known leaves the turn as it was.
    media.deviceFamilyRemote = DeviceFamily::Unkown;
    SetScreenOrientation(LandscapeLeft);
    // The table never gives 90, so finding it afterwards proves that the turn was not written.
    opponent->Object().localRotation = Euler({0, 0, 90});
    opponent->RefreshCam();
    local->RefreshCam();
    EXPECT_TRUE(Turned(opponent->Object(), 90));
    EXPECT_TRUE(Turned(local->Object(), 0));
}

TEST_F(VideoChatChannelTest, AReplyForADestroyedTileIsDropped) {
    TestPlayer ben = Opponent();
    match->israndommatch = true;
    match->remoteplayfabID = ben.Id();

    // The profile's answer.
    Tile tile = MakeTile(false);
    ASSERT_TRUE(tile->requestingremote);
    tile.frame->Destroy();
    // The reply is delivered without running a frame, so the tile is marked destroyed but its
    // channel can still be read. The frame further down is what clears the reference.
    http.Wait(std::chrono::minutes(1));
    http.Poll();
    EXPECT_FALSE(log.Has("get Profile success[v]"));
    // With a picture that is not cached, an accepted answer would set this flag, as the second
    // half shows.
    EXPECT_FALSE(tile->isFetching);
    RunFrames(1);
    EXPECT_FALSE(tile.channel);

    // The picture's, which is not in the cache yet.
    tile = MakeTile(false);
    // This time the profile's answer gets through while the tile lives, and the picture's download
    // is left under way.
    RunFrames(1);
    ASSERT_TRUE(log.Has("get Profile success[v]"));
    ASSERT_TRUE(tile->isFetching);
    tile.frame->Destroy();
    http.Wait(std::chrono::minutes(1));
    http.Poll();
    EXPECT_FALSE(tile.Shown());
    EXPECT_FALSE(log.Has("get image success[v]"));
    Settle();
}

/// The player alone in a friends' room, and the chat of that room.
class LiveTileTest : public VideoChatChannelTest {
protected:
    // Names both the relay room and the chat that is started for it.
    static constexpr char kRoom[] = "tiles-room";

    // The relay has to be connected and in the room before the chat is built, and each stage waits
    // for the one before.
    LiveTileTest() {
        std::optional<online::RelayToken> token;
        backend.GetRelayToken(Keep(token), {});
        // The token is filled in by the backend's reply. Without one, value() below throws and the
        // test ends here.
        Settle();
        relay.Connect(
            {.relay = {token.value().host, token->port}, .token = token->token, .userId = Session().Current->playerId});
        // Connecting moves on only while the relay is serviced, and the room is requested once no
        // answer is outstanding.
        Pump([&] { return relay.IsConnected() && !relay.IsAwaitingAnswer(); });
        relay.CreateRoom({.name = kRoom, .lobby = online::Lobby::FriendsMatches});
        Pump([&] { return relay.InRoom(); });

        CreateObject("CameraContainer").tag = "CAMERA_CONTAINER";
        SoraManagerV2& media = CreateObject("SoraManagerV2").Add<SoraManagerV2>();
        chat = CreateObject("SoraChat").Add<SoraChat>();
        chat->baseContent = {"ChatTile", [](SceneObject& object) -> Image& {
                                 Image& tile = object.Add<Image>();
                                 tile.uv = VideoChatChannel::kFlippedUv;
                                 return tile;
                             }};
        chat->signalingUrl = services->Origin() + "/signalling/chat";
        media.soraChat = chat;
        match->israndommatch = false;
    }

    ~LiveTileTest() override {
        // The chat ends while the relay is still connected. The reference is tested because the
        // object may already be gone.
        if (chat) chat->DisposeSora();
        relay.Disconnect();
    }

    /// Runs frames on the real clock until the condition holds.
    bool Pump(const std::function<bool()>& condition) {
        // The relay is serviced before the frame, so the condition sees what both have done. False
        // means that it never held in the time allowed.
        return Eventually([&] {
            relay.Service();
            RunFrames(1);
            return condition();
        });
    }

    /// Starts the chat, and returns how long after its camera's tile appeared the tile showed it, in game time.
    double ShowsTheCameraAfter(const Tile& tile) {
        chat->StartSoraChat(kRoom);
        // A time-out returns -1, which no measured time can equal, so callers check for at least 0
        // first.
        if (!Pump([&] { return chat->localCamera() != nullptr; })) return -1;
        const double found = Time::Now();
        // The first test keeps two null textures from counting as a match.
        if (!Pump([&] { return tile.Shown() && tile.Shown() == chat->localCamera()->texture; })) return -1;
        return Time::Now() - found;
    }

    online::RelayClient relay;
    Ref<SoraChat> chat;
};

TEST_F(LiveTileTest, APrivateMatchTileShowsTheChatsPictureWithinASecondAndLooksAgainWhenItGoes) {
    const Tile tile = MakeTile(true);
    RunFor(3);
    EXPECT_TRUE(tile.Waits());
    EXPECT_FALSE(tile.Shown());

    const double after = ShowsTheCameraAfter(tile);
    EXPECT_GE(after, 0) << log.Text();
    // The tile may need up to a second to look again; the two frames allow for when the picture
    // appears and when it is drawn. With frames of 0.02 s the limit would be 1.04 s.
    EXPECT_LE(after, 1 + 2 * kFrameTime);
    EXPECT_TRUE(tile.face->uv == VideoChatChannel::kFlippedUv);
    EXPECT_FALSE(tile.Waits());
    // The test screen starts in LandscapeLeft, where the local tile needs no turn.
    EXPECT_TRUE(Turned(tile->Object(), 0));

    // As when a rejoin ends the chat: the tile lets the picture go, waits, and finds the next one as soon.
    chat->DisposeSora();
    RunFrames(1);
    EXPECT_FALSE(tile->soraFoundImage);
    EXPECT_FALSE(tile.Shown());
    EXPECT_TRUE(tile.Waits());
    // Leaves the tile looking in vain for a while, so the second find starts from a waiting tile
    // and not from the moment of the loss.
    RunFor(2.5f);
    const double again = ShowsTheCameraAfter(tile);
    EXPECT_GE(again, 0) << log.Text();
    EXPECT_LE(again, 1 + 2 * kFrameTime);
}

}  // namespace
}  // namespace vandoria
