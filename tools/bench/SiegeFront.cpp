#include "SiegeFront.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "SiegeCalls.h"
#include "SiegeGate.h"
#include "platform/base/Json.h"
#include "platform/online/wire/Operations.h"
#include "support/LoopbackCaller.h"
#include "support/TestPlayer.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr size_t kAlmostLargest = (8 << 20) - 1;
constexpr int kAddresses = 32;
constexpr int kBodiesPerAddress = 4;
constexpr int kHeadsPerAddress = 32;
constexpr int kSlowReaders = 16;
constexpr int kReadingAddresses = 2;
constexpr size_t kLargePicture = 7'500'000;
constexpr int kHandshakingAddresses = 16;
constexpr auto kPatience = 8s;
constexpr auto kRound = 500ms;

/// The smallest whole PNG file.
const std::string kOnePixel(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3a\x7e\x9b\x55"
    "\0\0\0\nIDAT\x78\x9c\x63\x60\0\0\0\x02\0\x01\x48\xaf\xa4\x71\0\0\0\0IEND\xae\x42\x60\x82",
    67);

std::string UploadPath() {
    return std::string(online::kRestPath) + "/profile/picture/upload";
}

std::string Head(const std::string& path, size_t length, const std::string& ticket) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: {}\r\n{}\r\n", path,
        length, ticket.empty() ? "" : "Authorization: Bearer " + ticket + "\r\n");
}

/// Without a ticket, sends a picture's head and all but the last byte of its 8 MB, and begins again.
void SendHalfBodies(const FrontSiege& siege, const std::string& address) {
    const std::string head = Head(UploadPath(), kAlmostLargest, "");
    static const std::string body(kAlmostLargest - 1, 'x');
    while (!siege.stop) {
        const int socket = ConnectOrRest(Caller(address, siege.port), siege.tell, "half body not connected", kRound);
        if (socket < 0) continue;
        const bool taken = SendAll(socket, head) && SendAll(socket, body);
        shutdown(socket, SHUT_WR);
        const auto reply = LoopbackCaller::ReadReply(socket);
        close(socket);
        siege.tell(fmt::format("half body {}{}", StatusName(reply), taken ? ", all taken" : ""));
        // A holder of memory, not a flood of connections: one of those is another attack.
        std::this_thread::sleep_for(kRound);
    }
}

/// Holds connections that sent only a head announcing 8 MB, with a live ticket, and opens each again when it closes.
void HoldBareHeads(const FrontSiege& siege, const std::string& address, const std::string& ticket) {
    const std::string head = Head(UploadPath(), kAlmostLargest, ticket);
    std::vector<int> sockets(kHeadsPerAddress, -1);
    while (!siege.stop) {
        for (int& socket : sockets) {
            char answer[512];
            if (socket >= 0) {
                const ssize_t got = recv(socket, answer, sizeof answer - 1, MSG_DONTWAIT);
                if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
                const std::string said = got > 0 ? std::string(answer, 12) : "closed";
                siege.tell("bare head " + said);
                close(std::exchange(socket, -1));
            }
            socket = Caller(address, siege.port).Connect();
            if (socket >= 0 && !SendAll(socket, head)) close(std::exchange(socket, -1));
            if (socket < 0) siege.tell("bare head not connected");
        }
        std::this_thread::sleep_for(kRound);
    }
    for (const int socket : sockets) {
        if (socket >= 0) close(socket);
    }
}

/// Asks for a large picture on connections that read nothing, and asks again whenever one is closed.
void ReadSlowly(const FrontSiege& siege, const std::string& address, const std::string& path) {
    AskWithoutReading({address, siege.port, "GET " + path + " HTTP/1.1\r\n\r\n", kSlowReaders, kRound, "slow reader"},
                      siege.stop, siege.tell);
}

