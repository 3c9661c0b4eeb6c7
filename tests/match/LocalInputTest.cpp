#include "match/input/ButtonTouch.h"
#include "match/input/LocalInput.h"
#include "platform/engine/services/Keyboard.h"
#include "support/EngineTest.h"

namespace vandoria {
namespace {

struct LocalInputTest : EngineTest {
    /// Plays `script` and returns whether the pass was down in each tick: `v` and `^` press and let go of the pass
    /// key or button, `|` ends a frame, and `t` runs a tick.
    std::string Play(std::string_view script, bool onScreen) {
        std::string ticks;
        for (const char step : script) {
            if (step == '|') RunFrames(1);
            if (step == 't') ticks += input.PollInput().Pass.IsDown() ? '1' : '0';
            if (step != 'v' && step != '^') continue;
            if (onScreen) {
                step == 'v' ? button->OnPressed() : button->OnReleased();
            } else {
                Service<Keyboard>().Handle(
                    {.kind = step == 'v' ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .text = "j"});
            }
        }
        return ticks;
    }

    LocalInput& input = CreateObject("Input").Add<LocalInput>();
    Ref<ButtonTouch> button = input.passBTN = CreateObject("Pass").Add<ButtonTouch>();
};

TEST_F(LocalInputTest, EveryPressReachesTheNextTickAndOnlyThatOne) {
    const struct {
        const char* script;
        const char* ticks;
    } cases[] = {
        {"t v^| t t", "010"},                 // came and went in a frame without a tick
        {"t v^ v^| t t t t", "01010"},        // twice before a tick: still two presses
        {"t v| t t ^| t", "0110"},            // held
        {"t v t ^v t t", "0101"},             // let go and pressed again between two ticks
        {"t v^v^v^v^| t t t t t", "010100"},  // a flurry does not play out for long
    };
    for (const bool onScreen : {false, true}) {
        for (const auto& [script, ticks] : cases) {
            EXPECT_EQ(Play(script, onScreen), ticks) << script << (onScreen ? " on the screen" : " on the keys");
            Play("^| t t", onScreen);
        }
    }
}

TEST_F(LocalInputTest, KeysPressedBeforeTheMatchAreNotPlayed) {
    Play("v^| v^| v^|", false);
    EXPECT_EQ(Play("t t", false), "00");
}

}  // namespace
}  // namespace vandoria
