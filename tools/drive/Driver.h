#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game/FramePacer.h"
#include "app/game/Game.h"
#include "drive/Autoplayer.h"
#include "platform/device/services/AddressOpener.h"
#include "platform/ui/UiSystem.h"

namespace vandoria {

/// What is on screen.
struct Sight {
    double time = 0;
    std::string scene;
    /// Empty while there is none, or the loading screen covers it.
    std::string page;
    std::string popup;
    std::vector<std::string> texts;
    std::vector<TappableControl> controls;
    /// The hints and notices that show.
    std::vector<ShownCallout> hints;
};

/// Plays the real game without a window. Input goes in where a player's does, so what is covered or hidden cannot be
/// tapped. Whatever cannot be done throws `std::runtime_error`, saying why.
class Driver {
public:
    /// A simulated clock runs as fast as it can, and stands still while a request is in flight.
    enum class Clock { Simulated, Real };

    /// `start` loads the first scene; without it the game boots.
    Driver(const GameOptions& options, Clock clock, uint64_t seed = Random::FreshSeed(),
           const std::function<void()>& start = {});
    ~Driver();

    /// From here on. The date goes on from where the simulated clock has taken it.
    void UseRealClock();
    /// Sets the simulated clock, which the embedded services read too.
    void SetDate(UtcTime date) { simulatedTime.Advance(date - simulatedTime.Now()); }

    void RunFrame();
    void Run(double seconds);
    /// Fails after 300 seconds of the game's time; `what` names the condition in that message.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what);
    void WaitForPage(const std::string& name);
    void WaitForScene(const std::string& name);
    /// For any text that contains it.
    void WaitForText(const std::string& text);
    void WaitForControl(const std::string& name);
    /// Until the session has the player's data.
    void WaitForLogin();

    /// Shortcuts for a player who is logged in, which show from the next launch: a name and an age, and then the
    /// tutorial and the hero path as done.
    void NamePlayer(const std::string& name);
    void MakeVeteran();

    Sight See() const;
    bool ShowsText(const std::string& text) const;
    bool CanTap(const std::string& name) const;

    /// By object name; "Name#2" is the second of that name.
    void Tap(const std::string& name);
    /// Points are in pixels from the top left.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Type(const std::string& text);
    void Key(const std::string& name, bool down);
    void OpenLink(const std::string& url);
    void SetFocus(bool focused);
    void SetAutoplay(bool on) { autoplayer.isOn = on; }

    void Shoot(const std::string& pngPath);

    Game& GetGame() { return game; }
    /// What the game asked the browser, the mail program or the store to open.
    const std::vector<std::string>& OpenedAddresses() const { return opener.opened; }

private:
    /// Into an offscreen window, made on first use.
    void DrawScreen();
    struct Screen;

    void Send(InputEvent event);

    const GameOptions options;
    Clock clock;
    ManualClock simulatedTime{WallClock::System().Now()};
    FramePacer pacer;
    Autoplayer autoplayer;
    device::RecordingAddressOpener opener;
    Game game;
    /// The last goes first: a sound output or a renderer must not outlive the game.
    std::shared_ptr<void> soundOutput;
    std::unique_ptr<Screen> screen;
};

}  // namespace vandoria
