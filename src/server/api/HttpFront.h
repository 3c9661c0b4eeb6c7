#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/online/wire/Endpoint.h"
#include "server/ServiceOptions.h"
#include "server/api/Messages.h"

namespace httplib {
class Server;
}

namespace vandoria::server {

/// What the services tell the front of the requests they take.
struct FrontDesk {
    std::function<Response(const Request&)> answer;
    /// Of a method and decoded path; nothing when there is no such route.
    std::function<std::optional<Entry>(const std::string& method, const std::string& path)> entry;
    std::function<bool(const std::string& ticket)> ticketIsLive;
};

/// The listening socket and its worker threads; the only part of the services that knows HTTP.
class HttpFront {
public:
    /// Takes the address, or throws. Callers wait until `Start`.
    explicit HttpFront(const ServiceOptions& options);
    /// Lets the requests under way finish.
    ~HttpFront();

    void Start(FrontDesk desk);

    const std::string& Origin() const { return origin; }
    int Port() const { return endpoint.port; }

private:
    void Bind();

    /// Before the server, whose gate asks it.
    FrontDesk desk;
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    online::Endpoint endpoint;
    std::string origin;
    int listener = -1;
    std::thread acceptor;
    std::atomic<bool> acceptorEnded = false;
};

}  // namespace vandoria::server
