#pragma once

#include "backend/Records.h"
#include "platform/online/wire/Operations.h"
#include "platform/online/wire/ScriptReplies.h"

namespace vandoria {

namespace DevelopmentFunctionNameConverter {

std::string AzureFunction(const std::string& functionName, bool forceDevelopment);

}  // namespace DevelopmentFunctionNameConverter

/// Calls the backend's entity functions, and reads what they and its scripts answer.
namespace CloudScriptFunctionsHelper {

using AnswerCallback = Callback<const online::ScriptResult&>;

/// For a script whose reply is not needed: whether it broke down or said "success": false.
bool HasFailed(const online::ScriptResult& result);

/// Logs that the reply is missing or unreadable, and gives the script's error message, which may be empty.
std::string ReportUnreadable(const online::ScriptResult& result);

/// The message inside a failed reply's data.
std::string FailureText(const online::DefaultCloudResponse& reply);

template <class Payload>
std::string FailureText(const online::CloudResponse<Payload>& reply) {
    return reply.data.message;
}

/// Reads an answer as a `Reply` and runs exactly one of the callbacks. `explain` picks a failed reply's text.
template <class Reply, class Explain>
AnswerCallback Reading(Callback<const Reply&> onSuccess, TextCallback onError, Explain explain) {
    return {Lifetime::Forever(), [=](const online::ScriptResult& result) {
                const std::optional<Reply> reply = TryFromJson<Reply>(result.functionResult);
                if (!reply) return onError(ReportUnreadable(result));
                reply->success ? onSuccess(*reply) : onError(explain(*reply));
            }};
}

/// `argument` is JSON text. `onError` hears of a request that brought no answer.
void SendFunction(const std::string& functionName, std::string argument, AnswerCallback answered, TextCallback onError);

/// Runs a function for the logged-in player. Every kind of failure reaches `onError` once, as a text.
template <class Reply, class Parameters>
void ExecuteAzureFunction(const Parameters& parameters, const std::string& functionName,
                          Callback<const Reply&> onSuccess, TextCallback onError = {}) {
    const auto explain = [](const Reply& reply) { return reply.message; };
    SendFunction(functionName, ToJson(parameters), Reading(onSuccess, onError, explain), onError);
}

}  // namespace CloudScriptFunctionsHelper
}  // namespace vandoria
