/*
 * Lets two players meet in a room and checks that picture and sound pass between them, that the
 * chat ends with the match, and that a match survives without a chat server. One player runs
 * inside StartOtherPlayer and the other in the test body; Tell and Hear pass player ids between
 * them and keep their steps in order. Every player sends a wall colour and a tone, so the other
 * side can recognise whose picture and voice arrive.
 */
#include <filesystem>

#include <fmt/format.h>

#include "backend/session/PlayFabAuthManager.h"
#include "journeys/OnlineJourneyTest.h"
#include "match/connection/MatchStarters.h"
#include "match/connection/PunManager.h"
#include "match/runner/MatchRunner.h"
#include "media/chat/SoraChat.h"
#include "media/coordinator/SoraManagerV2.h"
#include "platform/audio/Mixer.h"
#include "platform/device/phone/Phone.h"
#include "platform/rtc/Senses.h"
#include "platform/ui/graphics/Image.h"
#include "shell/state/GlobalGameManager.h"

namespace vandoria {
namespace {

using rtc::Ear;

/// The chat's tiles hold the picture bottom row first.
bool ShowsPeer(uint32_t wall) {
    // Height 0.96 lies near the top of the picture, where the wall is, and 0.05 near the bottom,
    // where the shirt is. Checking both rejects a picture that is upside down or of one colour. A
    // missing chat, tile or texture counts as not shown, so this can be polled before the peer has
    // joined.
    const Ref<SoraChat> chat = SoraChat::Instance();
    const Image* const tile = chat ? chat->remoteCamera() : nullptr;
    if (!tile || !tile->texture) return false;
    return rtc::Shows(*tile->texture, 0.96f, wall) && rtc::Shows(*tile->texture, 0.05f, rtc::kShirt);
}

// Linux keeps one entry in this directory for each thread of the process, so the number of entries
// is the number of threads.
size_t Threads() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

class VideoChatTest : public OnlineJourneyTest {
protected:
    /// Listens to what the game plays, from the moment it is launched.
    void ArriveWith(const std::string& name, uint32_t wall, int hertz) {
        // The colour becomes six hexadecimal digits, so 0x00FF00 gives "portrait:00FF00". Camera
        // and microphone are chosen before Arrive, while the phone and the mixer are reached after
        // it.
        options.media.camera = fmt::format("portrait:{:06X}", wall);
        options.media.microphone = fmt::format("tone:{}", hertz);
        Arrive(name, 12);
        Service<device::Phone>().SetAllowed(device::Permission::Camera, true);
        Service<device::Phone>().SetAllowed(device::Permission::Microphone, true);
        // The game's own sound would drown the peer's, which passes every volume control.
        Service<audio::Mixer>().SetVolume("vca:/Mx_master", 0);
        // The lambda holds its own share of the ear, so the ear lives as long as the tap may call
        // it. The left channel is enough for recognising a tone; a value of 0.5 becomes 16383.
        tap = Service<audio::Mixer>().AddTap([ear = ear](std::span<const audio::StereoFrame> mix) {
            std::vector<int16_t> mono;
            for (const audio::StereoFrame& frame : mix) mono.push_back(static_cast<int16_t>(frame.left * 32767));
            ear->Add(mono);
        });
    }

    static std::string OwnId() { return PlayFabAuthManager::Instance()->Current->playerId; }

    // Waits in the order in which things can happen: two players in the room, then the picture,
    // then the voice. The peer's tone must differ from the player's own, or an echo of oneself
    // would pass for the peer.
    void MeetAndWatch(uint32_t peerWall, int peerHertz) {
        driver->WaitUntil(
            [] {
                const auto& client = PunManager::Instance()->Client;
                return client && client->CurrentRoom() && client->CurrentRoom()->players.size() == 2;
            },
            "the other player");
        driver->WaitUntil([&] { return ShowsPeer(peerWall); }, "the peer's picture");
        EXPECT_TRUE(SoraManagerV2::Instance()->isinChat);
        driver->WaitUntil([&] { return ear->Hears(peerHertz); }, "the peer's voice");
    }

    void LeaveAfterTheWhistle() {
        driver->WaitForControl("Exit");
        driver->Tap("Exit");
        driver->WaitForScene("MenuEnterMatch");
    }

