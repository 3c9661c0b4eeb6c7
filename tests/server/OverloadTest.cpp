#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/OpenFiles.h"
#include "server/ServerTest.h"
#include "support/LoopbackCaller.h"
#include "support/TlsCaller.h"

namespace vandoria::server {
namespace {

using Reply = LoopbackCaller::Reply;

/// A ping's head with a field that fills it out, and its body.
const std::string kPadded =
    "POST /api/ping HTTP/1.1\r\nContent-Length: 2\r\nConnection: close\r\nX-Padding: " + std::string(1000, 'x') +
    "\r\n\r\n";
const std::string kPingBody = "{}";

/// The services with some of the front's limits changed. Strangers call from addresses of their own on loopback.
class Overload : public Test {
protected:
    void Restart(const std::function<void(FrontLimits&)>& change) {
        change(services.options.front);
        services.Start();
    }

    LoopbackCaller From(const std::string& address, std::chrono::milliseconds patience = std::chrono::seconds(20)) {
        return LoopbackCaller(address, services->Origin(), patience);
    }

    Reply Ping(const std::string& address = "127.0.0.1") { return From(address).Post("/api/ping", "{}"); }

    /// Speaks HTTPS only, with a certificate of its own.
    void RestartWithTls(const std::function<void(FrontLimits&)>& change) {
        services.options.certificate = services.folder / "certificate.pem";
        services.options.privateKey = services.folder / "key.pem";
        const std::string makeCertificate =
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test -out '" +
            services.options.certificate + "' -keyout '" + services.options.privateKey + "' 2>/dev/null";
        ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
        Restart(change);
    }

    /// A ping over TLS, made whole in records of `record` bytes.
    Reply PingOverTls(const std::string& address, size_t record = 16 << 10) {
        TlsCaller caller(From(address, 5s));
        if (!caller.Shake() || !caller.Send(kPadded + kPingBody, record)) return {};
        return caller.ReadReply();
    }

    Reply LogIn(const std::string& address, const std::string& email, const std::string& password) {
        return From(address).Post("/api/login-with-email", ToJson(EmailLoginRequest{{email, password}}));
    }

    Reply Register(const std::string& address, const std::string& email) {
        return From(address).Post("/api/register", ToJson(RegisterRequest{{email, "a fine password"}}));
    }

    Reply NewDevice(const std::string& address, const std::string& device) {
        return From(address).Post("/api/login", ToJson(LoginRequest{.id = device, .info = {}}));
    }

    /// Sends these requests all at once, each from an address of its own, and gathers the answers' statuses.
    std::multiset<int> AllAtOnce(int count, const std::function<Reply(const std::string& address, int)>& request) {
        std::vector<int> statuses(count);
        {
            std::vector<std::jthread> callers;
            for (int i = 0; i < count; ++i) {
                callers.emplace_back([&, i] { statuses[i] = request(fmt::format("127.0.1.{}", i + 1), i).status; });
            }
        }
        return {statuses.begin(), statuses.end()};
    }

    /// A new player's ticket.
    std::string TicketOf(const std::string& device) {
        return TryFromJson<LoginResult>(NewDevice("127.0.0.1", device).body).value_or(LoginResult{}).ticket;
    }

    /// A request's head that announces a body of `length` bytes.
    static std::string Head(const std::string& path, size_t length, const std::string& ticket,
                            const std::string& more = {}) {
        const std::string bearer = ticket.empty() ? "" : "Authorization: Bearer " + ticket + "\r\n";
        return fmt::format(
            "POST {} HTTP/1.1\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\n{}{}\r\n", path,
            length, bearer, more);
    }

    /// A connection from `address` that has sent the head and nothing of the body.
    int SendHead(const std::string& address, const std::string& head, std::chrono::milliseconds patience = 5s) {
        const int socket = From(address, patience).Connect();
        send(socket, head.data(), head.size(), MSG_NOSIGNAL);
        return socket;
    }

