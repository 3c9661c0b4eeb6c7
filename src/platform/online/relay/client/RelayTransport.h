#pragma once

#include "platform/base/Log.h"
#include "platform/lockstep/network/NetworkRunner.h"
#include "platform/online/relay/client/RelayClient.h"

namespace vandoria::online {

/// Carries a runner's packets over a relay client, through drops and rejoins. It may outlive the client.
class RelayTransport final : public lockstep::Transport {
public:
    explicit RelayTransport(RelayClient& client) : client(client) {}

    void Send(const lockstep::Bytes& packet) override {
        if (client) client->SendMatchPacket(packet);
    }

    std::optional<lockstep::Bytes> Receive() override { return client ? client->TakeMatchPacket() : std::nullopt; }

private:
    Ref<RelayClient> client;
};

/// Makes the runner of the one match that the client's room can hold; slots go by player number. Service the client
/// before advancing it. Desyncs and failures are logged as errors. Throws when the client is in no room.
template <lockstep::Game G>
std::unique_ptr<lockstep::NetworkRunner<G>> MakeRelayRunner(RelayClient& client, const typename G::Config& config,
                                                            lockstep::RunnerCallbacks<G> callbacks,
                                                            lockstep::NetworkCallbacks network = {}) {
    const Room* room = client.CurrentRoom();
    if (!room || room->PlayerCount() > G::kMaxPlayers) throw std::invalid_argument("no room that fits the match");
    const lockstep::Seating seating{room->PlayerCount(), static_cast<int>(client.LocalPlayer() - room->players.data())};

    network.onDesync = [next = std::move(network.onDesync)](std::int32_t tick) {
        Log::Error("The players' checksums differ at tick {}", tick);
        if (next) next(tick);
    };
    network.onFailed = [next = std::move(network.onFailed)](std::string_view reason) {
        Log::Error("The match cannot go on: {}", reason);
        if (next) next(reason);
    };
    return std::make_unique<lockstep::NetworkRunner<G>>(config, seating, std::make_unique<RelayTransport>(client),
                                                        std::move(callbacks), std::move(network));
}

}  // namespace vandoria::online
