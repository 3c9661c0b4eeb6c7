#pragma once

#include <string>

namespace vandoria::online {

/// Why a backend operation brought no result.
struct BackendError {
    enum class Kind {
        /// The backend was not reached, broke down, or sent something unreadable. The request may have taken effect.
        NoAnswer,
        /// The backend understood the request, said no and changed nothing.
        Refused,
    };

    Kind kind = Kind::NoAnswer;
    /// A name such as "ConnectionError" or "InsufficientFunds".
    std::string code;
    /// Safe to log and to show.
    std::string message;

    bool IsRefusal() const { return kind == Kind::Refused; }
};

}  // namespace vandoria::online
