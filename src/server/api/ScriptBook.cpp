/*
 * Finds a script by name, applies the outage planned for it and runs it. Outages that any request
 * can have are thrown; the others come back as a result.
 */
#include "server/api/ScriptBook.h"

namespace vandoria::server {
namespace {

online::ScriptResult ScriptError(std::string code, std::string message) {
    return {.error = online::Fault{std::move(code), std::move(message)}};
}

}  // namespace

online::ScriptResult ScriptBook::Run(Call& call, const online::ScriptRequest& request) const {
    const auto entry = entries.find(request.FunctionName);
    if (entry == entries.end()) return ScriptError("UnknownFunction", "There is no function of that name");

    // Counted only once the name is found, so unknown names never add to the arrivals.
    const std::optional<Outage> outage = outages.Arrive(entry->first);
    SufferTransportOutage(outage);
    if (outage == Outage::ScriptError) return ScriptError("ScriptFailed", "Failed on purpose");
    if (outage == Outage::EmptyResult) return {};
    if (outage == Outage::UnreadableResult) return {.functionResult = R"({"success": tr)"};

    try {
        return {.functionResult = entry->second(call, request.FunctionParameter.text, outage == Outage::Declined)};
    } catch (const JsonError& error) {
        // The error is returned and not thrown, so whatever was written before it has to be undone
        // here.
        call.transaction.Restart();
        return ScriptError("InvalidArgument", error.what());
    }
}

void SufferTransportOutage(std::optional<Outage> outage) {
    if (outage == Outage::NoAnswer) throw Refusal(Status::Unavailable, "Unavailable", "Unavailable on purpose");
    if (outage == Outage::Refusal) throw Invalid("Refused on purpose");
}

}  // namespace vandoria::server
