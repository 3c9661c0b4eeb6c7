#pragma once

#include <optional>

#include "server/Services.h"
#include "support/TemporaryFolder.h"

namespace vandoria {

/// The real services on loopback, with the real data files, an empty database and a clock that stands still.
class TestServices {
public:
    TestServices() { Start(); }

    server::Services* operator->() { return &services.value(); }

    /// Starts them, or starts them again with the same players, at the address they had.
    void Start() {
        Stop();
        services.emplace(options);
        options.listen = "127.0.0.1:" + std::to_string(services->Port());
    }

    void StartOnAnotherPort() {
        const int before = services.value().Port();
        while (services->Port() == before) {
            options.listen = "127.0.0.1:0";
            Start();
        }
    }

    void Stop() { services.reset(); }

    TemporaryFolder folder;
    ManualClock clock{ParseIsoTime("2027-03-01T12:00:00Z").value()};
    /// Read at each start. Like the game's own, they grant what they are asked: a test of the checks says otherwise.
    server::ServiceOptions options{
        .stateFolder = folder / "state", .clock = &clock, .seed = 1, .grants = {.believeClients = true}};

private:
    std::optional<server::Services> services;
};

}  // namespace vandoria
