#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "journeys/JourneyTest.h"
#include "support/ServerProcess.h"

namespace vandoria {

/// A journey on a `vandoria-server` of its own, where a second player can join from another process.
class OnlineJourneyTest : public JourneyTest {
protected:
    /// `serverSettings` are more of the server's command line.
    explicit OnlineJourneyTest(std::vector<std::string> serverSettings = {})
        : server(shared / "server", std::move(serverSettings)) {
        options.server = server.Origin();
    }
    void TearDown() override;

    /// Runs `play` in a copy of this process, on a profile of its own. Call it before launching the game here.
    /// The test fails if that does, unless it was killed.
    void StartOtherPlayer(const std::function<void()>& play);
    void KillOtherPlayer();

    /// Brings a veteran to the menu on the real clock, with matches of that many seconds. He has let the game use his
    /// camera and his microphone.
    void Arrive(const std::string& name, int matchSeconds);

    /// Leaves a note for the other process, and waits for one, with the game running meanwhile.
    void Tell(const std::string& topic, const std::string& text = {});
    std::string Hear(const std::string& topic);

    TemporaryFolder shared;
    ServerProcess server;

private:
    pid_t other = 0;
};

}  // namespace vandoria
