/*
 * Turns the HTTP client's callback into something a coroutine can await.
 */
#include "media/streaming/PlatformExchange.h"

#include <memory>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/online/http/HttpClient.h"

namespace vandoria {

// The request is taken by value, so the coroutine owns it; `response` is a reference and must
// outlive the task.
Task PlatformExchange(online::HttpRequest request, online::HttpResponse& response) {
    // Shared with the handler, whose lifetime is `Forever`: a reply that comes after the task has
    // ended still has somewhere to go.
    const auto arrived = std::make_shared<std::optional<online::HttpResponse>>();
    Service<online::HttpClient>().Send(std::move(request),
                                       {Lifetime::Forever(), [arrived](const auto& reply) { *arrived = reply; }});
    co_await Until([&arrived] { return arrived->has_value(); });
    response = std::move(**arrived);
}

}  // namespace vandoria
