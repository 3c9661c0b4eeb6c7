#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "platform/online/relay/client/RelayClient.h"
#include "server/relay/RelayServer.h"

namespace vandoria::online {

/// A client that keeps a diary of its events.
struct Witness : RelayClient {
    Witness() {
        const auto refused = [this](RelayError error) { Note("refused", NameOf(error)); };
        onCreatedRoom.Add(this, [this] { Note("created"); });
        onJoinedRoom.Add(this, [this] { Note(LocalPlayer()->hasRejoined ? "rejoined" : "joined"); });
        onLeftRoom.Add(this, [this] { Note("left"); });
        onCreateRoomFailed.Add(this, refused);
        onJoinRoomFailed.Add(this, refused);
        onJoinRandomFailed.Add(this, refused);
        onDisconnected.Add(this, [this](DisconnectCause cause) { Note(NameOf(cause)); });
        onPlayerEnteredRoom.Add(this, [this](const RoomPlayer& p) { Note(p.userId, p.hasRejoined ? "back" : "in"); });
        onPlayerLeftRoom.Add(this, [this](const RoomPlayer& player) { Note(player.userId, "out"); });
        onMasterClientSwitched.Add(this, [this](const RoomPlayer& player) { Note(player.userId, "master"); });
    }

    void Note(std::string_view what, std::string_view detail = {}) {
        diary.push_back(std::string(what) + (detail.empty() ? "" : " ") + std::string(detail));
    }

    std::vector<std::string> diary;
};

/// A real relay on loopback, for which the token of user "ann" is "ticket/secret of ann".
class RelayFixture : public testing::Test {
protected:
    static constexpr std::chrono::seconds kLimit{60};

    static std::string TokenOf(const std::string& user) { return "ticket/secret of " + user; }

    /// Tests hold many clients and rooms at once on one address, and a player in many rooms.
    static constexpr server::RelayLimits kRoomy = {
        .connectionsPerAddress = 256, .roomsPerPlayer = 64, .roomsPerAddress = 256};
    /// A match played faster than real time sends more a second than any player can.
    static constexpr server::RelayLimits kHasty = {
        .connectionsPerAddress = 256, .bytesPerSecond = 1 << 24, .roomsPerPlayer = 64, .roomsPerAddress = 256};

    explicit RelayFixture(const server::RelayLimits& limits = kRoomy) : relay(OpenRelay(limits)), port(relay->Port()) {}

    static std::unique_ptr<server::RelayServer> OpenRelay(const server::RelayLimits& limits = kRoomy) {
        const auto tokenOf = [](const std::string& user, const std::string& ticket) {
            return ticket == "ticket" ? std::optional(TokenOf(user)) : std::nullopt;
        };
        return std::make_unique<server::RelayServer>("127.0.0.1", 0, tokenOf, limits);
    }

    void Reopen(const server::RelayLimits& limits) {
        relay = OpenRelay(limits);
        port = relay->Port();
    }

    RelaySettings SettingsOf(const std::string& user) const {
        return {{"127.0.0.1", port}, TokenOf(user), user, "Nick of " + user, "1.0"};
    }

    Witness& Connect(RelaySettings settings) {
        Witness& client = *clients.emplace_back(std::make_unique<Witness>());
        EXPECT_TRUE(client.Connect(std::move(settings)));
        Settle(client);
        return client;
    }

    Witness& Connect(const std::string& user) { return Connect(SettingsOf(user)); }

    Witness& Seek(const std::string& user, RoomOptions options = Quick()) { return Seek(SettingsOf(user), options); }

    Witness& Seek(RelaySettings settings, RoomOptions options) {
        Witness& client = Connect(std::move(settings));
        EXPECT_TRUE(client.JoinRandomOrCreateRoom(std::move(options)));
        Settle(client);
        return client;
    }

    static RoomOptions Quick() { return {.lobby = Lobby::RandomMatches, .playerTtlMilliseconds = 60'000}; }

    /// Until the client has all its answers, those to its listeners' requests too.
    static void Settle(RelayClient& client) {
        do {
            ASSERT_TRUE(client.Wait(kLimit));
            client.Service();
        } while (client.IsAwaitingAnswer() || client.State() == RelayState::Joining);
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = kLimit) {
        for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
            for (const auto& client : clients) client->Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::unique_ptr<server::RelayServer> relay;
    int port;
    std::vector<std::unique_ptr<Witness>> clients;
};

}  // namespace vandoria::online
