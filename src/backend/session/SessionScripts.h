/*
 * Template helpers that turn a script or function name, its arguments and two callbacks into a
 * backend call. In RunScript a failure can come in two ways, as a reply that reports it or as an
 * error of the call itself, and both end in the caller's single text callback. The bodies stand in
 * the header so that each source file can instantiate them for its own reply type.
 */
#pragma once

#include "backend/cloud/CloudScriptFunctionsHelper.h"
#include "backend/session/PlayFabAuthManager.h"
#include "platform/online/backend/BackendClient.h"

// What the source files of `PlayFabAuthManager` share.
namespace vandoria {

inline online::BackendClient& Backend() {
    return Service<online::BackendClient>();
}

/// Hands a backend error on as its message.
inline ErrorCallback AsText(TextCallback callback) {
    // The lambda holds its own copy of the callback, so it does not depend on the argument
    // outliving this call.
    return {callback.Life(), [callback](const BackendError& error) { callback(error.message); }};
}

template <class Reply>
void PlayFabAuthManager::RunScript(const std::string& script, std::string argument, Callback<const Reply&> onSuccess,
                                   TextCallback onError) {
    const auto explain = [](const Reply& reply) { return CloudScriptFunctionsHelper::FailureText(reply); };
    // `onError` is handed over twice: here with `explain`, which words a reply that came back as a
    // failure, and below through AsText for a backend error.
    Backend().RunScript(script, std::move(argument), CloudScriptFunctionsHelper::Reading(onSuccess, onError, explain),
                        Reporting(AsText(onError)));
}

template <class Reply, class Parameters>
void PlayFabAuthManager::RunFunction(const std::string& function, const Parameters& parameters,
                                     Callback<const Reply&> onSuccess, TextCallback onError) {
    const std::string name = DevelopmentFunctionNameConverter::AzureFunction(function, false);
    CloudScriptFunctionsHelper::ExecuteAzureFunction(parameters, name, onSuccess, onError);
}

/// For a caller to whom a successful reply says nothing more.
inline Callback<const online::DefaultCloudResponse&> IgnoringReply(Callback<> callback) {
    return IgnoringReason<online::DefaultCloudResponse>(std::move(callback));
}

}  // namespace vandoria
