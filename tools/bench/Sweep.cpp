#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include "Benchmarks.h"
#include "platform/online/wire/Operations.h"
#include "support/FreePort.h"
#include "support/LoopbackCaller.h"
#include "support/ServerProcess.h"
#include "support/TemporaryFolder.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kExpired = 1'000'000;
constexpr int kLive = 2'000'000;
/// As many as a login leaves a player.
constexpr int kSessionsAPlayer = 16;
constexpr auto kLoginPause = 20ms;
constexpr auto kLongestSweep = 180s;
constexpr auto kSweepWatch = 100ms;
constexpr int kStarts = 3;

/// The server's database file, opened beside the server or while it is stopped, with the server's own schema.
class DatabaseFile {
public:
    explicit DatabaseFile(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(connection);
            throw std::runtime_error("cannot open " + path);
        }
        sqlite3_busy_timeout(connection, 10'000);
    }
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;
    ~DatabaseFile() { sqlite3_close(connection); }

    void Run(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string what = error ? error : "failed";
            sqlite3_free(error);
            throw std::runtime_error(what);
        }
    }

    int64_t Count(const std::string& sql) {
        int64_t count = -1;
        char* error = nullptr;
        sqlite3_exec(
            connection, sql.c_str(),
            [](void* into, int, char** values, char**) {
                *static_cast<int64_t*>(into) = values[0] ? std::stoll(values[0]) : 0;
                return 0;
            },
            &count, &error);
        sqlite3_free(error);
        return count;
    }

private:
    sqlite3* connection = nullptr;
};

/// A database that the server to be measured made, holding `sessions` more of players who never log in, each of them
/// ending at `expires` (Unix milliseconds).
void Fill(const std::string& folder, int sessions, int64_t expires) {
    { const ServerProcess makesItsSchema(folder); }
    DatabaseFile database(folder + "/services.db");
    database.Run(fmt::format(
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {0} - 1) "
        "INSERT INTO players (id, created, avatar) SELECT 'filler ' || i, 0, '' FROM n;"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < {1} - 1) "
        "INSERT INTO sessions (digest, player, expires) SELECT lower(hex(randomblob(32))), 'filler ' || (i / {2}), {3} "
        "FROM n;"
        "COMMIT",
        (sessions + kSessionsAPlayer - 1) / kSessionsAPlayer, sessions, kSessionsAPlayer, expires));
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Figures Percentile(std::vector<double> values, size_t percent) {
    if (values.empty()) return nullptr;
    std::ranges::sort(values);
    return std::lround(values[std::min(values.size() - 1, values.size() * percent / 100)]);
}

void WaitForConnections(const LoopbackCaller& caller, Clock::time_point until) {
    int socket = -1;
    for (; (socket = caller.Connect()) < 0; std::this_thread::sleep_for(1ms)) {
        if (Clock::now() > until) throw std::runtime_error("the server never listened");
    }
    close(socket);
}

/// A player logs in every 20 ms, each time on a new connection, from the server's start until it has swept a million
/// expired sessions.
Figures MeasureLoginsWhileSweeping() {
    const TemporaryFolder folder;
    Fill(folder.Path(), kExpired, 1);
    DatabaseFile watched(folder / "services.db");
    const std::string listen = fmt::format("127.0.0.1:{}", FreePort());
    const LoopbackCaller player("127.0.0.1", "http://" + listen, kLongestSweep);

    const auto start = Clock::now();
    std::optional<ServerProcess> server;
    std::jthread starting([&] { server.emplace(folder.Path(), std::vector<std::string>{}, listen); });
    WaitForConnections(player, start + kLongestSweep);
    std::atomic<bool> swept = false;
    std::jthread watching([&] {
        while (!swept && Clock::now() < start + kLongestSweep) {
            swept = watched.Count("SELECT EXISTS (SELECT 1 FROM sessions WHERE expires <= 1)") == 0;
            std::this_thread::sleep_for(kSweepWatch);
        }
        swept = true;
    });

    std::vector<double> logins;
    std::optional<double> firstLogin;
    int failed = 0;
    const std::string login = ToJson(online::LoginRequest{.id = "logs in during the sweep", .info = {}});
    while (!swept) {
        const auto sent = Clock::now();
        const bool in =
            player.Post(std::string(online::kOperationsPath) + online::LoginRequest::kName, login).status == 200;
        failed += !in;
        logins.push_back(MillisecondsSince(sent));
        if (in && !firstLogin) firstLogin = MillisecondsSince(start);
        std::this_thread::sleep_until(sent + kLoginPause);
    }
    const double sweepSeconds = MillisecondsSince(start) / 1000;
    watching.join();
    starting.join();

    Figures figures;
    figures["first_login_ms"] = firstLogin ? Figures(std::lround(*firstLogin)) : Figures();
    figures["logins"] = logins.size();
    figures["failed_logins"] = failed;
    figures["login_p50_ms"] = Percentile(logins, 50);
    figures["login_p99_ms"] = Percentile(logins, 99);
    figures["longest_login_ms"] = Percentile(logins, 100);
    figures["sweep_seconds"] = std::round(sweepSeconds * 10) / 10;
    return figures;
}

/// From the start of the process until it answers a ping, with two million live sessions in its database.
Figures MeasurePortOpening() {
    const TemporaryFolder folder;
    const auto inAMonth = std::chrono::system_clock::now() + std::chrono::days(30);
    Fill(folder.Path(), kLive,
         std::chrono::duration_cast<std::chrono::milliseconds>(inAMonth.time_since_epoch()).count());
    std::vector<double> starts;
    for (int i = 0; i < kStarts; ++i) {
        const auto start = Clock::now();
        const ServerProcess server(folder.Path());
        if (LoopbackCaller("127.0.0.1", server.Origin()).Post("/api/ping", "{}").status != 200) {
            throw std::runtime_error("the server did not answer a ping");
        }
        starts.push_back(MillisecondsSince(start));
    }
    Figures figures;
    figures["starts"] = kStarts;
    figures["port_open_ms_longest"] = Percentile(starts, 100);
    figures["port_open_ms_shortest"] = Percentile(starts, 0);
    return figures;
}

}  // namespace

Figures MeasureSweep() {
    Figures figures;
    figures["while_a_million_expired_are_swept"] = MeasureLoginsWhileSweeping();
    figures["with_two_million_live"] = MeasurePortOpening();
    return figures;
}

}  // namespace vandoria::bench
