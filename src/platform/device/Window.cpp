/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the game's own.
 * Polling drains SDL's queue through one translation step, which drops events it has no case for
 * and scales pointer positions from window units to the pixels that `Width` and `Height` report.
 * Failures while opening are thrown with SDL's own reason attached.
 */
#include "platform/device/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>

#include "platform/base/Strings.h"

namespace vandoria::device {
namespace {

using Kind = InputEvent::Kind;

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 270;
constexpr int kDepthBits = 24;
constexpr std::string_view kOffscreenDriver = "offscreen";

// SDL keeps only its latest error text, so this has to run before another SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

std::shared_ptr<void> StartVideo(bool offscreen) {
    // The signal and driver hints are read during initialisation, so they come first. Offscreen,
    // SDL leaves SIGINT and SIGTERM alone; otherwise it turns them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Override priority beats an SDL_VIDEODRIVER set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    // The pointer is null, yet its deleter still runs when the last copy goes, also when the check
    // below throws.
    std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint is set when a driver was asked for, by the offscreen option or through the
    // environment. Then even one that shows nothing is accepted.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == kOffscreenDriver || driver == "dummy")) {
        throw std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
    }
    return video;
}

std::shared_ptr<SDL_Window> OpenWindow(const WindowOptions& options) {
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

    // Offscreen leaves out high density, so that the pixels match the requested size.
    const Uint32 flags = SDL_WINDOW_OPENGL | (options.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Window* const window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                options.width, options.height, flags);
    if (!window) Fail("A window with OpenGL ES 3 could not be opened");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    return {window, SDL_DestroyWindow};
}

std::shared_ptr<void> OpenContext(SDL_Window* window) {
    // Creating the context also makes it current on this thread, which the swap interval below
    // needs.
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    return {context, SDL_GL_DeleteContext};
}

InputEvent Key(Kind kind, const SDL_Keysym& key) {
    return {.kind = kind, .text = ToLower(SDL_GetKeyName(key.sym))};
}

bool IsPaste(const SDL_Keysym& key) {
    return key.sym == SDLK_v && (key.mod & KMOD_CTRL);
}

/// Text entries know control and A by this name.
InputEvent KeyDown(const SDL_Keysym& key) {
    if (key.sym == SDLK_a && (key.mod & KMOD_CTRL)) return {.kind = Kind::KeyDown, .text = "select all"};
    return Key(Kind::KeyDown, key);
}

}  // namespace

// Members are built in the order video, window, context and destroyed in reverse, so the context
// goes while its window still exists. If a later step throws, the earlier ones are released.
Window::Window(const WindowOptions& options)
    : video(StartVideo(options.offscreen)), window(OpenWindow(options)), context(OpenContext(window.get())) {}

int Window::Width() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, nullptr);
    return std::max(width, 1);
}

int Window::Height() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window.get(), nullptr, &height);
    return std::max(height, 1);
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
    return events;
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return events.push_back(
                Pointer(event.button.state ? Kind::PointerDown : Kind::PointerUp, event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return events.push_back(Pointer(Kind::PointerMove, event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            events.push_back(Pointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY));
            events.back().wheel = event.wheel.preciseY;
            return;
        case SDL_KEYDOWN:
            // Control and V becomes the clipboard's text here, and no `KeyDown` is sent for it.
            return events.push_back(IsPaste(event.key.keysym) ? InputEvent{.kind = Kind::Text, .text = Clipboard()}
                                                              : KeyDown(event.key.keysym));
        case SDL_KEYUP: return events.push_back(Key(Kind::KeyUp, event.key.keysym));
        case SDL_TEXTINPUT: return events.push_back({.kind = Kind::Text, .text = event.text.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({Kind::FocusGained});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({Kind::FocusLost});
            return;
        case SDL_QUIT: return events.push_back({Kind::Quit});
    }
}

InputEvent Window::Pointer(Kind kind, int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    // Both axes share one factor: a window 1280 units wide with 2560 pixels has density 2, so a
    // click at (100, 50) becomes (200, 100).
    const float density = static_cast<float>(Width()) / static_cast<float>(std::max(width, 1));
    return {.kind = kind, .x = static_cast<float>(x) * density, .y = static_cast<float>(y) * density};
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::SetIcon(const std::vector<uint8_t>& rgba, int side) {
    // The surface borrows the pixels instead of copying them, so `rgba` must hold `side * side *
    // 4` bytes. The cast is there because SDL takes a mutable pointer.
    SDL_Surface* const icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), side, side, 32,
                                                                 side * 4, SDL_PIXELFORMAT_RGBA32);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_SetWindowIcon(window.get(), icon);
    SDL_FreeSurface(icon);
}

std::string Window::Clipboard() const {
    // SDL allocates this text, so `SDL_free` has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Window::SetClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace vandoria::device
