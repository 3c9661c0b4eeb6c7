#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Benchmarks.h"
#include "RelayPlayer.h"
#include "SiegeBudget.h"
#include "SiegeBusyTries.h"
#include "SiegeFront.h"
#include "SiegePasswords.h"
#include "SiegeRelay.h"
#include "SiegeRooms.h"
#include "SiegeTransport.h"
#include "platform/lockstep/network/Codec.h"
#include "platform/online/relay/protocol/UdpHost.h"
#include "platform/rtc/link/Signalling.h"
#include "support/LoopbackCaller.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Backend = TestPlayer::Backend;

/// The attackers' head start, before the real players come.
constexpr auto kHeadStart = 5s;
constexpr int kMostReads = 400;
constexpr auto kReadPause = 40ms;
constexpr int kReadsPerLogin = 10;
/// How long an attacker waits for the server before he gives up on a request.
constexpr auto kAttackerPatience = 8s;

constexpr int kRelayConnections = 1024;
constexpr int kSlowSenders = 64;
constexpr int kWrongLogins = 64;
constexpr int kUploaders = 2;
constexpr int kContacts = 38'000;
constexpr int kSeatRequests = 128;
constexpr auto kSeatRound = 5s;

/// Each attacker has a loopback address of his own, so that the real players' 127.0.0.1 is another.
enum Attacker { kRelayFlood = 2, kSlowSender, kPasswordGuesser, kUploader, kSeatTaker };

std::string AddressOf(Attacker attacker) {
    return "127.0.0." + std::to_string(attacker);
}

/// What the attackers saw, by status.
struct Tally {
    void Add(const std::string& what) {
        const std::scoped_lock lock(mutex);
        ++counts[what];
    }

    Figures ToFigures() {
        const std::scoped_lock lock(mutex);
        Figures figures = Figures::object();
        for (const auto& [what, count] : counts) figures[what] = count;
        return figures;
    }

    std::mutex mutex;
    std::map<std::string, int> counts;
};

using Reply = LoopbackCaller::Reply;

LoopbackCaller Caller(Attacker attacker, int port) {
    return LoopbackCaller(AddressOf(attacker), "http://127.0.0.1:" + std::to_string(port), kAttackerPatience);
}

Reply Post(Attacker from, int port, const std::string& path, const std::string& body, const std::string& ticket = {}) {
    return Caller(from, port).Post(path, body, ticket);
}

std::string StatusName(const Reply& reply) {
    return reply.status == 0 ? "no answer" : std::to_string(reply.status);
}

/// A throw-away account's ticket, or nothing when the server made none.
std::string LogInAs(Attacker from, int port, const std::string& device) {
    const Reply reply = Post(from, port, std::string(online::kOperationsPath) + online::LoginRequest::kName,
                             ToJson(online::LoginRequest{.id = device, .info = {}}));
    if (reply.status != 200) return {};
    return TryFromJson<online::LoginResult>(reply.body).value_or(online::LoginResult{}).ticket;
}

/// Takes every place of the relay as a guest, and takes each again as soon as it is dropped.
void FloodRelay(online::Endpoint relay, const std::atomic<bool>& stop, Tally& tally) {
    using Kind = online::relay::PeerEvent::Kind;
    online::relay::UdpHost host({.listen = online::relay::UdpAddress::Resolve(AddressOf(kRelayFlood), 0),
                                 .maxPeers = kRelayConnections,
                                 .largestPacket = 64 << 10,
                                 .timeout = 10s});
    const auto address = online::relay::UdpAddress::Resolve(relay.host, relay.port).value();
    for (int i = 0; i < kRelayConnections; ++i) host.Connect(address);
    const lockstep::Bytes hello = lockstep::Encode(online::relay::Request{online::relay::Hello{}});
    while (!stop) {
        for (auto event = host.Poll(10ms); event && !stop; event = host.Poll()) {
            if (event->kind == Kind::Connected) {
                host.Send(event->peer, online::relay::Channel::Control, hello);
                tally.Add("relay connected");
            } else if (event->kind == Kind::Disconnected) {
                tally.Add("relay dropped");
                host.Connect(address);
            }
        }
    }
    host.AbortAll(online::DisconnectCause::DisconnectByClientLogic);
}

