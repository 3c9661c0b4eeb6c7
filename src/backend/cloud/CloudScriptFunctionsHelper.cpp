/*
 * Sends entity functions and judges their answers. A request that brings no answer goes to the
 * error callback, while an answer, even one that reports a failure, goes to the answer callback to
 * be read.
 */
#include "backend/cloud/CloudScriptFunctionsHelper.h"

#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"

namespace vandoria {
namespace {

struct Verdict {
    bool success = true;

    void Describe(JsonCursor& json) { json("success", success); }
};

}  // namespace

std::string DevelopmentFunctionNameConverter::AzureFunction(const std::string& functionName, bool forceDevelopment) {
    return forceDevelopment ? functionName + "_dev" : functionName;
}

namespace CloudScriptFunctionsHelper {

bool HasFailed(const online::ScriptResult& result) {
    // A body that cannot be read falls back to a default Verdict, whose success is true. Without a
    // script error it therefore does not count as failed, which suits scripts whose reply is not
    // needed.
    return result.error || !TryFromJson<Verdict>(result.functionResult).value_or(Verdict{}).success;
}

std::string ReportUnreadable(const online::ScriptResult& result) {
    const std::string message = result.error ? result.error->message : "";
    Log::Error("A cloud reply is missing or cannot be read. {}", message);
    return message;
}

std::string FailureText(const online::DefaultCloudResponse& reply) {
    // The message within data is preferred; the reply's outer message serves when data cannot be
    // read.
    if (const auto data = TryFromJson<online::DataWithMessageCloudResponse>(reply.data)) return data->message;
    Log::Error("The data of a failed cloud reply cannot be read");
    return reply.message;
}

void SendFunction(const std::string& functionName, std::string argument, AnswerCallback answered,
                  TextCallback onError) {
    Backend().RunFunction(functionName, std::move(argument), answered, AsText(onError));
}

}  // namespace CloudScriptFunctionsHelper

}  // namespace vandoria