    /// What the server says, or nothing, to a head alone.
    Reply AnswerToHead(const std::string& address, const std::string& head) {
        const int socket = SendHead(address, head);
        const Reply reply = LoopbackCaller::ReadReply(socket);
        close(socket);
        return reply;
    }

    TestServices services;
};

const std::string kUploadPath = std::string(kRestPath) + "/profile/picture/upload";

/// One pixel with `padding` bytes inside it, so that it is as large as a test needs and still a picture.
std::string LargePicture(size_t padding) {
    return kOnePixel.substr(0, kOnePixel.size() - 12) + std::string(padding, 'x') +
           kOnePixel.substr(kOnePixel.size() - 12);
}

/// Puts `picture` up as the player's avatar, and gives the path it is read from.
std::string PutUpAvatar(TestPlayer& player, const std::string& picture) {
    const HttpResponse uploaded =
        player.Fetch({.method = "POST",
                      .url = player.login.payload.titleData.at("AwsURL") + "/profile/picture/upload",
                      .bearer = player.backend.Ticket(),
                      .file = FormFile{"fileUpload", "avatar.png", "image/png", picture}});
    if (uploaded.status != 200) throw std::runtime_error("the picture was not put up: " + uploaded.body);
    const std::string address = FromJson<std::string>(uploaded.body);
    return address.substr(address.find("/pictures/"));
}

/// Opens connections from `address` that have sent part of a request and say no more.
struct Loiterers {
    Loiterers(const LoopbackCaller& caller, int count) {
        for (int i = 0; i < count; ++i) {
            sockets.push_back(caller.Connect());
            send(sockets.back(), "POST /api/ping HTTP/1.1\r\n", 25, MSG_NOSIGNAL);
        }
    }

    /// One more byte on each, as a slow sender does to keep his connection.
    void Trickle() {
        for (const int socket : sockets) send(socket, "X", 1, MSG_NOSIGNAL);
    }

    ~Loiterers() {
        for (const int socket : sockets) close(socket);
    }

    std::vector<int> sockets;
};

TEST_F(Overload, SlowSendersHoldUpNoOneElse) {
    Loiterers slow(From("127.0.0.2"), 24);
    std::jthread trickling([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(500ms);
            slow.Trickle();
        }
    });
    for (int i = 0; i < 3; ++i) EXPECT_EQ(From("127.0.0.1", 3s).Post("/api/ping", "{}").status, 200);
}

TEST_F(Overload, SendingSlowlyDoesNotPutOffTheDeadline) {
    Restart([](FrontLimits& limits) { limits.requestSeconds = 1; });
    const LoopbackCaller caller = From("127.0.0.2", 5s);
    const int socket = caller.Connect();
    const std::string request = "POST /api/ping HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
    size_t sent = 0;
    for (; sent < request.size(); ++sent) {
        if (send(socket, &request[sent], 1, MSG_NOSIGNAL) != 1) break;
        char nothing;
        if (recv(socket, &nothing, 1, MSG_DONTWAIT) == 0) break;
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_LT(sent, request.size()) << "the request was let in after " << sent / 10.0 << " s";
    close(socket);
}

TEST_F(Overload, ConnectionsPerAddressAreCappedAndTheRestAreBusy) {
    Restart([](FrontLimits& limits) { limits.connectionsPerAddress = 4; });
    const Loiterers idle(From("127.0.0.2"), 4);

    const Reply fifth = From("127.0.0.2", 3s).Post("/api/ping", "{}");
    EXPECT_EQ(fifth.status, 503);
    EXPECT_EQ(fifth.code, "Busy");
    EXPECT_EQ(Ping("127.0.0.3").status, 200);
    EXPECT_EQ(Ping().status, 200);
}

TEST_F(Overload, RequestsPastTheWaitingRoomAreBusy) {
    Restart([](FrontLimits& limits) {
        limits.workers = 1;
        limits.waiting = 1;
    });
    const auto statuses = AllAtOnce(8, [&](const std::string& address, int i) {
        return Register(address, fmt::format("player{}@example.com", i));
    });
    EXPECT_GE(statuses.count(503), 1);
    EXPECT_GE(statuses.count(200), 1);
}

TEST_F(Overload, OneAddressThatFillsTheWaitingRoomMakesWayForAnother) {
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    // The one worker is held by a password check, so that every request after it waits.
    services.options.afterPasswordCheck = [&] {
        std::unique_lock lock(mutex);
        holding = true;
        changed.notify_all();
        changed.wait(lock, [&] { return released; });
    };
    Restart([](FrontLimits& limits) {
        limits.workers = 1;
        limits.waiting = 4;
    });
    std::jthread holder([&] { LogIn("127.0.0.9", "nobody@example.com", "a password"); });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding; });
    }
    std::atomic<int> crowdBusy = 0;
    const auto busyAtLeast = [&](int count) {
        for (int i = 0; i < 500 && crowdBusy < count; ++i) std::this_thread::sleep_for(10ms);
        return crowdBusy >= count;
    };
    std::vector<std::jthread> crowd;
    for (int i = 0; i < 6; ++i) crowd.emplace_back([&] { crowdBusy += Ping("127.0.0.9").status == 503; });
    ASSERT_TRUE(busyAtLeast(2)) << "the crowd did not fill the waiting room";

    std::jthread player([&] { EXPECT_EQ(Ping("127.0.0.1").status, 200); });
    EXPECT_TRUE(busyAtLeast(3)) << "nobody of the crowd made way";
    {
        const std::scoped_lock lock(mutex);
        released = true;
    }
    changed.notify_all();
}

