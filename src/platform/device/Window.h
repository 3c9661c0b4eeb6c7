#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/InputEvent.h"

struct SDL_Window;
union SDL_Event;

namespace vandoria::device {

struct WindowOptions {
    std::string title = "Vandoria";
    int width = 1280;
    int height = 720;
    /// Draws into memory of exactly that size and needs no display.
    bool offscreen = false;
};

/// The game's window, with an OpenGL ES 3 context that is current on the thread that made it.
class Window {
public:
    /// Throws `std::runtime_error`, with a sentence fit for the player, when there is no display or no such context.
    explicit Window(const WindowOptions& options);

    /// The size of the picture in pixels, which on a dense screen is more than was asked for.
    int Width() const;
    int Height() const;

    /// What the player did since the last call. The paste shortcut arrives as `Text`.
    std::vector<InputEvent> PollEvents();
    /// Shows what was drawn, waiting for the screen's refresh where the driver can.
    void Present();

    /// `rgba` is a square picture, `side` pixels wide.
    void SetIcon(const std::vector<uint8_t>& rgba, int side);

    std::string Clipboard() const;
    /// Tells whether the text is on the clipboard.
    bool SetClipboard(const std::string& text);

private:
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events) const;
    InputEvent Pointer(InputEvent::Kind kind, int x, int y) const;

    std::shared_ptr<void> video;
    std::shared_ptr<SDL_Window> window;
    std::shared_ptr<void> context;
};

}  // namespace vandoria::device
