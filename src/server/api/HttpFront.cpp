#include "server/api/HttpFront.h"

#include <httplib.h>

#include "server/api/Gate.h"
#include "server/api/Link.h"

namespace vandoria::server {
namespace {

using online::Endpoint;
using Outcome = httplib::Server::HandlerResponse;

constexpr size_t kLongestPath = 1024;
constexpr std::string_view kBearerPrefix = "Bearer ";

/// Runs each accepted socket's work at once, on the accepting thread: all it does is hand the socket to the gate.
class AtOnce : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> work) override { work(); }
    void shutdown() override {}
};

/// Whether the library would refuse what a body is sent with; it bounds only a body whose plain length is announced.
bool IsUnbounded(std::string_view head) {
    return HeadField(head, "transfer-encoding") || HeadField(head, "content-encoding");
}

/// Says at the head whether a body is worth reading: its route must be known, take that much, and have the ticket it
/// needs. It agrees with what the request would be told once read, so callers see the same either way.
Screening ScreenHead(const FrontDesk& desk, std::string_view head, size_t length) {
    const std::string_view line = head.substr(0, head.find("\r\n"));
    const size_t space = line.find(' ');
    const std::string method(line.substr(0, space));
    const std::string_view target = line.substr(space + 1, line.rfind(' ') - space - 1);
    if (space == std::string_view::npos || (method != "GET" && method != "POST") || target.size() > kLongestPath ||
        IsUnbounded(head)) {
        return {.refusal = Invalid("Only a GET, or a POST of an announced length, is served")};
    }
    const auto entry =
        desk.entry(method, httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), false));
    if (!entry) return {.refusal = NotFound("There is nothing at this address")};
    if (length > entry->largestBody) return {.refusal = TooLarge()};
    if (!entry->needsTicket) return {};
    const std::string_view authorization = HeadField(head, "authorization").value_or("");
    if (!authorization.starts_with(kBearerPrefix) || authorization.size() == kBearerPrefix.size()) {
        return {.refusal =
                    Refusal(Status::Unauthorized, "NotAuthenticated", "The session ticket is missing or has expired")};
    }
    return {.ticket = std::string(authorization.substr(kBearerPrefix.size()))};
}

/// The library's server, with its connections read by a gate and its requests answered by the gate's workers.
template <class Base>
class Gated : public Base {
public:
    template <class... Arguments>
    explicit Gated(const FrontLimits& limits, const FrontDesk& desk, Arguments... arguments)
        : Base(arguments...), limits(limits), desk(desk) {}

    bool Open() {
        if (!this->is_valid()) return false;
        SSL_CTX* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = this->ssl_context();
        Doorkeeper doorkeeper{
            .serve =
                [this](httplib::Stream& stream, bool mayKeep) {
                    bool closed = false;
                    const bool answered = this->process_request(stream, !mayKeep, closed, nullptr);
                    return answered && mayKeep && !closed;
                },
            .screen = [this](std::string_view head, size_t length) { return ScreenHead(desk, head, length); },
            .ticketIsLive = [this](const std::string& ticket) { return desk.ticketIsLive(ticket); }};
        gate.emplace(limits, tls, std::move(doorkeeper));
        this->new_task_queue = [] { return new AtOnce; };
        return true;
    }

    /// The gate goes before the rest of the server, which its workers use.
    ~Gated() override { gate.reset(); }

private:
    bool process_and_close_socket(socket_t socket) override {
        gate->Admit(socket);
        return true;
    }

    const FrontLimits limits;
    const FrontDesk& desk;
    std::optional<Gate> gate;
};

std::unique_ptr<httplib::Server> MakeServer(const ServiceOptions& options, const FrontDesk& desk) {
    if (options.certificate.empty() && options.privateKey.empty()) {
        auto server = std::make_unique<Gated<httplib::Server>>(options.front, desk);
        server->Open();
        return server;
    }
    auto server = std::make_unique<Gated<httplib::SSLServer>>(options.front, desk, options.certificate.c_str(),
                                                              options.privateKey.c_str());
    if (!server->Open()) {
        throw std::runtime_error("cannot use the certificate \"" + options.certificate + "\" with the key \"" +
                                 options.privateKey + "\"");
    }
    return server;
}

