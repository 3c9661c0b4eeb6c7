/*
 * Runs an HTTP server on a free local port and its own thread, with fixed replies registered
 * before it starts to listen. A request first passes the wrapper made in On, which counts it,
 * records what it carried and may fail it, and only then reaches the handler of its path. Tests
 * steer the replies with Fail and SetIngest and read the record with Arrivals and Last. These
 * share one mutex with the wrapper, since requests are handled away from the test's thread.
 */
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "media/streaming/StreamingPlatforms.h"

namespace vandoria {

/// Answers, on loopback, the paths that the two streaming providers call, as the platforms would. It knows one
/// authorization code, one Twitch user and one Google token issued to the game.
class PlatformStandIn {
public:
    static constexpr char kCode[] = "code-1";
    static constexpr char kTwitchToken[] = "twitch token/1";
    /// With characters that must be escaped in an address.
    static constexpr char kUserId[] = "user 7&x";
    static constexpr char kStreamKey[] = "live_1234_abcd";
    static constexpr char kGameClientId[] = "game-client";
    /// A plus sign means a space in a query, so it arrives whole only if it is encoded.
    static constexpr char kGoogleToken[] = "ya29+good/x";
    // The token check knows this one too but names another app as its audience, so a provider that
    // only looks for a successful reply would accept it.
    static constexpr char kOtherAppsToken[] = "ya29-other";

    // The order matters: handlers first, then the port, which Settings needs, then the listening
    // thread. The wait at the end makes sure that a test's first request finds the server running.
    PlatformStandIn() {
        ServeTwitch();
        ServeYoutube();
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~PlatformStandIn() {
        // Stopping makes listen_after_bind return so that the join can finish. The join is needed
        // because destroying a thread that is still joinable ends the program.
        server.stop();
        thread.join();
    }

    /// Settings that point both providers here.
    StreamingPlatforms Settings() const {
        // Every host is this one server, so the services are told apart by their paths alone.
        const std::string host = "http://127.0.0.1:" + std::to_string(port);
        StreamingPlatforms settings;
        // The colon and the space in the scope have to be encoded in a login address.
        settings.twitch = {.identityHost = host,
                           .apiHost = host,
                           .ingestHost = host,
                           .clientId = kGameClientId,
                           .secret = "game-secret",
                           .redirectUri = "vandoria://twitch/return",
                           .scope = "a:b c"};
        settings.youtube = {.authorizationHost = host,
                            .tokenInformationHost = host,
                            .apiHost = host,
                            .clientId = kGameClientId,
                            .redirectUri = "vandoria://youtube/return",
                            .scope = "yt"};
        return settings;
    }

    /// The path fails with a 500 that many more times.
    void Fail(const std::string& path, int times = 1000) {
        std::scoped_lock lock(mutex);
        // Replaces the count left from an earlier call and does not add to it. The default is
        // large enough to fail every request of a test.
        failures[path] = times;
    }

    int Arrivals(const std::string& path) {
        std::scoped_lock lock(mutex);
        // A path that was never called gives 0. Requests that were made to fail count as well.
        return arrivals[path];
    }

    /// The first ingest server's address, with "{stream_key}" in the place of the key.
    void SetIngest(std::string urlTemplate) {
        std::scoped_lock lock(mutex);
        ingest = std::move(urlTemplate);
    }

    /// The last query value or body that came with the path.
    std::string Last(const std::string& what) {
        std::scoped_lock lock(mutex);
        // Keys are the path, a space, and a parameter name, "body" or "authorization", such as
        // "/oauth2/token code". Something that never came gives an empty string.
        return last[what];
    }

private:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    // Wraps the handler so that all paths are counted, recorded and failed in the same way. Counts
    // go by path and not by method, so a POST and a DELETE to one path add up.
    void On(const std::string& method, const std::string& path, Handler handler) {
        const auto guarded = [this, path, handler](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock ends with this inner block, before the handler runs. The handler of
                // /ingests takes the same mutex, which is not recursive, and would otherwise wait
                // for itself.
                std::scoped_lock lock(mutex);
                ++arrivals[path];
                // The values are already decoded here, and the fields of a form body are among
                // them.
                for (const auto& [name, value] : request.params) last[path + " " + name] = value;
                last[path + " body"] = request.body;
                last[path + " authorization"] = request.get_header_value("Authorization");
                // After Fail(path, 2) the count is seen as 2, 1 and then 0, so two requests fail
                // and the third gets through. Later requests push it below zero, which also lets
                // them pass.
                if (failures[path]-- > 0) return response.status = 500, void();
            }
            handler(request, response);
        };
        if (method == "GET") server.Get(path, guarded);
        if (method == "POST") server.Post(path, guarded);
        if (method == "PATCH") server.Patch(path, guarded);
        if (method == "DELETE") server.Delete(path, guarded);
    }