TEST_F(Overload, PasswordChecksBeyondTheirTurnsAreBusyWhileOtherRequestsGoOn) {
    Restart([](FrontLimits& limits) {
        limits.passwordChecks = 1;
        limits.passwordWaiting = 0;
    });
    std::jthread ping;
    const auto statuses = AllAtOnce(8, [&](const std::string& address, int i) {
        if (i == 0) ping = std::jthread([&] { EXPECT_EQ(From("127.0.0.1", 3s).Post("/api/ping", "{}").status, 200); });
        return LogIn(address, fmt::format("nobody{}@example.com", i), "a wrong password");
    });
    EXPECT_GE(statuses.count(503), 1);
    EXPECT_GE(statuses.count(401), 1);
}

TEST_F(Overload, AnUnknownEmailIsCheckedAsLongAsAKnownOne) {
    ASSERT_EQ(Register("127.0.0.2", "ann@example.com").status, 200);
    // With one turn for a password check and none to wait, tries at once find it taken, unless they skip the check.
    // Fewer than the free failures, so that none waits for the back-off instead.
    Restart([](FrontLimits& limits) {
        limits.passwordChecks = 1;
        limits.passwordWaiting = 0;
    });
    for (const std::string email : {"ann@example.com", "nobody@example.com"}) {
        const auto statuses =
            AllAtOnce(4, [&](const std::string& address, int) { return LogIn(address, email, "a wrong password"); });
        EXPECT_GE(statuses.count(503), 1) << email;
    }
}

