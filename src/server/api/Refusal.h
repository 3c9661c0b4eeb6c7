#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace vandoria::server {

/// The HTTP statuses that the services give.
enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    Broken = 500,
    Unavailable = 503,
};

/// Thrown to say no to a request. Whatever the request has changed is undone, and the player may be shown the message.
class Refusal : public std::runtime_error {
public:
    Refusal(Status status, std::string code, const std::string& message)
        : std::runtime_error(message), status(status), code(std::move(code)) {}

    Status status;
    std::string code;
};

inline Refusal Invalid(const std::string& message) {
    return {Status::BadRequest, "InvalidRequest", message};
}

inline Refusal Forbidden(const std::string& message) {
    return {Status::Forbidden, "Forbidden", message};
}

inline Refusal NotFound(const std::string& message) {
    return {Status::NotFound, "NotFound", message};
}

inline Refusal TooLarge() {
    return {Status::TooLarge, "RequestTooLarge", "The request is too large"};
}

inline Refusal Busy() {
    return {Status::Unavailable, "Busy", "The server is busy. Please try again in a moment."};
}

inline bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == '\x7f';
}

/// Refuses `text` unless it is one line of 1 to `longest` bytes. `what` starts the message: "The tag".
void RequireLine(std::string_view text, size_t longest, std::string_view what);

}  // namespace vandoria::server