Endpoint ParseListenAddress(const std::string& text) {
    if (const auto endpoint = Endpoint::Parse(text)) return *endpoint;
    throw std::runtime_error("the address to listen on should be HOST:PORT, not \"" + text + "\"");
}

/// Takes the body rather than copying it: an answer may be a picture of 8 MB.
void Write(Response response, httplib::Response& out) {
    out.status = static_cast<int>(response.status);
    out.set_header("X-Content-Type-Options", "nosniff");
    out.set_header("Content-Type", response.contentType);
    out.body = std::move(response.body);
}

/// The library bounds only a body whose plain length is announced, once, so no other kind gets as far as being read:
/// two lengths would let a proxy in front and this server each take a different one for the request's end.
Outcome Screen(const httplib::Request& request, httplib::Response& response) {
    // Thousands of ranges in one header would each get a copy of the file.
    const_cast<httplib::Request&>(request).ranges.clear();

    const bool bounded = request.get_header_value_count("Content-Length") == 1 &&
                         !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    const bool known = request.method == "GET" || (request.method == "POST" && bounded);
    if (known && request.path.size() <= kLongestPath) return Outcome::Unhandled;

    Write(Response::Of(Invalid("Only a GET, or a POST of an announced length, is served")), response);
    return Outcome::Handled;
}

/// Gives a fault to the errors that the library raises by itself.
void Explain(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    const bool tooLarge = response.status == static_cast<int>(Status::TooLarge);
    Write(Response::Of(tooLarge ? TooLarge() : Invalid("The request is malformed")), response);
}

Request Read(const httplib::Request& in, const std::string& scheme, const std::string& ownOrigin) {
    Request request{.method = in.method, .path = in.path, .peer = in.remote_addr, .body = in.body};
    const std::string host = in.get_header_value("Host");
    request.origin = Endpoint::Parse(host, 0) ? scheme + host : ownOrigin;

    const std::string authorization = in.get_header_value("Authorization");
    if (authorization.starts_with(kBearerPrefix)) request.bearer = authorization.substr(kBearerPrefix.size());

    request.fields.insert(in.params.begin(), in.params.end());
    for (const auto& [name, file] : in.files) request.fields.emplace(name, file.content);
    return request;
}

}  // namespace

HttpFront::HttpFront(const ServiceOptions& options)
    : server(MakeServer(options, desk)),
      scheme(options.certificate.empty() ? "http://" : "https://"),
      endpoint(ParseListenAddress(options.listen)) {
    server->set_tcp_nodelay(true);
    // Said in each answer that keeps its connection; the gate holds to both.
    server->set_keep_alive_max_count(kMostRequests);
    server->set_keep_alive_timeout(options.front.requestSeconds);
    server->set_payload_max_length(kLargestRequest);
    server->set_pre_routing_handler(Screen);
    server->set_error_handler(httplib::Server::Handler(Explain));
    Bind();
    origin = scheme + endpoint.ToString();
}

HttpFront::~HttpFront() {
    if (!acceptor.joinable()) {
        close(listener);
        return;
    }
    server->stop();
    acceptor.join();
}

void HttpFront::Bind() {
    // The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
    server->set_socket_options([this](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });

    const Endpoint wanted = endpoint;
    if (wanted.port == 0) endpoint.port = server->bind_to_any_port(wanted.host);
    const bool bound = wanted.port == 0 ? endpoint.port > 0 : server->bind_to_port(wanted.host, wanted.port);
    if (!bound) throw std::runtime_error("cannot listen on " + wanted.ToString());

    // The library's backlog of five would drop part of a burst, and each drop costs the caller a second.
    listen(listener, SOMAXCONN);
}

void HttpFront::Start(FrontDesk services) {
    desk = std::move(services);
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Write(desk.answer(Read(request, scheme, origin)), response);
    };
    server->Get(".*", handler).Post(".*", httplib::Server::Handler(handler));

    acceptor = std::thread([this] {
        server->listen_after_bind();
        acceptorEnded = true;
    });
    // A server that is not running yet ignores being stopped.
    while (!server->is_running() && !acceptorEnded) std::this_thread::yield();
}

}  // namespace vandoria::server
