#pragma once

#include <memory>

#include "app/game/GameOptions.h"
#include "platform/base/Clock.h"
#include "platform/base/InputEvent.h"
#include "platform/base/Random.h"

namespace vandoria {

namespace device {
class AddressOpener;
}
namespace server {
class Services;
}

/// What differs between the player's program and the driver. Both must outlive the game.
struct GameHost {
    const WallClock& clock;
    device::AddressOpener& addressOpener;
    uint64_t seed = Random::FreshSeed();
};

/// The whole game but for its window, its sound card and its main loop: the engine, the services that it offers, and
/// the scenes. No scene is loaded until the caller loads one.
class Game {
public:
    /// Throws, with a sentence fit for the player, when the profile or the services are of no use.
    Game(const GameOptions& options, const GameHost& host);
    ~Game();

    void Resize(int width, int height);
    /// It takes effect at the start of the next frame.
    void Handle(InputEvent event);
    void RunFrame(float seconds);
    bool WantsToQuit() const;

    /// For a simulated clock: blocks until every request has its reply, which the next frame delivers.
    void AwaitReplies();

    /// None when it plays on another server.
    server::Services* EmbeddedServices();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace vandoria