/// Each sends a request one byte a second, and begins again on a new connection whenever the server hangs up.
void SendSlowly(int port, const std::atomic<bool>& stop, Tally& tally) {
    const std::string request = fmt::format(
        "POST /api/ping HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/json\r\nContent-Length: "
        "2\r\n\r\n{{}}",
        port);
    struct Sender {
        int socket = -1;
        size_t sent = 0;
    };
    std::vector<Sender> senders(kSlowSenders);
    for (auto next = Clock::now(); !stop; next += 1s) {
        for (Sender& sender : senders) {
            char answer[256];
            if (sender.socket >= 0 && recv(sender.socket, answer, sizeof answer, MSG_DONTWAIT) >= 0) {
                close(std::exchange(sender.socket, -1));
                tally.Add("slow sender hung up on");
            }
            if (sender.socket < 0 || sender.sent == request.size()) {
                if (sender.socket >= 0) close(sender.socket);
                sender = {Caller(kSlowSender, port).Connect(), 0};
            }
            if (sender.socket >= 0 && send(sender.socket, &request[sender.sent], 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
                ++sender.sent;
            }
        }
        std::this_thread::sleep_until(next + 1s);
    }
    for (const Sender& sender : senders) {
        if (sender.socket >= 0) close(sender.socket);
    }
}

constexpr char kVictim[] = "victim@example.com";

void GuessPasswords(int port, const std::atomic<bool>& stop, Tally& tally) {
    const std::string body = ToJson(online::EmailLoginRequest{{.email = kVictim, .password = "not the password"}});
    while (!stop) {
        tally.Add("wrong password " + StatusName(Post(kPasswordGuesser, port, "/api/login-with-email", body)));
    }
}

void UploadContacts(int port, int number, const std::atomic<bool>& stop, Tally& tally) {
    std::string book = R"({"contacts":[)";
    for (int i = 0; i < kContacts; ++i) book += fmt::format(R"({}{{"email":"{}@x.io"}})", i ? "," : "", i);
    book += "]}";
    const std::string ticket = LogInAs(kUploader, port, fmt::format("uploader {}", number));
    if (ticket.empty()) tally.Add("uploader not logged in");
    while (!stop) {
        tally.Add("upload " +
                  StatusName(Post(kUploader, port, std::string(online::kRestPath) + "/contacts", book, ticket)));
    }
}

/// Enough of an offer to pass for one.
std::string FakeOffer(int number) {
    std::string offer = fmt::format(
        "v=0\r\no=- {0} 0 IN IP4 0.0.0.0\r\ns=-\r\nt=0 "
        "0\r\na=ice-ufrag:u{0}\r\na=ice-pwd:p{0}aaaaaaaaaaaaaaaaaaaaaa\r\n"
        "a=fingerprint:sha-256 "
        "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89\r\n",
        number);
    const char* kinds[] = {"video 9 UDP/TLS/RTP/SAVPF 96", "video 9 UDP/TLS/RTP/SAVPF 97",
                           "audio 9 UDP/TLS/RTP/SAVPF 111", "application 9 UDP/DTLS/SCTP webrtc-datachannel"};
    for (int lane = 0; lane < 4; ++lane) {
        offer += fmt::format("m={}\r\na=mid:{}\r\na=ssrc:{} cname:x\r\n", kinds[lane], lane, 1000 + number * 4 + lane);
    }
    return offer;
}

void TakeSeats(int port, const std::atomic<bool>& stop, Tally& tally) {
    std::vector<std::string> tickets;
    for (int i = 0; i < kSeatRequests && !stop; ++i) {
        tickets.push_back(LogInAs(kSeatTaker, port, fmt::format("throw-away {}", i)));
        tally.Add(tickets.back().empty() ? "throw-away account refused" : "throw-away account made");
    }
    while (!stop) {
        const auto round = Clock::now();
        for (int i = 0; i < static_cast<int>(tickets.size()) && !stop; ++i) {
            const bool chat = i % 2;
            const std::string path = fmt::format("/signalling/{}{}", chat ? "chat" : "stream", rtc::kJoinPath);
            const rtc::JoinRequest join{.channel = fmt::format("channel {}", i), .offer = FakeOffer(i)};
            tally.Add(fmt::format("{} seat {}", chat ? "chat" : "stream",
                                  StatusName(Post(kSeatTaker, port, path, ToJson(join), tickets[i]))));
        }
        while (!stop && Clock::now() < round + kSeatRound) std::this_thread::sleep_for(50ms);
    }
}

/// Whether a relay match between two real players sealed every tick.
/// `attack` is given the port of the home player's relay client, or 0 when it cannot be told among others.
bool PlayMatch(const std::string& origin, std::vector<std::string>& errors, std::mutex& errorsMutex,
               const std::function<void(int port)>& attack) {
    try {
        TestPlayer homeAccount(origin, "real home player");
        TestPlayer awayAccount(origin, "real away player");
        const std::set<int> portsBefore = OwnClientPorts();
        RelayPlayer home(homeAccount.RelayAccess(), 1, 0);
        std::set<int> homePorts;
        std::ranges::set_difference(OwnClientPorts(), portsBefore, std::inserter(homePorts, homePorts.end()));
        std::jthread attacker([&] { attack(homePorts.size() == 1 ? *homePorts.begin() : 0); });
        RelayPlayer away(awayAccount.RelayAccess(), 1, 1);
        PlayInRealTime(kPlayTime, [&](double seconds) {
            home.Play(seconds);
            away.Play(seconds);
        });
        return home.WasServed(kLeastTicks) && away.WasServed(kLeastTicks);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(errorsMutex);
        errors.push_back(error.what());
        return false;
    }
}

/// Null when there is none.
Figures Percentile99(std::vector<double> values) {
    if (values.empty()) return nullptr;
    std::ranges::sort(values);
    return std::lround(values[std::min(values.size() - 1, values.size() * 99 / 100)]);
}

template <class Result>
double Time(std::optional<Result>& result, const std::function<std::optional<Result>()>& work) {
    const auto start = Clock::now();
    result = work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

Figures MeasureSiege() {
    const TemporaryFolder folder;
    // Started with the usual limit of open files, which it has to raise by itself.
    const ServerProcess server = [&] {
        const UsualFileLimit usual;
        return ServerProcess(folder.Path());
    }();
    const std::string& origin = server.Origin();
    const TemporaryFolder tlsFolder;
    MakeCertificate(tlsFolder.Path());
    const ServerProcess tlsServer(tlsFolder.Path(), {"--certificate", tlsFolder.Path() + "/certificate.pem",
                                                     "--private-key", tlsFolder.Path() + "/key.pem"});
    const int port = std::stoi(origin.substr(origin.rfind(':') + 1));

    TestPlayer player(origin, "");
    const online::Endpoint relay = TestPlayer(origin, "a look at the relay").RelayAccess().relay;
    if (Post(kPasswordGuesser, port, "/api/register",
             ToJson(online::RegisterRequest{{.email = kVictim, .password = "the right password"}}))
            .status != 200) {
        throw std::runtime_error("the victim could not register");
    }

    std::atomic<bool> stop = false;
    Tally tally;
    const Note note = [&tally](const std::string& what) { tally.Add(what); };
    const FrontSiege front{port, tlsServer.Origin(), tlsFolder.Path() + "/certificate.pem", stop, note};
    std::vector<std::jthread> attackers;
    // Destroyed first, so that the attackers stop however this ends.
    const struct Stopping {
        std::atomic<bool>& stop;
        ~Stopping() { stop = true; }
    } stopping{stop};
    const auto attack = [&](const std::function<void()>& work) {
        attackers.emplace_back([&tally, work] {
            try {
                work();
            } catch (const std::exception& error) {
                tally.Add(std::string("attacker gave up: ") + error.what());
            }
        });
    };
    attack([&] { FloodRelay(relay, stop, tally); });
    attack([&] { FloodConnects(relay, stop, note); });
    attack([&] { SendSlowly(port, stop, tally); });
    for (int i = 0; i < kWrongLogins; ++i) attack([&] { GuessPasswords(port, stop, tally); });
    for (int i = 0; i < kUploaders; ++i) attack([&, i] { UploadContacts(port, i, stop, tally); });
    attack([&] { TakeSeats(port, stop, tally); });
    attack([&] { GuessPasswordsAtOnce(port, stop, note); });
    attack([&] { TryPasswordsWhileBusy(port, stop, note); });
    for (const RelayAttack& relayAttack : RelayAttacks(origin)) attack([&, relayAttack] { relayAttack(stop, note); });
    for (const RelayAttack& roomAttack : RoomAttacks(origin)) attack([&, roomAttack] { roomAttack(stop, note); });
    RoomSiege rooms(origin);
    const BudgetSiege budget{port, stop, note};
    const std::string largestPicture = budget.PutUpPicture();
    front.Attack([&](std::function<void()> work) { attack(work); });
    budget.Attack(largestPicture, [&](std::function<void()> work) { attack(work); });
    std::this_thread::sleep_for(kHeadStart);

    std::vector<std::string> errors;
    std::mutex errorsMutex;
    const auto fail = [&](const online::BackendError& error) {
        const std::scoped_lock lock(errorsMutex);
        errors.push_back(error.message.empty() ? "no answer" : error.message);
    };

    bool matchWhole = false;
    std::atomic<bool> matchOver = false;
    std::atomic<bool> playersMade = false;
    std::jthread match([&] {
        matchWhole = PlayMatch(origin, errors, errorsMutex, [&](int port) {
            playersMade = true;
            AttackPlayer(relay, port, stop, note);
        });
        matchOver = true;
    });
    Figures joins;
    std::jthread joining([&] {
        // Not before, so that the newcomers' ports are not mistaken for the home player's.
        while (!playersMade && !matchOver) std::this_thread::sleep_for(10ms);
        joins = JoinAsNewPlayers(origin, matchOver);
    });
    Figures amongRooms;
    std::jthread roomPlayers([&] {
        try {
            amongRooms = rooms.Play(kPlayTime);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(errorsMutex);
            errors.push_back(error.what());
        }
    });
    Figures tlsPings;
    std::jthread pinging([&] { tlsPings = front.PingOverTls(kPlayTime); });

    std::vector<double> logins;
    std::vector<double> reads;
    const auto end = Clock::now() + kPlayTime;
    bool loggedIn = false;
    for (int i = 0; i < kMostReads && Clock::now() < end; ++i) {
        if (i % kReadsPerLogin == 0 || !loggedIn) {
            std::optional<online::LoginResult> login;
            logins.push_back(Time<online::LoginResult>(login, [&] {
                auto outcome = player.Try(&Backend::Login, online::LoginRequest{.id = "real player"});
                if (!outcome.result) fail(outcome.error);
                return outcome.result;
            }));
            loggedIn = login.has_value();
            if (!loggedIn) continue;
        }
        std::optional<online::InventoryResult> inventory;
        reads.push_back(Time<online::InventoryResult>(inventory, [&] {
            auto outcome = player.Try(&Backend::GetInventory);
            if (!outcome.result) fail(outcome.error);
            return outcome.result;
        }));
        std::this_thread::sleep_for(kReadPause);
    }
    match.join();
    joining.join();
    roomPlayers.join();
    const long peak = PeakMegabytes(server.Pid());
    stop = true;
    pinging.join();
    attackers.clear();
    amongRooms["bot_match_paid"] = rooms.BotMatchPaid();

    Figures figures;
    figures["login_p99_ms"] = Percentile99(logins);
    figures["inventory_p99_ms"] = Percentile99(reads);
    figures["logins"] = logins.size();
    figures["inventory_reads"] = reads.size();
    figures["match_whole"] = matchWhole;
    figures["server_peak_mb"] = peak;
    figures["tls_pings_under_handshake_flood"] = tlsPings;
    figures["new_players_in_a_room"] = joins;
    figures["among_strangers_rooms"] = amongRooms;
    figures["errors"] = errors.size();
    figures["error_kinds"] = std::set(errors.begin(), errors.end());
    figures["attackers_saw"] = tally.ToFigures();
    return figures;
}

}  // namespace vandoria::bench
