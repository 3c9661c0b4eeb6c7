/*
 * Wraps typed scripts as functions from JSON text to JSON text, so that one map can hold scripts
 * of different argument and reply types. `Add` fixes the types, and `Enter` builds the wrapper
 * that parses the argument, runs the script and writes the reply. A `Refusal` becomes a reply
 * inside the wrapper, while a `JsonError` goes on to `Run`.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/online/wire/Operations.h"
#include "platform/online/wire/ScriptReplies.h"
#include "server/api/Call.h"
#include "server/api/Outages.h"

namespace vandoria::server {

/// Scripts, or entity functions, by name. One that throws a `Refusal` is undone and replies with "success": false.
class ScriptBook {
public:
    // Keeps a reference, so the `Outages` must outlive the book.
    explicit ScriptBook(Outages& outages) : outages(outages) {}

    template <class Argument, class Reply>
    void Add(const std::string& name, void (*script)(Call&, const Argument&, Reply&)) {
        Enter<Argument, Reply>(name, script);
    }

    /// For one with a plain reply.
    template <class Argument>
    void Add(const std::string& name, void (*script)(Call&, const Argument&)) {
        Enter<Argument, online::DefaultCloudResponse>(
            name, [script](Call& call, const Argument& argument, auto&) { script(call, argument); });
    }

    online::ScriptResult Run(Call& call, const online::ScriptRequest& request) const;

private:
    template <class Argument, class Reply, class Script>
    void Enter(const std::string& name, Script script) {
        // Adding a name again replaces its script.
        entries[name] = [script](Call& call, const std::string& argument, bool declined) {
            Reply reply;
            try {
                if (declined) throw Invalid("Declined on purpose");
                script(call, FromJson<Argument>(argument), reply);
                reply.success = true;
                reply.code = static_cast<int>(Status::Ok);
            } catch (const Refusal& refusal) {
                call.transaction.Restart();
                Explain(reply, refusal);
            }
            return ToJson(reply);
        };
    }

    template <class Payload>
    static void Explain(online::CloudResponse<Payload>& reply, const Refusal& refusal) {
        // A whole new reply is assigned, so nothing that the script had filled in before refusing
        // gets out.
        reply = {.code = static_cast<int>(refusal.status), .message = refusal.what()};
        // A string payload carries JSON of its own, so the message is wrapped in it as text. A
        // payload without a `message` field keeps its defaults.
        if constexpr (std::is_same_v<Payload, std::string>) {
            reply.data = ToJson(online::DataWithMessageCloudResponse{reply.message});
        } else if constexpr (requires { reply.data.message; }) {
            reply.data.message = reply.message;
        }
    }

    Outages& outages;
    std::map<std::string, std::function<std::string(Call&, const std::string& argument, bool declined)>> entries;
};

/// Throws when the outage is one that any request can have.
void SufferTransportOutage(std::optional<Outage> outage);

}  // namespace vandoria::server
