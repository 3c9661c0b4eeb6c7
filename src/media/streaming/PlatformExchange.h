#pragma once

#include "platform/engine/time/Task.h"
#include "platform/online/http/HttpMessages.h"

namespace vandoria {

/// Sends a request to a streaming platform and ends when it is answered. The answer can hold tokens and keys, so it is
/// not logged here.
Task PlatformExchange(online::HttpRequest request, online::HttpResponse& response);

/// The platforms' own test: an answer came, and its status is below 400.
inline bool Accepted(const online::HttpResponse& response) {
    return response.Answered() && response.status < 400;
}

}  // namespace vandoria
