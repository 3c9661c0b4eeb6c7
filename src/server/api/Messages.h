#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/online/wire/Operations.h"
#include "server/api/Refusal.h"

namespace vandoria::server {

/// Room for a profile picture; nothing else comes near it.
inline constexpr size_t kLargestRequest = 8 << 20;
/// The largest body of an operation, and of most other requests.
inline constexpr size_t kLargestOperation = 64 << 10;

/// What a route takes, as far as can be known from a request's head.
struct Entry {
    size_t largestBody = kLargestOperation;
    bool needsTicket = false;
};

struct Request {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// The services' address as the caller knows it: "http://host:port".
    std::string origin;
    /// The caller's IP address, as the connection came from it.
    std::string peer;
    std::string bearer;
    std::string body;
    /// Of the query and of a form, files too.
    std::map<std::string, std::string> fields;
    /// Takes room in the front's budget for an answer of this many bytes, before any of it is read; false when there
    /// is none. Empty where there is no budget to keep.
    std::function<bool(size_t bytes)> makeRoom;

    /// Empty when absent.
    const std::string& Field(const std::string& name) const {
        static const std::string absent;
        const auto field = fields.find(name);
        return field == fields.end() ? absent : field->second;
    }

    bool MakeRoom(size_t bytes) const { return !makeRoom || makeRoom(bytes); }
};

struct Response {
    std::string body;
    std::string contentType = "application/json";
    Status status = Status::Ok;

    static Response Of(const Refusal& refusal) {
        return {.body = ToJson(online::Fault{refusal.code, refusal.what()}), .status = refusal.status};
    }
};

}  // namespace vandoria::server