TEST_F(Overload, WrongPasswordsBackOffByEmailAndByAddress) {
    ASSERT_EQ(Register("127.0.0.9", "ann@example.com").status, 200);
    const auto tryAnn = [&](const std::string& address, const std::string& password) {
        const Reply reply = LogIn(address, "ann@example.com", password);
        return reply.status == 200 ? "in" : reply.code;
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tryAnn(fmt::format("127.0.2.{}", i + 1), "wrong"), "InvalidEmailOrPassword");
    // From anywhere, and with the right password too, until the wait is over.
    EXPECT_EQ(tryAnn("127.0.2.9", "a fine password"), "TooManyAttempts");
    services.clock.Advance(1s);
    EXPECT_EQ(tryAnn("127.0.2.9", "wrong"), "InvalidEmailOrPassword");
    services.clock.Advance(1s);
    EXPECT_EQ(tryAnn("127.0.2.9", "a fine password"), "TooManyAttempts") << "each failure doubles the wait";
    services.clock.Advance(1s);
    EXPECT_EQ(tryAnn("127.0.2.10", "a fine password"), "in");
    EXPECT_EQ(tryAnn("127.0.2.10", "wrong"), "InvalidEmailOrPassword") << "a success forgets the e-mail's failures";

    // One address that guesses at many e-mails.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LogIn("127.0.0.3", fmt::format("nobody{}@example.com", i), "wrong").code, "InvalidEmailOrPassword");
    }
    EXPECT_EQ(LogIn("127.0.0.3", "someone@example.com", "wrong").code, "TooManyAttempts");
    EXPECT_EQ(LogIn("127.0.0.4", "someone@example.com", "wrong").code, "InvalidEmailOrPassword");
}

TEST_F(Overload, ATryThatFindsNoTurnForItsCheckCountsForNothing) {
    ASSERT_EQ(Register("127.0.0.9", "ann@example.com").status, 200);
    const auto tryAnn = [&](const std::string& address, const std::string& password) {
        const Reply reply = LogIn(address, "ann@example.com", password);
        return reply.status == 200 ? "in" : reply.code;
    };
    // While the one check holds its turn, Ann's right password is busy again and again.
    std::atomic<bool> busy = false;
    services.options.afterPasswordCheck = [&] {
        if (busy.exchange(true)) return;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(tryAnn("127.0.3.1", "a fine password"), "Busy");
    };
    Restart([](FrontLimits& limits) {
        limits.passwordChecks = 1;
        limits.passwordWaiting = 0;
        limits.freeFailures = 2;
    });
    // A stranger's guesses have used the free failures, and the wait after them has passed.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(tryAnn(fmt::format("127.0.2.{}", i + 1), "wrong"), "InvalidEmailOrPassword");
    services.clock.Advance(1s);

    ASSERT_EQ(LogIn("127.0.2.9", "someone@example.com", "a check that holds the turn").code, "InvalidEmailOrPassword");
    ASSERT_TRUE(busy);
    EXPECT_EQ(tryAnn("127.0.3.1", "a fine password"), "in");
}

TEST_F(Overload, TriesAtOnceGetNoMoreThanTheirLimitLeaves) {
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<Reply(const std::string& address, int)> request;
        int letIn;
    } cases[] = {
        {"one guess left at an e-mail, guessed at from many addresses",
         [&] {
             ASSERT_EQ(Register("127.0.0.9", "ann@example.com").status, 200);
             for (int i = 0; i < 4; ++i) LogIn(fmt::format("127.0.2.{}", i + 1), "ann@example.com", "wrong");
         },
         [&](const std::string& address, int) { return LogIn(address, "ann@example.com", "wrong"); }, 401},
        {"one account left to an address, which registers many",
         [&] { Restart([](FrontLimits& limits) { limits.accountsPerAddressHourly = 1; }); },
         [&](const std::string&, int i) { return Register("127.0.0.5", fmt::format("player{}@example.com", i)); }, 200},
    };
    for (const auto& [what, before, request, letIn] : cases) {
        SCOPED_TRACE(what);
        before();
        // Those past the limit are refused before a hash is made or checked, so none of them is busy.
        const std::multiset<int> statuses = AllAtOnce(12, request);
        EXPECT_EQ(statuses, (std::multiset<int>{letIn, 429, 429, 429, 429, 429, 429, 429, 429, 429, 429, 429}));
    }
}

