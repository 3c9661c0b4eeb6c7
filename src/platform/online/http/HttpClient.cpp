/*
 * Drives all requests through one curl multi handle. `Send` creates an `HttpTransfer` that joins
 * the handle, `Advance` moves the transfers on and marks those that finished, and `Poll` takes
 * these out and calls them back. `Wait` advances them too, but leaves the callbacks to the next
 * `Poll`.
 */
#include "platform/online/http/HttpClient.h"

#include <algorithm>
#include <stdexcept>

#include "platform/online/http/HttpTransfer.h"

namespace vandoria::online {
namespace {

/// Further requests queue, so that a page full of pictures does not flood the server.
constexpr long kConnectionsPerHost = 8;

CURLM* OpenMulti() {
    // Being static, this runs once per process, and later clients reuse its result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("cannot start the HTTP client");
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    return multi;
}

}  // namespace

HttpClient::HttpClient(std::string trustedCertificates)
    : trustedCertificates(std::move(trustedCertificates)), multi(OpenMulti()) {}

HttpClient::~HttpClient() {
    // Transfers detach themselves from the multi handle when destroyed, so they must go first.
    transfers.clear();
    curl_multi_cleanup(multi);
}

void HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> done) {
    transfers.push_back(
        std::make_unique<HttpTransfer>(multi, std::move(request), trustedCertificates, std::move(done)));
}

void HttpClient::Poll() {
    if (transfers.empty()) return;
    Advance();

    std::vector<std::unique_ptr<HttpTransfer>> ended;
    // Ended transfers are moved out before any callback runs, because a callback may call `Send`
    // and so change `transfers`.
    for (auto& transfer : transfers) {
        if (transfer->HasEnded()) ended.push_back(std::move(transfer));
    }
    std::erase(transfers, nullptr);
    for (const auto& transfer : ended) transfer->CallBack();
}

bool HttpClient::Wait(std::chrono::milliseconds limit) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + limit;
    while (!Advance()) {
        // Rounded up, so that a remaining 0.3 ms waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        curl_multi_poll(multi, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    return true;
}

bool HttpClient::Advance() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        HttpTransfer::Of(message->easy_handle).End(message->data.result);
    }
    // True also when there are no transfers.
    return std::ranges::all_of(transfers, &HttpTransfer::HasEnded);
}

}  // namespace vandoria::online