    std::shared_ptr<Ear> ear = std::make_shared<Ear>();
    audio::Attachment tap;
};

TEST_F(VideoChatTest, TwoPlayersSeeAndHearEachOtherUntilOneMutesAndTheChatEndsWithTheMatch) {
    StartOtherPlayer([&] {
        ArriveWith("Ben", rtc::kGreen, 1000);
        TapInTurn({"Friends"});
        Tell("ben", OwnId());
        TapInTurn({"RequestsTab", "AcceptRequest", "AcceptInvitation"});
        MeetAndWatch(rtc::kRed, 440);
        Tell("ben hears ann");
        // Ben mutes only after Ann has reported hearing him. If he muted sooner, her wait for his
        // 1000 Hz tone might never be met.
        Hear("ann hears ben");
        SoraManagerV2::Instance()->SetMic(false);
        Tell("ben is muted");
        driver->WaitUntil([] { return MatchRunner::Default() != nullptr; }, "the stadium");
        LeaveAfterTheWhistle();
    });
    ArriveWith("Ann", rtc::kRed, 440);
    // Counted after arrival but before the players meet, so threads that the chat adds are not
    // part of the baseline.
    const size_t threadsBefore = Threads();
    TapInTurn({"Friends"});
    Fill("FriendID", Hear("ben"));
    TapInTurn({"AddFriend"});
    driver->WaitForText("Play Now");
    TapInTurn({"FriendAction"});
    MeetAndWatch(rtc::kGreen, 1000);
    Tell("ann hears ben");
    Hear("ben hears ann");
    Hear("ben is muted");
    driver->WaitUntil([&] { return ear->HearsSilence(); }, "silence");

    driver->WaitUntil([] { return MatchRunner::Default() != nullptr; }, "the stadium");
    // Muting stops the voice but not the picture, which has to carry over into the stadium.
    EXPECT_TRUE(ShowsPeer(rtc::kGreen));
    LeaveAfterTheWhistle();
    driver->WaitUntil([] { return !SoraManagerV2::Instance()->isinChat; }, "the chat's end");
    EXPECT_FALSE(SoraChat::Instance()->remoteCamera());
    // Gives threads that are still winding down time to end before the count, which tolerates two
    // more than at the start.
    driver->Run(3);
    EXPECT_LE(Threads(), threadsBefore + 2);
}

TEST_F(VideoChatTest, ARematchStartsTheChatAgainAndLeavesNoThreadBehind) {
    // Both players run the same steps with names and colours swapped. Each tells its id under its
    // own name and waits for the other's, which PlayFriend needs.
    const auto play = [this](const std::string& name, const std::string& other, uint32_t wall, uint32_t peerWall) {
        ArriveWith(name, wall, 440);
        GlobalGameManager::Instance()->gameConfig.matchduration = 3;
        const size_t threadsBefore = Threads();
        Tell(name, OwnId());
        MatchStarters::PlayFriend(Hear(other));
        driver->WaitUntil([] { return MatchRunner::Default() != nullptr; }, "the stadium");
        driver->WaitUntil([&] { return ShowsPeer(peerWall); }, "the peer's picture");
        const Ref<MatchRunner> first = MatchRunner::Default();
        driver->WaitForControl("PlayAgain");
        driver->Run(0.5);
        driver->Tap("PlayAgain");
        // The reference to the first runner turns false once that runner is gone. Without this
        // check, the picture still showing from the first match would satisfy the wait.
        driver->WaitUntil([&] { return !first && MatchRunner::Default() && ShowsPeer(peerWall); },
                          "the peer's picture in the rematch");
        LeaveAfterTheWhistle();
        driver->WaitUntil([] { return !SoraManagerV2::Instance()->isinChat; }, "the chat's end");
        driver->Run(3);
        EXPECT_LE(Threads(), threadsBefore + 2);
    };
    StartOtherPlayer([&] { play("Ben", "Ann", rtc::kGreen, rtc::kRed); });
    play("Ann", "Ben", rtc::kRed, rtc::kGreen);
}

TEST_F(VideoChatTest, AMatchGoesOnWhenTheForwardingUnitCannotBeReached) {
    const auto play = [this](const std::string& name, const std::string& other) {
        Arrive(name, 3);
        // Set before PlayFriend, so the chat of this match already uses the address that cannot be
        // reached.
        GlobalGameManager::Instance()->SoraChatUrl = "http://127.0.0.1:9/signalling/chat";
        Tell(name, OwnId());
        MatchStarters::PlayFriend(Hear(other));
        driver->WaitUntil([] { return MatchRunner::Default() != nullptr; }, "the stadium");
        // The flag says that the chat was entered, not that a connection came about.
        EXPECT_TRUE(SoraManagerV2::Instance()->isinChat);
        LeaveAfterTheWhistle();
        EXPECT_GE(PlayFabAuthManager::Instance()->UserData->totalMatchPlayed(), 1);
    };
    StartOtherPlayer([&] { play("Ben", "Ann"); });
    play("Ann", "Ben");
}

}  // namespace
}  // namespace vandoria
