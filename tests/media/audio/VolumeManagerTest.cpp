/*
 * Follows the volume of the game's sound as chat and stream modes begin and end. VolumeManager
 * keeps the modes and the remembered full volume in static state, and the tests read the result
 * from the mixer that the engine provides.
 */
#include "media/audio/VolumeManager.h"
#include "platform/audio/Mixer.h"
#include "support/EngineTest.h"

namespace vandoria {
namespace {

struct GameSound {
    audio::Mixer mixer{{.buses = {{"bus:/Game", 1, {VolumeManager::kInGameAudio}}},
                        .events = {{.path = "event:/Kick", .bus = "bus:/Game"}}}};
};

// The mixer's base comes first, so the mixer outlives the engine that uses it.
class VolumeManagerTest : protected GameSound, public EngineTest {
protected:
    VolumeManagerTest() {
        engine.Provide<audio::Mixer>(mixer);
        SetControl(0.65f);
    }

    float Control() const { return mixer.Volume(VolumeManager::kInGameAudio); }
    void SetControl(float volume) { mixer.SetVolume(VolumeManager::kInGameAudio, volume); }
};

TEST_F(VolumeManagerTest, AChatDucksTheGameSoundAndGivesItBack) {
    VolumeManager::inChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.5f);
    EXPECT_TRUE(VolumeManager::InChat());
    VolumeManager::outChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.65f);
    EXPECT_FALSE(VolumeManager::InChat());
}

TEST_F(VolumeManagerTest, OnlyTheFirstModeDucksAndLeavingEitherRestores) {
    VolumeManager::inStreamMode();
    VolumeManager::inChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.5f);
    // The stream came first and holds the duck, so entering the chat neither lowers the volume
    // again nor sets the chat's flag.
    EXPECT_FALSE(VolumeManager::InChat());

    VolumeManager::outChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.65f);
    EXPECT_TRUE(VolumeManager::InStream());
    // Moved away from 0.65 so that the next check proves that leaving the stream writes the volume
    // again.
    SetControl(0.2f);
    VolumeManager::outStreamMode();
    EXPECT_FLOAT_EQ(Control(), 0.65f);
    EXPECT_FALSE(VolumeManager::InStream());
}

TEST_F(VolumeManagerTest, LeavingWithoutADuckChangesNothing) {
    VolumeManager::outChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.65f);
    EXPECT_EQ(VolumeManager::InGameVolume(), 0);
}

TEST_F(VolumeManagerTest, TheFullVolumeIsReadAtTheFirstDuckOnlyAndASilentOneIsLeftAlone) {
    VolumeManager::inChatMode();
    VolumeManager::outChatMode();
    // The remembered volume is still 0.65, so this 0.3 is not taken as the new full volume.
    SetControl(0.3f);
    VolumeManager::inChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.5f);
    VolumeManager::outChatMode();

    // With nothing remembered and the control at zero, entering sets the flag but finds no volume
    // to give back. Leaving therefore keeps the 0.4 set in between.
    VolumeManager::InGameVolume() = 0;
    SetControl(0);
    VolumeManager::inChatMode();
    EXPECT_TRUE(VolumeManager::InChat());
    SetControl(0.4f);
    VolumeManager::outChatMode();
    EXPECT_FLOAT_EQ(Control(), 0.4f);
}

}  // namespace
}  // namespace vandoria
