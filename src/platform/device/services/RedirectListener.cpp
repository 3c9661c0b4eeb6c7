/*
 * Turns loopback redirect addresses into small HTTP servers and gathers the addresses that the
 * browser calls. The constructor parses each redirect, groups those that share a bind address and
 * port, and starts one server with a thread of its own per group. Requests are answered on the
 * servers' threads, which append links to `arrived`; `Collect` empties that list from the caller's
 * thread, so both hold the mutex.
 */
#include "platform/device/services/RedirectListener.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/base/Log.h"
#include "platform/base/Strings.h"

namespace vandoria::device {
namespace {

constexpr int kLargestPort = 65535;
/// Of a millisecond each.
constexpr int kStartTries = 2000;

constexpr char kReturnPage[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><title>Vandoria</title>
<body style="font-family: sans-serif; text-align: center; margin-top: 20vh">
<h1>You are linked</h1><p>You can close this page and return to Vandoria.</p></body></html>
)";

// The fragment never reaches a server: the page hands it over as the query of the same address, without keeping this
// page in the history.
constexpr char kFragmentPage[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><title>Vandoria</title>
<script>if (location.hash.length > 1) location.replace(location.pathname + "?" + location.hash.substring(1));</script>
<body style="font-family: sans-serif; text-align: center; margin-top: 20vh">
<p>You can close this page and return to Vandoria.</p></body></html>
)";

/// One address to listen at.
struct Loopback {
    /// As the browser calls it, up to the path.
    std::string origin;
    std::string bindAddress;
    int port = 0;
    std::string path;
};

std::optional<Loopback> LoopbackOf(const std::string& redirect) {
    constexpr std::string_view kScheme = "http://";
    if (!EqualsIgnoringCase(std::string_view(redirect).substr(0, kScheme.size()), kScheme)) return std::nullopt;
    const std::string rest = redirect.substr(kScheme.size());
    const size_t slash = rest.find('/');
    if (slash == std::string::npos || slash + 1 >= rest.size()) return std::nullopt;
    const std::string authority = rest.substr(0, slash);
    const size_t colon = authority.rfind(':');
    const std::string host = ToLower(colon == std::string::npos ? authority : authority.substr(0, colon));
    // No port means 80; one that does not parse becomes 0, which the range check below refuses.
    const int port = colon == std::string::npos ? 80 : ParseInt(authority.substr(colon + 1)).value_or(0);
    if (port <= 0 || port > kLargestPort) return std::nullopt;

    std::string path = rest.substr(slash);
    path = path.substr(0, path.find_first_of("?#"));
    const std::string origin = redirect.substr(0, kScheme.size() + slash);
    if (host == "127.0.0.1" || host == "localhost") return Loopback{origin, "127.0.0.1", port, path};
    if (host == "[::1]") return Loopback{origin, "::1", port, path};
    return std::nullopt;
}

}  // namespace

struct RedirectListener::Ports {
    struct Listener {
        httplib::Server server;
        std::thread thread;
        /// By path, the origin that the browser called.
        std::map<std::string, std::string> origins;
    };

    /// All at one address and port, which are those of the first.
    void Listen(const std::vector<Loopback>& group) {
        const Loopback& at = group.front();
        auto listener = std::make_unique<Listener>();
        for (const Loopback& each : group) listener->origins.emplace(each.path, each.origin);
        // The handler and the thread keep this reference. It stays valid when `listeners` grows,
        // since the vector moves the pointer and not the `Listener`.
        Listener& made = *listener;
        // One request per connection, so that an idle connection of the browser's does not hold a
        // server thread.
        made.server.set_keep_alive_max_count(1);
        // Without sharing the port: a second listener there would take some of the browser's calls.
        made.server.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        made.server.Get(".*", [this, &made](const httplib::Request& request, httplib::Response& response) {
            Answer(made, request, response);
        });
        // Binding happens here rather than on the thread, so that a failure is known before a
        // thread exists and the listener is simply dropped.
        if (!made.server.bind_to_port(at.bindAddress, at.port))
            return Log::Warning("No link can come back at port {}: it cannot be had", at.port);
        made.thread = std::thread([&made] { made.server.listen_after_bind(); });
        // A server that is stopped before it runs would run on, and never be joined.
        for (int tries = 0; tries < kStartTries && !made.server.is_running(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        listeners.push_back(std::move(listener));
    }

    void Answer(const Listener& listener, const httplib::Request& request, httplib::Response& response) {
        response.set_header("Cache-Control", "no-store");
        response.set_header("Referrer-Policy", "no-referrer");
        const auto origin = listener.origins.find(request.path);
        if (origin == listener.origins.end()) return void(response.status = 404);
        // A target without a query, or with an empty one as in "/cb?", gets the page whose script
        // calls again with the fragment; an empty fragment makes no second call.
        const size_t query = request.target.find('?');
        if (query == std::string::npos || query + 1 == request.target.size())
            return response.set_content(kFragmentPage, "text/html; charset=utf-8");

        {
            const std::scoped_lock lock(mutex);
            arrived.push_back(origin->second + request.target);
        }
        response.set_content(kReturnPage, "text/html; charset=utf-8");
    }

    ~Ports() {
        // All servers are told to stop before the first join, so that they wind down side by side.
        // Joining in the destructor's body also ensures that no handler is running when `mutex`
        // and `arrived` are destroyed.
        for (const auto& listener : listeners) listener->server.stop();
        for (const auto& listener : listeners) listener->thread.join();
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    std::mutex mutex;
    std::vector<std::string> arrived;
};

RedirectListener::RedirectListener(const std::vector<std::string>& redirects) : ports(std::make_unique<Ports>()) {
    std::map<std::pair<std::string, int>, std::vector<Loopback>> groups;
    for (const std::string& redirect : redirects) {
        if (const std::optional<Loopback> at = LoopbackOf(redirect)) groups[{at->bindAddress, at->port}].push_back(*at);
    }
    for (const auto& [address, group] : groups) ports->Listen(group);
}

RedirectListener::~RedirectListener() = default;

std::vector<std::string> RedirectListener::Collect() {
    const std::scoped_lock lock(ports->mutex);
    return std::exchange(ports->arrived, {});
}

// Needs no lock: `listeners` changes only while the constructor runs.
size_t RedirectListener::Listening() const {
    return ports->listeners.size();
}

}  // namespace vandoria::device
