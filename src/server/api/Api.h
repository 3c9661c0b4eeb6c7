#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/api/Messages.h"
#include "server/api/ScriptBook.h"

namespace vandoria::server {

enum class Access { Anyone, Player };

/// Hands each request to its handler: it checks the ticket first, commits afterwards, and turns what is thrown into a
/// fault. A path that ends in "/" also takes everything under it.
class Api {
public:
    using Handler = std::function<Response(Call&, const Request&)>;
    using LengthyHandler = std::function<Response(const std::string& player, const Request&)>;
    using FileHandler = std::function<Response(const World&, const Request&)>;

    Api(World& world, Outages& outages);

    /// Adds the backend operation that the handler's request record names. It may return nothing for an `Empty` reply.
    template <class Result, class Operation>
    void Serve(Result (*handler)(Call&, const Operation&), Access access = Access::Player) {
        AddOperation<Operation>(access, [handler](Call& call, const Operation& request) -> typename Operation::Reply {
            if constexpr (std::is_void_v<Result>) {
                handler(call, request);
                return {};
            } else {
                return handler(call, request);
            }
        });
    }

    /// Adds a path under the REST service's base, for logged-in players, whose bodies are up to `largestBody` long.
    void ServeRest(const std::string& method, const std::string& path, Handler handler,
                   size_t largestBody = kLargestOperation);
    /// Adds a path that needs no ticket.
    void ServePublic(const std::string& method, const std::string& path, Handler handler);
    /// Adds a POST for logged-in players that runs outside a transaction, and so may take its time.
    void ServeLengthy(const std::string& path, LengthyHandler handler);
    /// Adds a GET that needs neither a ticket nor the database, and so holds up no other request.
    void ServeFiles(const std::string& path, FileHandler handler);

    /// Any thread may call it, once everything has been added.
    Response Answer(const Request& request);
    /// What the route of a request's method and decoded path takes, without a look at the database; nothing when there
    /// is no such route. Any thread may call it, once everything has been added.
    std::optional<Entry> EntryOf(const std::string& method, const std::string& path) const;
    /// Holds the database only for the look-up.
    bool TicketIsLive(const std::string& ticket);

    ScriptBook scripts;
    ScriptBook functions;

private:
    struct Route {
        std::string name;
        std::function<Response(const Request&)> answer;
        Entry entry{.largestBody = kLargestOperation, .needsTicket = false};
    };

    /// The request is read, and its reply written, while other requests have the database.
    template <class Operation, class Function>
    void AddOperation(Access access, Function function) {
        const auto answer = [this, access, function](const Request& request) {
            if (request.body.size() > kLargestOperation) throw TooLarge();
            std::optional<Operation> operation;
            std::exception_ptr malformed;
            try {
                operation = FromJson<Operation>(request.body);
            } catch (const JsonError&) {
                malformed = std::current_exception();
            }
            std::optional<typename Operation::Reply> reply;
            InTransaction(request, access, [&](Call& call) {
                // A caller without a ticket hears that first.
                if (malformed) std::rethrow_exception(malformed);
                reply = function(call, *operation);
            });
            return Response{ToJson(*reply)};
        };
        routes["POST " + std::string(online::kOperationsPath) + Operation::kName] = {
            Operation::kName, answer, {.largestBody = kLargestOperation, .needsTicket = access == Access::Player}};
    }

    void Add(const std::string& method, const std::string& path, std::string name, Access access, Handler handler,
             size_t largestBody = kLargestOperation);
    /// Resumes the caller's session when the access asks for one, and commits what the work did.
    void InTransaction(const Request& request, Access access, const std::function<void(Call&)>& work);
    std::string CallerOf(const Request& request);
    const Route* Find(const std::string& method, const std::string& path) const;

    World& world;
    Outages& outages;
    /// By method, a blank and the path.
    std::map<std::string, Route> routes;
};

}  // namespace vandoria::server
