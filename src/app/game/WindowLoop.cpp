/*
 * Runs the game in a desktop window: it sets up the window, game, sound and renderer, then repeats
 * input, update and drawing until the game wants to quit.
 */
#include "app/game/WindowLoop.h"

#include "app/game/FramePacer.h"
#include "app/game/Game.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Window.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/engine/Engine.h"
#include "platform/render/Pictures.h"
#include "platform/render/Renderer.h"

namespace vandoria {

void PlayInWindow(const GameOptions& options, const std::function<void()>& start) {
    constexpr int kIconSide = 128;
    device::Window window({.width = options.width, .height = options.height});
    window.SetIcon(render::RasteriseSvg(Art("icons/ball")->svg, kIconSide).pixels, kIconSide);

    // Declared before the game, which keeps a reference to it and must be destroyed first.
    device::DesktopAddressOpener opener;
    Game game(options, {WallClock::System(), opener});
    // Possible only now, since constructing the game is what creates the engine.
    Engine::Current().Provide<device::Window>(window);
    const auto sound = audio::AudioOutput::Open(Service<audio::Mixer>());
    render::Renderer renderer;
    start();

    for (FramePacer pacer; !game.WantsToQuit();) {
        // The pacer caps the step at a third of a second, so a stall of two seconds moves the game
        // on by only 0.33.
        const float seconds = pacer.AwaitNextFrame();
        for (InputEvent& event : window.PollEvents()) game.Handle(std::move(event));
        // Taken after the events, so that the frame is laid out for the size at which it is drawn.
        game.Resize(window.Width(), window.Height());
        game.RunFrame(seconds);
        renderer.Draw(window.Width(), window.Height());
        window.Present();
    }
}

}  // namespace vandoria
