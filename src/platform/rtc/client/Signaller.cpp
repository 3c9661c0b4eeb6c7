#include "platform/rtc/client/Signaller.h"

#include "platform/online/wire/Endpoint.h"
#include "platform/rtc/client/Codecs.h"

namespace vandoria::rtc {
namespace {

using namespace std::chrono_literals;

constexpr auto kStopCheckInterval = 50ms;
/// Without a farewell the unit still notices, a little later, that the client has gone.
constexpr auto kFarewellLimit = 1s;

}  // namespace

std::optional<std::string> HostOf(const std::string& url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!url.starts_with(scheme)) continue;
        const std::string rest = url.substr(scheme.size());
        if (const auto endpoint = online::Endpoint::Parse(rest.substr(0, rest.find('/')), 0)) return endpoint->host;
    }
    return std::nullopt;
}

Signaller::Signaller(const ConnectionOptions& options, const std::string& trustedCertificates)
    : options(options), http(trustedCertificates) {}

Signaller::~Signaller() {
    if (member.empty()) return;
    http.Send(RequestTo(kLeavePath, ToJson(LeaveRequest{member})), {});
    http.Wait(kFarewellLimit);
}

online::HttpRequest Signaller::RequestTo(const char* path, std::string body) const {
    return {.method = "POST", .url = options.signallingUrl + path, .bearer = options.ticket, .body = std::move(body)};
}

std::string Signaller::Join(const std::string& offer, const std::stop_token& stop) {
    JoinRequest request{options.channel, options.metadata, {}, options.Receives(), offer};
    if (options.SendsVideo()) request.video = LaneOf(options.codec);

    online::HttpResponse response{.error = "it was called off"};
    const Owner waiter;
    http.Send(RequestTo(kJoinPath, ToJson(request)), {waiter.Life(), [&](const auto& reply) { response = reply; }});
    while (!http.Wait(kStopCheckInterval) && !stop.stop_requested()) {
    }
    http.Poll();
    if (!response.Succeeded()) throw std::runtime_error("the channel was not joined: " + response.error);

    const auto reply = FromJson<JoinReply>(response.body);
    member = reply.member;
    return reply.answer;
}

}  // namespace vandoria::rtc