/// The address of a large picture that the reader has put up; empty when the server took none.
std::string PutUpLargePicture(const FrontSiege& siege, const std::string& address) {
    const std::string ticket = TicketOf(address, siege.port, "slow reader");
    std::string picture = kOnePixel.substr(0, kOnePixel.size() - 12) + std::string(kLargePicture, 'x') +
                          kOnePixel.substr(kOnePixel.size() - 12);
    const std::string body =
        "--x\r\nContent-Disposition: form-data; name=\"fileUpload\"; filename=\"a.png\"\r\n"
        "Content-Type: image/png\r\n\r\n" +
        picture + "\r\n--x--\r\n";
    const int socket = Caller(address, siege.port).Connect();
    if (socket < 0) return {};
    SendAll(socket, Head(UploadPath(), body.size(), ticket));
    SendAll(socket, body);
    const auto reply = LoopbackCaller::ReadReply(socket);
    close(socket);
    const auto url = TryFromJson<std::string>(reply.body);
    if (reply.status != 200 || !url) return {};
    return url->substr(url->find("/pictures/"));
}

/// Makes TLS handshakes one after the other, as fast as the server takes them.
void FloodHandshakes(const FrontSiege& siege, const std::string& address) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    const LoopbackCaller caller(address, siege.tlsOrigin, kPatience);
    while (!siege.stop) {
        const int socket = ConnectOrRest(caller, siege.tell, "handshake not connected", kRound);
        if (socket < 0) continue;
        SSL* tls = SSL_new(context);
        SSL_set_fd(tls, socket);
        siege.tell(SSL_connect(tls) == 1 ? "handshake made" : "handshake failed");
        SSL_free(tls);
        close(socket);
    }
    SSL_CTX_free(context);
}

double Percentile(std::vector<double> values, int percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

}  // namespace

void FrontSiege::Attack(const std::function<void(std::function<void()>)>& start) const {
    // Put up before the rest begin, who might crowd it out.
    const std::string picture = PutUpLargePicture(*this, "127.0.5.1");
    for (int i = 0; i < kAddresses; ++i) {
        const std::string address = fmt::format("127.0.3.{}", i + 1);
        for (int j = 0; j < kBodiesPerAddress; ++j) start([this, address] { SendHalfBodies(*this, address); });
    }
    start([this] {
        const std::string ticket = TicketOf("127.0.4.200", port, "bare head sender");
        if (ticket.empty()) tell("bare head sender not logged in");
        std::vector<std::jthread> holders;
        for (int i = 0; i < kAddresses; ++i) {
            holders.emplace_back([this, i, ticket] { HoldBareHeads(*this, fmt::format("127.0.4.{}", i + 1), ticket); });
        }
    });
    start([this, path = picture] {
        if (path.empty()) return tell("large picture refused");
        std::vector<std::jthread> readers;
        for (int i = 0; i < kReadingAddresses; ++i) {
            readers.emplace_back([this, i, path] { ReadSlowly(*this, fmt::format("127.0.5.{}", i + 1), path); });
        }
    });
    for (int i = 0; i < kHandshakingAddresses; ++i) {
        start([this, i] { FloodHandshakes(*this, fmt::format("127.0.5.{}", i + 10)); });
    }
    AttackGate(*this, start);
}

Figures FrontSiege::PingOverTls(std::chrono::seconds most) const {
    TestPlayer player(tlsOrigin, "", certificate);
    std::vector<double> times;
    int failed = 0;
    for (const auto end = Clock::now() + most; !stop && Clock::now() < end;) {
        const auto begin = Clock::now();
        const auto reply = player.Fetch({.method = "POST", .url = tlsOrigin + "/api/ping", .body = "{}"});
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
        failed += reply.status != 200;
        std::this_thread::sleep_for(100ms);
    }
    Figures figures;
    figures["pings"] = times.size();
    figures["failed"] = failed;
    figures["median_ms"] = std::lround(Percentile(times, 50));
    figures["p99_ms"] = std::lround(Percentile(times, 99));
    return figures;
}

void MakeCertificate(const std::string& folder) {
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=siege "
        "-addext subjectAltName=IP:127.0.0.1 -out '" +
        folder + "/certificate.pem' -keyout '" + folder + "/key.pem' 2>/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
}

long PeakMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6)) / 1024;
    }
    return -1;
}

}  // namespace vandoria::bench
