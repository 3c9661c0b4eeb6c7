/*
 * Runs two callers against local test services, one through the C functions of the native client
 * and one through a Caller, and checks which thread each callback arrives on and when callbacks
 * cease. The callbacks get an Observer as their user data and note in it what came and whether it
 * came at the right place. The fixture registers them before it connects; after that, each round
 * of Until services both sides, dispatches the client's events once and then tests a condition.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "platform/base/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/rtc/Caller.h"
#include "platform/rtc/native/SoraExtensions.h"
#include "platform/rtc/native/SoraNative.h"
#include "support/LogCapture.h"
#include "support/RealTime.h"
#include "support/TestServices.h"

namespace vandoria::rtc {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// All that Ann's native client tells her, and where it does.
struct Observer {
    // Taken when the fixture is built, on the thread that also runs the test body and Until.
    const std::thread::id mainThread = std::this_thread::get_id();
    // True just while Until is inside sora_dispatch_events, which is how Check tells a dispatched
    // callback from a stray one.
    bool dispatching = false;
    /// A track or a text came outside `sora_dispatch_events`, or on another thread.
    bool misplaced = false;
    // Neither list has a lock: they rely on the very rule that Check verifies, that tracks and
    // texts come on the main thread.
    std::vector<uint32_t> tracks;
    std::vector<std::string> texts;
    /// Destroyed by the notify callback, if set.
    SoraClient** destroyedByText = nullptr;

    Ear ear;
    // Atomic, as Heard writes these on the sound thread while the test reads them on the main one;
    // the ear has a lock of its own.
    std::atomic<int> soundBlocks = 0;
    std::atomic<bool> soundOnMainThread = false;
    std::atomic<bool> soundNotMono = false;
};

Observer& Of(void* userData) {
    return *static_cast<Observer*>(userData);
}

// The flag is never reset, so one stray call early on still fails the check at the end of a test.
void Check(Observer& observer) {
    if (!observer.dispatching || std::this_thread::get_id() != observer.mainThread) observer.misplaced = true;
}

void Added(uint32_t track, void* userData) {
    Check(Of(userData));
    Of(userData).tracks.push_back(track);
}

void Removed(uint32_t track, void* userData) {
    Check(Of(userData));
    std::erase(Of(userData).tracks, track);
}

void Notified(const char* text, int /*size*/, void* userData) {
    Observer& observer = Of(userData);
    Check(observer);
    observer.texts.emplace_back(text);
    // The exchange nulls the fixture's pointer before sora_destroy runs, so the fixture's
    // destructor can't hand over the same client a second time. The text has been copied into the
    // list by then.
    if (observer.destroyedByText) sora_destroy(std::exchange(*observer.destroyedByText, nullptr));
}

void Heard(const int16_t* buffer, int samples, int channels, void* userData) {
    Observer& observer = Of(userData);
    if (std::this_thread::get_id() == observer.mainThread) observer.soundOnMainThread = true;
    if (channels != 1) observer.soundNotMono = true;
    observer.ear.Add({buffer, static_cast<size_t>(samples)});
    // Long enough for a destroy to meet a callback under way.
    std::this_thread::sleep_for(2ms);
    // Counted after the sleep, so a callback that outlived the destroy would still raise the count
    // and be noticed.
    ++observer.soundBlocks;
}

/// Ann joins through the native interface, as the game does, and Ben through a connection of his own.
class Native : public testing::Test {
protected:
    Native() {
        ann.relay.CreateRoom({.name = "derby"});
        ann.relay.Settle();
        ben.relay.JoinRoom("derby");
        ben.relay.Settle();
        engine.Provide<MediaSystem>(ann.system);
        engine.Provide<online::BackendClient>(ann.relay.account.backend);
        // All four callbacks are set before Connect, so that the first track or block of sound
        // can't slip by unseen.
        sora_set_on_add_track(client, Added, &observer);
        sora_set_on_remove_track(client, Removed, &observer);
        sora_set_on_notify(client, Notified, &observer);
        sora_set_on_handle_audio(client, Heard, &observer);
    }

    // A destructor's body runs before the members go, so the observer that the callbacks write to
    // outlives the client.
    ~Native() override { sora_destroy(client); }

    // Ben connects only if sora_connect returned 0, its value for success here.
    bool Connect() {
        const std::string url = services->Origin() + "/signalling/chat";
        return sora_connect(client, "test", url.c_str(), "derby", "", "sendrecv", 1, 0, nullptr, "", 320, 240, "VP9", 0,
                            0, 1, "", "", "OPUS", 0, 0) == 0 &&
               ben.Connect();
    }

    bool Until(const std::function<bool()>& condition) {
        return Eventually([&] {
            ann.relay.Service();
            ben.Update();
            observer.dispatching = true;
            sora_dispatch_events(client);
            observer.dispatching = false;
            return condition();
        });
    }

    LogCapture log;
    TestServices services;
    Caller ann{services->Origin(), "ann", {"portrait:D02020", "silence"}};
    Caller ben{services->Origin(), "ben", {"portrait:20C020", "tone:1000"}};
    Engine engine{WallClock::System(), 1};
    Observer observer;
    // Declared last, so the client is created when the services, both callers, the engine and the
    // observer already exist.
    SoraClient* client = sora_create();
};

TEST_F(Native, TracksAndTextsComeInsideTheDispatchAndMonoSoundOnItsOwnThread) {
    ASSERT_TRUE(Connect());
    Texture picture;
    ASSERT_TRUE(Until([&] {
        // The second track added is Ben's, whose wall is green. The shirt is expected near the top
        // and the wall near the bottom, the reverse of ShowsUprightPortrait, because this callback
        // delivers the bottom row first.
        if (observer.tracks.size() == 2) sora_get_texture_update_callback()(&picture, observer.tracks[1]);
        return Shows(picture, 0.04f, kShirt) && Shows(picture, 0.95f, kGreen) && observer.ear.Hears(1000) &&
               ben.Is(ConnectionState::Connected);
    })) << log.Text();
    EXPECT_EQ(native::StateOf(client), ConnectionState::Connected);

    ASSERT_TRUE(ben.connection->SendText("B1,IOS"));
    ASSERT_TRUE(Until([&] { return !observer.texts.empty(); }));
    EXPECT_THAT(observer.texts, ElementsAre("B1,IOS"));
    EXPECT_FALSE(observer.misplaced);
    EXPECT_FALSE(observer.soundOnMainThread);
    EXPECT_FALSE(observer.soundNotMono);
}

TEST_F(Native, NoSoundComesOnceAClientIsDestroyedEvenByItsOwnCallback) {
    observer.destroyedByText = &client;
    // Counted while the fixture's client is alive, so its destruction must show as exactly one
    // fewer.
    const int clients = native::LiveClients();
    ASSERT_TRUE(Connect());
    // Sound has to be flowing before the client goes, or the silence afterwards would prove
    // nothing.
    ASSERT_TRUE(Until([&] { return observer.ear.Hears(1000) && ben.Is(ConnectionState::Connected); })) << log.Text();

    ASSERT_TRUE(ben.connection->SendText("bye"));
    ASSERT_TRUE(Until([&] { return client == nullptr; }));
    const int blocks = observer.soundBlocks;
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(observer.soundBlocks, blocks);
    EXPECT_EQ(native::LiveClients(), clients - 1);
}

}  // namespace
}  // namespace vandoria::rtc
