/*
 * Registers routes under a method and path, and answers a request by finding its route and running
 * the closure stored there. Ordinary closures open a Call, resume the session where the access
 * asks for it, run the handler and commit; lengthy ones use a Call only to learn the player, and
 * file routes open none. Handlers refuse by throwing, which Answer turns into a response. Routes
 * must be added before requests are answered, since the map has no lock.
 */
#include "server/api/Api.h"

#include "platform/base/Log.h"
#include "server/accounts/Sessions.h"

namespace vandoria::server {

using namespace online;

// The closures keep this, so the object must stay where it is for as long as its routes are used.
Api::Api(World& world, Outages& outages) : scripts(outages), functions(outages), world(world), outages(outages) {
    AddOperation<PingRequest>(Access::Anyone, [](Call&, const PingRequest&) { return Empty{}; });
    AddOperation<ScriptRequest>(
        Access::Player, [this](Call& call, const ScriptRequest& request) { return scripts.Run(call, request); });
    AddOperation<FunctionRequest>(Access::Player, [this](Call& call, const FunctionRequest& request) {
        if (request.entity != EntityOf(call.player))
            throw Forbidden("A function runs only for the caller's own entity");
        return functions.Run(call, request);
    });
}

void Api::ServeRest(const std::string& method, const std::string& path, Handler handler, size_t largestBody) {
    Add(method, kRestPath + path, path, Access::Player, std::move(handler), largestBody);
}

void Api::ServePublic(const std::string& method, const std::string& path, Handler handler) {
    Add(method, path, path, Access::Anyone, std::move(handler));
}

void Api::ServeLengthy(const std::string& path, LengthyHandler handler) {
    const auto answer = [this, handler](const Request& request) {
        if (request.body.size() > kLargestOperation) throw TooLarge();
        return handler(CallerOf(request), request);
    };
    routes["POST " + path] = {path, answer, {.largestBody = kLargestOperation, .needsTicket = true}};
}

// The Call ends on return without a commit, so its transaction is over before the lengthy handler
// starts.
std::string Api::CallerOf(const Request& request) {
    Call call(world, request.origin, request.peer);
    ResumeSession(call, request.bearer);
    return call.player;
}

void Api::ServeFiles(const std::string& path, FileHandler handler) {
    routes["GET " + path] = {path, [this, handler](const Request& request) { return handler(world, request); }};
}

void Api::Add(const std::string& method, const std::string& path, std::string name, Access access, Handler handler,
              size_t largestBody) {
    const auto answer = [this, access, handler](const Request& request) {
        Response response;
        InTransaction(request, access, [&](Call& call) { response = handler(call, request); });
        return response;
    };
    routes[method + " " + path] = {
        std::move(name), answer, {.largestBody = largestBody, .needsTicket = access == Access::Player}};
}

// A throw from the session check or from the work skips the commit. The check comes first, so that
// the work finds the player already set.
void Api::InTransaction(const Request& request, Access access, const std::function<void(Call&)>& work) {
    Call call(world, request.origin, request.peer);
    if (access == Access::Player) ResumeSession(call, request.bearer);
    work(call);
    call.transaction.Commit();
}

const Api::Route* Api::Find(const std::string& method, const std::string& path) const {
    auto route = routes.find(method + " " + path);
    // Without an exact match the first segment is tried as a prefix: "/maps/a/b" looks for
    // "/maps/". For "/maps" there is no second slash, so npos + 1 wraps to 0 and the prefix is
    // empty.
    if (route == routes.end()) route = routes.find(method + " " + path.substr(0, path.find('/', 1) + 1));
    return route == routes.end() ? nullptr : &route->second;
}

std::optional<Entry> Api::EntryOf(const std::string& method, const std::string& path) const {
    const Route* route = Find(method, path);
    if (!route) return std::nullopt;
    return route->entry;
}

// Only a refusal counts as a no; other failures pass on to whoever asked.
bool Api::TicketIsLive(const std::string& ticket) {
    Call call(world, {});
    try {
        ResumeSession(call, ticket);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

Response Api::Answer(const Request& request) {
    // Declared outside the try so that the last catch can log it. It views the name kept in the
    // route, and stays empty when none was found.
    std::string_view name;
    try {
        const Route* found = Find(request.method, request.path);
        if (!found) throw NotFound("There is nothing at this address");
        const Route& route = *found;
        name = route.name;
        SufferTransportOutage(outages.Arrive(route.name));
        return route.answer(request);
    } catch (const Refusal& refusal) {
        return Response::Of(refusal);
    } catch (const JsonError& error) {
        return Response::Of({Status::BadRequest, "InvalidJson", error.what()});
    } catch (const std::exception& error) {
        Log::Error("The services failed at {}: {}", name, error.what());
        return Response::Of({Status::Broken, "InternalError", "Something went wrong on the server"});
    }
}

}  // namespace vandoria::server