TEST_F(Overload, AccountsMadeFromOneAddressAreLimitedOverTime) {
    Restart([](FrontLimits& limits) { limits.accountsPerAddressHourly = 3; });
    const std::function<Reply(const std::string&, int)> makers[] = {
        [&](const std::string& address, int i) { return NewDevice(address, fmt::format("phone {}", i)); },
        [&](const std::string& address, int i) { return Register(address, fmt::format("player{}@example.com", i)); },
    };
    for (const auto& make : makers) {
        services.clock.Advance(1h);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(make("127.0.0.2", i).status, 200);
        EXPECT_EQ(make("127.0.0.2", 3).code, "TooManyAccounts");
        EXPECT_EQ(make("127.0.0.3", 4).status, 200);
        EXPECT_EQ(NewDevice("127.0.0.2", "phone 0").status, 200) << "an account that exists may still log in";
        services.clock.Advance(1h);
        EXPECT_EQ(make("127.0.0.2", 5).status, 200);
    }
}

TEST_F(Overload, ABodyIsRefusedAtItsHeadBeforeAnyOfItIsSent) {
    const std::string ticket = TicketOf("ann's phone");
    const struct {
        std::string head;
        const char* code;
    } cases[] = {
        {Head(kUploadPath, (8 << 20) - 1, ""), "NotAuthenticated"},
        {Head(kUploadPath, (8 << 20) - 1, "an expired ticket"), "NotAuthenticated"},
        {Head("/api/no-such-operation", 1 << 20, ticket), "NotFound"},
        {Head("/api/nothing/here", 1 << 20, ""), "NotFound"},
        {Head("/api/ping", (64 << 10) + 1, ""), "RequestTooLarge"},
        {Head("/api/get-inventory", (64 << 10) + 1, ticket), "RequestTooLarge"},
        {Head(std::string(kRestPath) + "/contacts", (1 << 20) + 1, ticket), "RequestTooLarge"},
        {Head("/api/ping", 100, "", "Transfer-Encoding: chunked\r\n"), "InvalidRequest"},
    };
    for (const auto& [head, code] : cases) {
        SCOPED_TRACE(head);
        EXPECT_EQ(AnswerToHead("127.0.0.2", head).code, code);
    }
    // A route's own limit, and a live ticket, let a body be read.
    const int socket = SendHead("127.0.0.2", Head(kUploadPath, 3 << 20, ticket, "Expect: 100-continue\r\n"));
    char answer[64] = "";
    recv(socket, answer, sizeof answer - 1, 0);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 100 Continue"));
    close(socket);
}

TEST_F(Overload, ARequestOfTwoLengthsIsRefusedWhicheverComesFirst) {
    for (const auto& [first, second] : {std::pair(2, 40), std::pair(40, 2), std::pair(2, 2)}) {
        const std::string request = Head("/api/ping", first, "", fmt::format("Content-Length: {}\r\n", second));
        SCOPED_TRACE(request);
        EXPECT_EQ(AnswerToHead("127.0.0.2", request + std::string(std::max(first, second), ' ')).code,
                  "InvalidRequest");
    }
}

TEST_F(Overload, AnAnnouncedBodyBuysNoTimeUntilItComes) {
    Restart([](FrontLimits& limits) { limits.requestSeconds = 1; });
    const int socket = SendHead("127.0.0.2", Head(kUploadPath, (8 << 20) - 1, TicketOf("ann's phone")), 8s);
    char nothing;
    EXPECT_EQ(recv(socket, &nothing, 1, 0), 0) << "the connection should be closed once its time is up";
    close(socket);
}

TEST_F(Overload, BodiesPastTheBudgetAreBusyWhileSmallRequestsGoOn) {
    Restart([](FrontLimits& limits) {
        limits.bufferedBytes = 8 << 20;
        limits.bufferedBytesPerAddress = 8 << 20;
    });
    const std::string ticket = TicketOf("ann's phone");
    const std::string head = Head(kUploadPath, 5 << 20, ticket, "Expect: 100-continue\r\n");
    const int first = SendHead("127.0.0.2", head);
    char answer[64] = "";
    recv(first, answer, sizeof answer - 1, 0);
    ASSERT_THAT(answer, StartsWith("HTTP/1.1 100 Continue"));

    for (const char* address : {"127.0.0.2", "127.0.0.3"}) EXPECT_EQ(AnswerToHead(address, head).code, "Busy");
    EXPECT_EQ(Ping("127.0.0.3").status, 200);
    close(first);
}

