#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vandoria::online {

/// The one field of a multipart form.
struct FormFile {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

struct HttpRequest {
    std::string method = "GET";
    /// Anything but an http or https address fails.
    std::string url;
    /// Sent as "Authorization: Bearer ..." unless empty.
    std::string bearer;
    /// Further lines, each "Name: value".
    std::vector<std::string> headers;
    /// Of the body.
    std::string contentType = "application/json";
    std::string body;
    /// Sent in place of the body.
    std::optional<FormFile> file;
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

struct HttpResponse {
    /// 0 when no complete answer came.
    int status = 0;
    std::string body;
    /// Empty after a status of 200 to 299. It never holds the address, so it may be logged.
    std::string error;

    bool Answered() const { return status != 0; }
    bool Succeeded() const { return error.empty(); }
};

}  // namespace vandoria::online