    static void Json(httplib::Response& response, const std::string& body) {
        response.set_content(body, "application/json");
    }

    // Compares the whole header, so a missing scheme or an escaped token does not match.
    static bool Bearer(const httplib::Request& request, const std::string& token) {
        return request.get_header_value("Authorization") == "Bearer " + token;
    }

    void ServeTwitch() {
        On("POST", "/oauth2/token", [](const auto& request, auto& response) {
            // The exchange needs both the one known code and the game's secret; either one wrong
            // gives a 400.
            if (request.get_param_value("code") != kCode || request.get_param_value("client_secret") != "game-secret")
                return response.status = 400, void();
            Json(response, std::string(R"({"access_token":")") + kTwitchToken + R"(","token_type":"bearer"})");
        });
        On("GET", "/helix/users", [](const auto& request, auto& response) {
            if (!Bearer(request, kTwitchToken)) return response.status = 401, void();
            Json(response, std::string(R"({"data":[{"id":")") + kUserId + R"(","login":"striker"}]})");
        });
        On("GET", "/helix/streams/key", [](const auto& request, auto& response) {
            // The id holds an ampersand. Sent without escaping it would be cut off there and
            // arrive as "user 7", which is refused.
            if (!Bearer(request, kTwitchToken) || request.get_param_value("broadcaster_id") != kUserId)
                return response.status = 401, void();
            // Two entries come back and only the first has a stream_key, so the reader has to take
            // the first.
            Json(response, std::string(R"({"data":[{"stream_key":")") + kStreamKey + R"("},{"k":"live_second"}]})");
        });
        On("GET", "/ingests", [this](const auto&, auto& response) {
            // A test may change the ingest address from its own thread while requests are served.
            std::scoped_lock lock(mutex);
            // The first server is neither the default nor equal in priority to the second, so the
            // address a service ends up with shows which rule it chose by.
            Json(response, R"({"ingests":[{"_id":2,"default":false,"priority":0,"url_template":")" + ingest +
                               R"("},{"_id":1,"default":true,"priority":9,)"
                               R"("url_template":"rtmp://127.0.0.2/app/{stream_key}"}]})");
        });
        // Success has no body, only the status.
        On("PATCH", "/helix/channels",
           [](const auto& request, auto& response) { response.status = Bearer(request, kTwitchToken) ? 204 : 401; });
    }

    void ServeYoutube() {
        On("GET", "/oauth2/v1/tokeninfo", [](const auto& request, auto& response) {
            const std::string token = request.get_param_value("access_token");
            // An unknown token is refused, while the two known ones both succeed and differ only
            // in their audience.
            if (token != kGoogleToken && token != kOtherAppsToken) return response.status = 400, void();
            Json(response, std::string(R"({"audience":")") + (token == kGoogleToken ? kGameClientId : "other-app") +
                               R"(","expires_in":3599})");
        });
        On("POST", "/youtube/v3/liveBroadcasts",
           [this](const auto&, auto& response) { Broadcast(response, "created"); });
        On("POST", "/youtube/v3/liveStreams", [](const auto&, auto& response) {
            // The slash in the id, like the ampersand in the broadcast's, has to survive being put
            // into the query of the bind request.
            Json(response, R"({"id":"stream/1","cdn":{"ingestionInfo":{"streamName":"abcd-efgh",)"
                           R"("rtmpsIngestionAddress":"rtmps://127.0.0.1/live2"}}})");
        });
        On("POST", "/youtube/v3/liveBroadcasts/bind",
           [this](const auto&, auto& response) { Broadcast(response, "ready"); });
        On("POST", "/youtube/v3/liveBroadcasts/transition", [this](const auto& request, auto& response) {
            // A request for "testing" is answered with the state in between, "testStarting";
            // another target, such as "live", is reported as reached at once.
            const std::string target = request.get_param_value("broadcastStatus");
            Broadcast(response, target == "testing" ? "testStarting" : target);
        });
        On("DELETE", "/youtube/v3/liveBroadcasts", [](const auto&, auto& response) { response.status = 204; });
        On("DELETE", "/youtube/v3/liveStreams", [](const auto&, auto& response) { response.status = 204; });
    }

    static void Broadcast(httplib::Response& response, const std::string& status) {
        Json(response, R"({"id":"cast&1","status":{"lifeCycleStatus":")" + status + R"("}})");
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string ingest = "rtmp://127.0.0.1:1935/app/{stream_key}";
    std::mutex mutex;
    std::map<std::string, int> arrivals;
    // Failures left for each path; zero or less means that requests go through.
    std::map<std::string, int> failures;
    std::map<std::string, std::string> last;
};

}  // namespace vandoria
