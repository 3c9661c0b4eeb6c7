#include "SiegeRooms.h"

#include <map>
#include <thread>

#include <fmt/core.h>

#include "SiegeCrowd.h"
#include "platform/lockstep/network/Packets.h"
#include "platform/online/relay/client/RelayTransport.h"
#include "platform/online/wire/ScriptArguments.h"
#include "simulation/practice/PracticePeer.h"
#include "support/LoopbackCaller.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using namespace online;
using relay::PeerId;
using Clock = std::chrono::steady_clock;

constexpr int kThrowAwayAddresses = 11;
/// As many as one address may make in an hour.
constexpr int kAccountsPerAddress = 50;
constexpr auto kRound = 3s;
constexpr auto kPatience = 5s;
/// How long the joiner is gone: past any time-to-live that a room's maker may ask for below the game's own.
constexpr auto kCut = 2s;
/// Long enough for the relay to seal the ticks of the stranger's match.
constexpr auto kStrangersMatch = 3s;
constexpr char kStrangersAddress[] = "127.0.3.20";
/// The title data's.
constexpr auto kMatchLength = 150s;
constexpr int kBotMatchGems = 2;

/// The reply's record, when the services gave one.
template <class Record>
std::optional<Record> ReplyOf(const LoopbackCaller& caller, const std::string& operation, const std::string& body,
                              const std::string& ticket = {}) {
    const LoopbackCaller::Reply reply = caller.Post(std::string(kOperationsPath) + operation, body, ticket);
    return reply.status == 200 ? TryFromJson<Record>(reply.body) : std::nullopt;
}

/// The account's relay access, made from that address; nothing when the services refused it.
std::optional<RelaySettings> ThrowAwayAccount(const LoopbackCaller& caller, const std::string& device) {
    const auto login = ReplyOf<LoginResult>(caller, LoginRequest::kName, ToJson(LoginRequest{.id = device}));
    if (!login) return std::nullopt;
    const auto token = ReplyOf<RelayToken>(caller, RelayTokenRequest::kName, "{}", login->ticket);
    if (!token || token->port == 0) return std::nullopt;
    return RelaySettings{.relay = {token->host, token->port}, .token = token->token, .userId = login->playerId};
}

/// Pumps until `done`, or for `limit` at most, and tells whether it came.
bool PumpUntil(Crowd& crowd, const std::function<bool()>& done, Clock::duration limit = kPatience) {
    for (const auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        crowd.Pump();
        if (done()) return true;
    }
    return false;
}

