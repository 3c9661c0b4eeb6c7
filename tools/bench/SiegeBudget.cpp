#include "SiegeBudget.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "SiegeCalls.h"
#include "platform/base/Json.h"
#include "platform/online/wire/Operations.h"
#include "support/LoopbackCaller.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kUnreadAddresses = 4;
/// An address's share of the budget is four of the largest.
constexpr int kUnreadPerAddress = 4;
constexpr int kAskers = 32;
constexpr int kAskingAddresses = 8;
constexpr int kUploaders = 16;
constexpr int kHeldConnections = 1100;
constexpr auto kRound = 100ms;
/// Room for the form's boundaries within the largest body.
constexpr size_t kPictureBytes = (8 << 20) - 256;

/// The smallest whole PNG file.
const std::string kOnePixel(
    "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0\x3a\x7e\x9b\x55"
    "\0\0\0\nIDAT\x78\x9c\x63\x60\0\0\0\x02\0\x01\x48\xaf\xa4\x71\0\0\0\0IEND\xae\x42\x60\x82",
    67);

/// A whole upload of the largest picture, head and body.
const std::string& UploadOf(const std::string& ticket) {
    static const std::string body = [] {
        const std::string picture = kOnePixel.substr(0, kOnePixel.size() - 12) +
                                    std::string(kPictureBytes - kOnePixel.size(), 'x') +
                                    kOnePixel.substr(kOnePixel.size() - 12);
        return "--x\r\nContent-Disposition: form-data; name=\"fileUpload\"; filename=\"a.png\"\r\n"
               "Content-Type: image/png\r\n\r\n" +
               picture + "\r\n--x--\r\n";
    }();
    thread_local std::string upload;
    upload = fmt::format(
                 "POST {}/profile/picture/upload HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\n"
                 "Content-Length: {}\r\nAuthorization: Bearer {}\r\nConnection: close\r\n\r\n",
                 online::kRestPath, body.size(), ticket) +
             body;
    return upload;
}

/// Uploads the picture once: its path, or the status it got.
std::pair<std::string, std::string> Upload(const std::string& address, int port, const std::string& ticket) {
    const int socket = Caller(address, port).Connect();
    if (socket < 0) return {{}, "not connected"};
    SendAll(socket, UploadOf(ticket));
    const auto reply = LoopbackCaller::ReadReply(socket);
    close(socket);
    const auto url = TryFromJson<std::string>(reply.body);
    if (reply.status != 200 || !url) return {{}, StatusName(reply)};
    return {url->substr(url->find("/pictures/")), "200"};
}

/// Asks for the picture on connections that read nothing of it, and asks again whenever one is closed.
void LeaveUnread(const BudgetSiege& siege, const std::string& address, const std::string& path) {
    const std::string request = "GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n";
    AskWithoutReading({address, siege.port, request, kUnreadPerAddress, kRound, "unread picture"}, siege.stop,
                      siege.tell);
}

/// Asks for the picture again and again, each time on a new connection, and hangs up once the answer's head has come.
void KeepAsking(const BudgetSiege& siege, const std::string& address, const std::string& path) {
    const std::string request = "GET " + path + " HTTP/1.1\r\nConnection: close\r\n\r\n";
    while (!siege.stop) {
        const int socket = ConnectOrRest(Caller(address, siege.port), siege.tell, "asker not connected", kRound);
        if (socket < 0) continue;
        char head[16] = "";
        const bool asked = SendAll(socket, request);
        const ssize_t got = asked ? recv(socket, head, 12, MSG_WAITALL) : 0;
        siege.tell(got == 12 ? "asker got" + std::string(head + 8, 4) : "asker got nothing");
        close(socket);
    }
}

void UploadAtFullSpeed(const BudgetSiege& siege, const std::string& address) {
    const std::string ticket = TicketOf(address, siege.port, "uploader at " + address);
    if (ticket.empty()) return siege.tell("uploader not logged in");
    while (!siege.stop) siege.tell("full-speed upload " + Upload(address, siege.port, ticket).second);
}

/// Opens connections from one address as fast as they are taken, says nothing on them, and holds them.
void HoldConnections(const BudgetSiege& siege, const std::string& address) {
    std::vector<int> sockets(kHeldConnections, -1);
    while (!siege.stop) {
        for (int& socket : sockets) {
            if (socket >= 0) {
                char nothing;
                const ssize_t got = recv(socket, &nothing, 1, MSG_DONTWAIT | MSG_PEEK);
                if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
                close(std::exchange(socket, -1));
            }
            socket = Caller(address, siege.port).Connect();
            if (socket < 0) siege.tell("held connection not connected");
        }
        std::this_thread::sleep_for(kRound);
    }
    for (const int socket : sockets) {
        if (socket >= 0) close(socket);
    }
}

}  // namespace

std::string BudgetSiege::PutUpPicture() const {
    const std::string owner = "127.0.20.1";
    const auto [picture, status] = Upload(owner, port, TicketOf(owner, port, "owner of a large picture"));
    if (picture.empty()) tell("largest picture refused: " + status);
    return picture;
}

void BudgetSiege::Attack(const std::string& picture, const std::function<void(std::function<void()>)>& start) const {
    for (int i = 0; !picture.empty() && i < kUnreadAddresses; ++i) {
        start([this, i, path = picture] { LeaveUnread(*this, fmt::format("127.0.21.{}", i + 1), path); });
    }
    for (int i = 0; !picture.empty() && i < kAskers; ++i) {
        start([this, i, path = picture] {
            KeepAsking(*this, fmt::format("127.0.22.{}", i % kAskingAddresses + 1), path);
        });
    }
    for (int i = 0; i < kUploaders; ++i)
        start([this, i] { UploadAtFullSpeed(*this, fmt::format("127.0.23.{}", i + 1)); });
    start([this] { HoldConnections(*this, "127.0.24.1"); });
}

UsualFileLimit::UsualFileLimit() {
    getrlimit(RLIMIT_NOFILE, &before);
    rlimit usual = before;
    usual.rlim_cur = std::min<rlim_t>(before.rlim_cur, 1024);
    setrlimit(RLIMIT_NOFILE, &usual);
}

UsualFileLimit::~UsualFileLimit() {
    setrlimit(RLIMIT_NOFILE, &before);
}

}  // namespace vandoria::bench
