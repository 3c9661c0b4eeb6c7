/*
 * Wraps the asynchronous backend so that a test can write its calls one after the other. Try
 * starts an operation with its own two callbacks, settles the client and returns a result or an
 * error; Do unwraps that result or throws. Script and Function go through Do and convert arguments
 * and replies to and from JSON.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/online/backend/BackendClient.h"
#include "platform/online/http/HttpClient.h"
#include "platform/online/relay/client/RelayClient.h"
#include "platform/online/wire/ScriptArguments.h"
#include "platform/online/wire/ScriptReplies.h"

namespace vandoria {

/// A player without a game: the real backend client, made to wait for each answer.
class TestPlayer {
public:
    using Backend = online::BackendClient;

    // `result` stays empty when the operation did not succeed, and `error` then holds what the
    // failure callback was given.
    template <class Result>
    struct Outcome {
        std::optional<Result> result;
        online::BackendError error;
    };

    /// Logs in by `device`, unless that is empty.
    TestPlayer(const std::string& origin, const std::string& device, const std::string& trustedCertificates = {});

    const std::string& Id() const { return backend.PlayerId(); }

    /// `Try(&Backend::GetStore, "RisingStars")`
    template <class... Parameters, class... Arguments>
    auto Try(void (Backend::*operation)(Parameters...), Arguments... arguments) {
        using Success = std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>;
        // The operation's parameter right after the caller's arguments is its success callback,
        // and ResultOf reads the result type from it. For an operation that takes a name, a
        // success and a failure callback, one argument selects the parameter at index 1.
        Outcome<decltype(ResultOf(Success()))> outcome;
        const Success succeed(Lifetime::Forever(), [&](const auto&... result) { outcome.result.emplace(result...); });
        const Backend::Failure fail(Lifetime::Forever(), [&](const auto& error) { outcome.error = error; });
        (backend.*operation)(arguments..., succeed, fail);
        // Both callbacks refer to `outcome`, so they must have run before it is returned.
        Settle();
        return outcome;
    }

    /// The same for an operation that has to succeed.
    template <class Operation, class... Arguments>
    auto Do(Operation operation, Arguments... arguments) {
        auto outcome = Try(operation, arguments...);
        if (!outcome.result) throw std::runtime_error("the operation failed: " + outcome.error.message);
        return *outcome.result;
    }

    // Name the reply type to get more than the default one: `Script<Reply>("name", argument)`.
    // Without an argument an empty object is sent.
    template <class Reply = online::DefaultCloudResponse, class Argument = online::Empty>
    Reply Script(const std::string& name, const Argument& argument = {}) {
        return FromJson<Reply>(Do(&Backend::RunScript, name, ToJson(argument)).functionResult);
    }

    template <class Reply = online::DefaultCloudResponse, class Argument = online::Empty>
    Reply Function(const std::string& name, const Argument& argument = {}) {
        return FromJson<Reply>(Do(&Backend::RunFunction, name, ToJson(argument)).functionResult);
    }

    online::HttpResponse Fetch(online::HttpRequest request);
    /// Returns once every request has been called back.
    void Settle();

    online::LoginInventoryResponse CheckInventory();
    /// Nothing when he has none of the item.
    std::optional<online::ItemInstance> Owned(const std::string& itemId);
    int Balance(const std::string& currency);
    online::KeyValues UserData();
    void Befriend(TestPlayer& other);
    online::RelaySettings RelayAccess();

    // Stands before `backend`, which is constructed with it and must be destroyed first.
    online::HttpClient http;
    Backend backend;
    // Keeps its default value when the player was made with an empty device.
    online::LoginResult login;

private:
    // Declared for `decltype` alone, so it needs no body.
    template <class Result>
    static Result ResultOf(const Callback<const Result&>&);
    // A success callback without arguments still needs a result type, so that Outcome can tell
    // success from failure.
    static online::Empty ResultOf(const Callback<>&);
};

}  // namespace vandoria