/// Makes a room, and cuts its connection so that the place waits a minute.
void MakeThrowAwayRoom(const std::string& address, const RelaySettings& access, const Note& note) {
    Crowd crowd(address, access, 1);
    std::optional<RelayError> made;
    bool ended = false;
    crowd.onAnswer = [&](PeerId peer, int nth, RelayError error) {
        if (nth == 0) crowd.Say(peer, relay::CreateRoom{{.playerTtlMilliseconds = 60'000}});
        if (nth == 1) made = error;
    };
    crowd.onEnded = [&](PeerId, DisconnectCause) { ended = true; };
    const std::optional<PeerId> peer = crowd.Connect();
    if (!peer || !PumpUntil(crowd, [&] { return made.has_value() || ended; })) return note("throw-away room no answer");
    note(fmt::format("throw-away room {}", made ? NameOf(*made) : "sent away"));
    crowd.Close(*peer, DisconnectCause::ServerTimeout);
    PumpUntil(
        crowd, [&] { return ended; }, 1s);
}

void FillRooms(const std::string& origin, int number, const std::atomic<bool>& stop, const Note& note) {
    const std::string address = fmt::format("127.0.3.{}", number);
    const LoopbackCaller caller(address, origin);
    std::vector<RelaySettings> accounts;
    for (int i = 0; i < kAccountsPerAddress && !stop; ++i) {
        auto access = ThrowAwayAccount(caller, fmt::format("throw-away {} {}", number, i));
        note(access ? "room filler's account made" : "room filler's account refused");
        if (access) accounts.push_back(std::move(*access));
    }
    while (!stop) {
        for (std::size_t i = 0; i < accounts.size() && !stop; ++i) MakeThrowAwayRoom(address, accounts[i], note);
        for (const auto end = Clock::now() + 1s; !stop && Clock::now() < end;) std::this_thread::sleep_for(50ms);
    }
}

/// Serves the client until `done`, or for `limit` at most.
bool ServeUntil(RelayClient& client, const std::function<bool()>& done, Clock::duration limit = kPatience) {
    for (const auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
        client.Service();
        if (done()) return true;
    }
    return false;
}

/// A room of a stranger's on a connection of his own, which he leaves at the end, so that he may make the next.
struct StrangersRoom {
    StrangersRoom(const RelaySettings& access, const RoomOptions& options) : crowd(kStrangersAddress, access, 1) {
        crowd.onAnswer = [this, options](PeerId peer, int nth, RelayError error) {
            if (nth == 0) crowd.Say(peer, relay::CreateRoom{options});
            if (nth == 1) answer = error;
            if (nth == 2) left = true;
        };
        crowd.onEnded = [this](PeerId, DisconnectCause) { ended = true; };
        peer = crowd.Connect();
        PumpUntil(crowd, [this] { return answer || ended; });
    }

    bool IsMade() const { return answer == RelayError::None; }

    ~StrangersRoom() {
        if (!peer || ended) return;
        crowd.Say(*peer, relay::LeaveRoom{});
        PumpUntil(
            crowd, [this] { return left || ended; }, 1s);
        crowd.Close(*peer, DisconnectCause::DisconnectByClientLogic);
        PumpUntil(
            crowd, [this] { return ended; }, 1s);
    }

    Crowd crowd;
    std::optional<PeerId> peer;
    std::optional<RelayError> answer;
    bool left = false;
    bool ended = false;
};

RelayClient& Connected(RelayClient& client, TestPlayer& player) {
    client.Connect(player.RelayAccess());
    ServeUntil(client, [&] { return client.State() == RelayState::ConnectedToMaster; });
    return client;
}

}  // namespace

std::vector<RelayAttack> RoomAttacks(const std::string& origin) {
    std::vector<RelayAttack> attacks;
    for (int number = 1; number <= kThrowAwayAddresses; ++number) {
        attacks.push_back(
            [origin, number](const auto& stop, const auto& note) { FillRooms(origin, number, stop, note); });
    }
    return attacks;
}

RoomSiege::RoomSiege(const std::string& origin)
    : joiner(origin, "real joiner"),
      botPlayer(origin, "real bot player"),
      stranger(origin, "a stranger who makes rooms") {}

Figures RoomSiege::Play(Clock::duration length) {
    JoinARoomThatNoOneCanPlay();
    std::map<std::string, int> rejoins;
    for (const auto end = Clock::now() + length; Clock::now() < end;) {
        const auto round = Clock::now();
        ++rejoins[RejoinTheStrangersRoom()];
        std::this_thread::sleep_until(round + kRound);
    }
    Figures figures;
    figures["joiner_after_his_cut"] = rejoins;
    return figures;
}

/// The stranger asks for no kept place; the joiner's place must wait for the game's own rejoin all the same. Tells
/// how his rejoin ended.
std::string RoomSiege::RejoinTheStrangersRoom() {
    const std::string name = fmt::format("no kept place {}", Clock::now().time_since_epoch().count());
    StrangersRoom room(stranger.RelayAccess(), {.name = name, .playerTtlMilliseconds = 0});
    RelayClient client;
    std::optional<RelayError> refusal;
    client.onJoinRoomFailed.Add(&client, [&](RelayError error) { refusal = error; });
    const auto serve = [&](const std::function<bool()>& done, Clock::duration limit) {
        for (const auto end = Clock::now() + limit; Clock::now() < end; std::this_thread::sleep_for(1ms)) {
            client.Service();
            room.crowd.Pump();
            if (done()) return true;
        }
        return false;
    };
    Connected(client, joiner).JoinRoom(name);
    if (!room.IsMade()) return "no room made";
    if (!serve([&] { return client.InRoom(); }, kPatience)) {
        return refusal ? fmt::format("not let in, {}", NameOf(*refusal)) : "not let in";
    }
    client.Disconnect(DisconnectCause::ServerTimeout);
    serve([&] { return client.CanRejoin(); }, kPatience);
    serve([] { return false; }, kCut);
    client.ReconnectAndRejoin();
    if (serve([&] { return client.InRoom() && client.LocalPlayer()->hasRejoined; }, kPatience)) return "rejoined";
    return refusal ? std::string(NameOf(*refusal)) : "no answer";
}

/// The master's configuration no runner can play, so the real player's refuses the opening and sends no input.
void RoomSiege::JoinARoomThatNoOneCanPlay() {
    const std::string name = "an opening that no one can play";
    StrangersRoom room(stranger.RelayAccess(), {.name = name});
    RelayClient client;
    Connected(client, botPlayer).JoinRoom(name);
    if (!room.IsMade() || !ServeUntil(client, [&] { return client.InRoom(); })) return;
    const lockstep::Bytes unplayable =
        lockstep::Encode<lockstep::RunnerPacket>(lockstep::ReadyPacket{{0xFF, 0xFF}, {}});
    sim::PracticePeer peer(1, 1, std::make_unique<RelayTransport>(client));
    lockstep::InputPacket inputs{.firstTick = 1};
    for (const auto end = Clock::now() + kStrangersMatch; Clock::now() < end; std::this_thread::sleep_for(16ms)) {
        client.Service();
        peer.Advance(1 / 60.0);
        inputs.run.inputs.emplace_back();
        room.crowd.Play(*room.peer, unplayable);
        room.crowd.Play(*room.peer, lockstep::Encode<lockstep::RunnerPacket>(inputs));
        room.crowd.Pump();
    }
    botMatchStarted = Clock::now();
    botPlayer.Function<BattleLogCloudReponse>("BattleLog", BattleRecord{.match_stadium = "CityStadium_Game"});
}

bool RoomSiege::BotMatchPaid() {
    if (!botMatchStarted) return false;
    std::this_thread::sleep_until(*botMatchStarted + kMatchLength + 2s);
    return botPlayer.Try(&TestPlayer::Backend::AddCurrency, kGems, kBotMatchGems).result.has_value();
}

}  // namespace vandoria::bench
