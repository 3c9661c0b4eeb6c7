#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/online/http/HttpMessages.h"

namespace vandoria::online {

class HttpTransfer;

/// Runs any number of requests without blocking and without threads. Use it from one thread.
class HttpClient {
public:
    /// `trustedCertificates` is a PEM file to trust in place of the system's authorities.
    explicit HttpClient(std::string trustedCertificates = {});
    ~HttpClient();

    /// `done` runs exactly once, in a later `Poll`, also when the request is malformed.
    void Send(HttpRequest request, Callback<const HttpResponse&> done);

    /// Moves the requests on and calls back those that have ended, in the order they were sent. Call it once a frame.
    void Poll();

    /// How many requests have not been called back yet.
    int InFlight() const { return static_cast<int>(transfers.size()); }

    /// Blocks until every request has ended, or for `limit` at most, and tells whether they have. It calls nothing
    /// back.
    bool Wait(std::chrono::milliseconds limit);

private:
    /// Tells whether every request has ended.
    bool Advance();

    std::string trustedCertificates;
    void* multi;
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
};

}  // namespace vandoria::online