TEST_F(Overload, SlowReadersOfALargeAnswerHoldNoWorker) {
    Restart([](FrontLimits& limits) {
        limits.workers = 1;
        limits.answerSeconds = 60;
    });
    TestPlayer ann(services->Origin(), "ann's phone");
    const std::string path = PutUpAvatar(ann, LargePicture(4 << 20));

    std::vector<int> readers;
    for (int i = 0; i < 4; ++i) {
        const int socket = From("127.0.0.2").Connect();
        const int small = 4096;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        const std::string request = "GET " + path + " HTTP/1.1\r\n\r\n";
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        readers.push_back(socket);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Ping().status, 200);
    for (const int socket : readers) close(socket);
}

TEST_F(Overload, ConnectionsInTheirHandshakeMakeWayForNewcomersBeforeAnyoneWhoseRequestIsComing) {
    RestartWithTls([](FrontLimits& limits) { limits.connections = 8; });
    // An honest caller halfway through two requests, and a stranger who holds every other place in handshakes he
    // never ends: some with a hello, some without a word.
    std::vector<TlsCaller> honest;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(honest.emplace_back(From("127.0.0.3")).Shake());
        honest.back().Send(kPadded.substr(0, 100));
    }
    std::vector<TlsCaller> stalled;
    for (int i = 0; i < 6; ++i) {
        stalled.emplace_back(From("127.0.0.2"));
        if (i % 2) stalled.back().Hello();
    }
    std::this_thread::sleep_for(200ms);

    for (const char* newcomer : {"127.0.0.1", "127.0.0.4"}) EXPECT_EQ(PingOverTls(newcomer).status, 200) << newcomer;
    for (TlsCaller& caller : honest) {
        caller.Send(kPadded.substr(100) + kPingBody);
        EXPECT_EQ(caller.ReadReply().status, 200) << "the honest caller made way";
    }
}

TEST_F(Overload, TlsRecordsThatCarryAlmostNothingAreNotRead) {
    RestartWithTls([](FrontLimits&) {});
    // A byte a record costs the server a record's work for each byte; a few bytes a record are still read.
    for (const auto& [record, status] :
         {std::pair<size_t, int>(1, 0), std::pair<size_t, int>(16, 200), std::pair<size_t, int>(16 << 10, 200)}) {
        EXPECT_EQ(PingOverTls("127.0.0.2", record).status, status) << record << " bytes a record";
    }
}

TEST_F(Overload, AConnectionStaysOpenForItsCallersNextRequest) {
    const int socket = From("127.0.0.2").Connect();
    const std::string ping = "POST /api/ping HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}";
    const std::string last = "POST /api/ping HTTP/1.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
    // The second comes with the first, as a caller who does not wait may send it.
    const std::string requests = ping + ping + last;
    send(socket, requests.data(), requests.size(), MSG_NOSIGNAL);
    std::string answers;
    char buffer[4096];
    for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) answers.append(buffer, got);
    close(socket);
    int count = 0;
    for (size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos; at = answers.find("HTTP/1.1 200", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 3) << answers;
}

TEST_F(Overload, AnswersMadeBeforeAStopAreSent) {
    TestPlayer ann(services->Origin(), "ann's phone");
    const std::string large = LargePicture(7 << 20);
    const std::string request = "GET " + PutUpAvatar(ann, large) + " HTTP/1.1\r\n\r\n";

    // A reader who waits, so that most of the answer is still to be sent when the stop comes.
    const int socket = From("127.0.0.2").Connect();
    const int small = 64 << 10;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(200ms);
    std::jthread stopping([&] { services.Stop(); });
    std::this_thread::sleep_for(200ms);
    size_t got = 0;
    char buffer[small];
    for (ssize_t part; (part = recv(socket, buffer, sizeof buffer, 0)) > 0;) got += part;
    EXPECT_GT(got, large.size()) << "the answer was cut off";
    close(socket);
}

