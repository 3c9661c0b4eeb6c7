#include <csignal>
#include <cstdio>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "server/Services.h"

namespace vandoria {
namespace {

void DeclareRelaySettings(Settings& settings, server::RelayLimits& relay) {
    settings.Add("relay-connections-per-address", relay.connectionsPerAddress,
                 "Relay connections at once from one IP address");
    settings.Add("relay-seconds-to-greet", relay.secondsToGreet,
                 "Seconds in which a new relay connection must prove its token");
    settings.Add("relay-allow-guests", relay.allowGuests, "Let relay clients in that name no player");
    settings.Add("relay-burst-bytes", relay.burstBytes, "Bytes that one relay connection may send at once");
    settings.Add("relay-bytes-per-second", relay.bytesPerSecond, "Bytes a second that one relay connection may send");
}

void DeclareFrontLimits(Settings& settings, server::FrontLimits& limits) {
    settings.Add("connections-per-address", limits.connectionsPerAddress,
                 "HTTP connections open at once from one address; past them the answer is 503");
    settings.Add("connections", limits.connections,
                 "HTTP connections open at once in all; keep it below the process's limit of open files");
    settings.Add("request-seconds", limits.requestSeconds,
                 "Seconds for a request to arrive whole from the moment its connection opens");
    settings.Add("request-bytes-per-second", limits.bytesPerSecond,
                 "The slowest upload allowed for: each of these bytes of a body adds a second to its time");
    settings.Add("answer-seconds", limits.answerSeconds, "Seconds for a caller to take an answer");
    settings.Add("buffered-bytes", limits.bufferedBytes,
                 "Bytes held at once for bodies and answers over 64 KB; past them, 503 (at least 8 MB)");
    settings.Add("buffered-bytes-per-address", limits.bufferedBytesPerAddress,
                 "Bytes held at once for bodies and answers over 64 KB of one address; past them, 503 (at least 8 MB)");
    settings.Add("handshake-threads", limits.handshakeThreads, "Threads that make TLS handshakes (at least 1)");
    settings.Add("workers", limits.workers, "Requests answered at once");
    settings.Add("waiting-requests", limits.waiting, "Whole requests that may wait for a worker; past them, 503");
    settings.Add("password-checks", limits.passwordChecks, "Passwords hashed or checked at once (64 MB each)");
    settings.Add("waiting-password-checks", limits.passwordWaiting,
                 "Password checks that may wait for their turn; past them, 503");
    settings.Add("free-password-failures", limits.freeFailures,
                 "Wrong passwords from one address, or for one e-mail, before each next try has to wait");
    settings.Add("longest-password-back-off", limits.longestBackOffSeconds,
                 "Seconds that the wait after wrong passwords grows to at most");
    settings.Add("accounts-per-address-hourly", limits.accountsPerAddressHourly,
                 "Accounts made from one address within an hour");
}

void DeclareGrantSettings(Settings& settings, server::GrantRules& grants) {
    settings.Add("believe-clients", grants.believeClients,
                 "Grant whatever a player asks for, unchecked: only for a server that nobody shares");
    settings.Add("battles-kept", grants.battlesKept, "The match logs kept of each player; a new one drops the oldest");
}

void DeclareAccessLimits(Settings& settings, server::AccessLimits& limits) {
    settings.Add("most-contacts", limits.mostContacts, "Contacts in one address book that is matched");
    settings.Add("most-sessions", limits.mostSessions, "Tickets a player holds; a new login ends his oldest");
    settings.Add("most-friend-requests", limits.mostFriendRequestsADay, "Friend requests one player sends in a day");
    settings.Add("most-seats", limits.mostSeats, "Seats of the forwarding unit, for chat partners and publishers");
    settings.Add("seat-opening-seconds", limits.seatOpeningSeconds,
                 "Seconds a chat or stream link has to open before its seat is given up");
    settings.Add("stream-hosts", limits.streamHosts,
                 "Hosts, with the names under them, that streams may be restreamed to, separated by blanks");
    settings.Add("any-stream-host", limits.anyStreamHost,
                 "For tests: restreams to any host, loopback and private addresses too");
}

void DeclareSettings(Settings& settings, server::ServiceOptions& options) {
    settings.Add("data", options.stateFolder, "The folder of the database, its key, the log and the outbox");
    settings.Add("listen", options.listen, "HOST:PORT to listen on; port 0 picks a free one");
    settings.Add("game-data", options.gameDataFolder, "The folder of the title data, catalogues, tables and pictures");
    settings.Add("certificate", options.certificate, "A PEM certificate chain; with it the server speaks HTTPS");
    settings.Add("private-key", options.privateKey, "The PEM key of the certificate");
    settings.Add("public-origin", options.publicOrigin, "How links in mails begin, such as https://example.org");
    settings.Add("signalling-key", options.signallingKey, "A key that clients must show to chat or to stream");
    settings.Add("country", options.country, "The country code given as every player's location");
    DeclareRelaySettings(settings, options.relay);
    DeclareFrontLimits(settings, options.front);
    DeclareGrantSettings(settings, options.grants);
    DeclareAccessLimits(settings, options.access);
}

void ServeUntilStopped(const server::ServiceOptions& options) {
    // Blocked before any thread exists, so that they all leave these signals to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::Services services(options);
    Log::OpenFile(options.stateFolder + "/server.log");
    Log::Info("Listening on {}", services.Origin());
    fmt::print("Listening on {}\n", services.Origin());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace vandoria

int main(int argc, char** argv) {
    using namespace vandoria;

    server::ServiceOptions options{.stateFolder = "vandoria-server-data", .listen = "127.0.0.1:7460"};
    Settings settings("Vandoria's online services, for several players.");
    DeclareSettings(settings, options);
    if (const auto exitCode = settings.Parse(argc, argv, [&] { return options.stateFolder + "/settings.ini"; })) {
        return *exitCode;
    }

    try {
        ServeUntilStopped(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vandoria-server: {}\n", error.what());
        return 1;
    }
}