TEST_F(Overload, ALargeAnswerWithoutRoomIsRefusedAndComesWholeOnceThereIsRoom) {
    Restart([](FrontLimits& limits) {
        limits.bufferedBytes = 8 << 20;
        limits.bufferedBytesPerAddress = 8 << 20;
    });
    TestPlayer ann(services->Origin(), "ann's phone");
    std::string large = LargePicture(5 << 20);
    for (size_t i = 100; i + 100 < large.size(); i += 4093) large[i] = static_cast<char>(i);
    const std::string request = "GET " + PutUpAvatar(ann, large) + " HTTP/1.1\r\nConnection: close\r\n\r\n";

    const int unread = From("127.0.0.2").Connect();
    const int small = 4096;
    setsockopt(unread, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    send(unread, request.data(), request.size(), MSG_NOSIGNAL);
    char head[12];
    ASSERT_EQ(recv(unread, head, sizeof head, MSG_WAITALL), 12) << "the first should be answered";
    const auto ask = [&] {
        const int socket = From("127.0.0.3").Connect();
        send(socket, request.data(), request.size(), MSG_NOSIGNAL);
        const Reply reply = LoopbackCaller::ReadReply(socket);
        close(socket);
        return reply;
    };
    EXPECT_EQ(ask().code, "Busy");
    close(unread);

    Reply whole;
    for (int i = 0; i < 100 && whole.status != 200; ++i) {
        std::this_thread::sleep_for(10ms);
        whole = ask();
    }
    EXPECT_EQ(whole.status, 200);
    EXPECT_TRUE(whole.body == large) << "the picture should come whole, " << whole.body.size() << " bytes of "
                                     << large.size();
}

TEST_F(Overload, RefusalsLingerOnlyAsManyFromOneAddressAsItMayHoldOpen) {
    Restart([](FrontLimits& limits) { limits.connectionsPerAddress = 4; });
    const auto openFiles = [] {
        const auto files = std::filesystem::directory_iterator("/proc/self/fd");
        return std::distance(begin(files), end(files));
    };
    const Loiterers held(From("127.0.0.2"), 4);
    // Answered once those before it have been taken.
    ASSERT_EQ(Ping("127.0.0.3").status, 200);
    const auto before = openFiles();
    std::vector<int> refused;
    for (int i = 0; i < 40; ++i) {
        refused.push_back(From("127.0.0.2").Connect());
        ASSERT_EQ(LoopbackCaller::ReadReply(refused.back()).code, "Busy");
    }
    // Each of ours, and on the server's side at most as many lingering as the address may hold open.
    EXPECT_LE(openFiles() - before, 40 + 4);
    for (const int socket : refused) close(socket);
}

TEST_F(Overload, TheStartRaisesTheLimitOfOpenFilesAsFarAsTheConnectionsNeed) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < FilesNeeded(services.options)) GTEST_SKIP();
    const rlim_t usual = std::min<rlim_t>(files.rlim_cur, 1024);
    files.rlim_cur = usual;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
    services.Start();
    getrlimit(RLIMIT_NOFILE, &files);
    EXPECT_GE(files.rlim_cur, FilesNeeded(services.options));
}

TEST_F(Overload, ConnectionsPastTheHardLimitOfOpenFilesStopTheStartNamingThem) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_max == RLIM_INFINITY || files.rlim_max > (1u << 30)) GTEST_SKIP();
    services.options.front.connections = static_cast<int>(files.rlim_max);
    EXPECT_THAT([&] { services.Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("--connections")));
}

TEST_F(Overload, ALimitThatWouldRefuseEveryoneStopsTheStartNamingIt) {
    services.options.front.workers = 0;
    EXPECT_THAT([&] { services.Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("--workers")));
}

}  // namespace
}  // namespace vandoria::server
