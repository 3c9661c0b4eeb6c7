#pragma once

#include <functional>

#include <httplib.h>

#include "server/api/Link.h"

namespace vandoria::server {

/// A whole request for the library to read, and its answer, kept for the gate to send.
class LinkStream : public httplib::Stream {
public:
    /// `hold` takes bytes of the front's budget for the link; false when there is no room.
    LinkStream(Link& link, std::function<bool(size_t bytes)> hold);
    ~LinkStream() override;
    LinkStream(const LinkStream&) = delete;
    LinkStream& operator=(const LinkStream&) = delete;

    /// The stream of the request that this thread serves; null when it serves none. The library hands a route its
    /// request but not its connection, so a route that makes a large answer finds the answer's room here.
    static LinkStream* Serving();

    /// Takes room for an answer of `bytes` before any of it is made; false when there is none. A small one needs none.
    bool MakeRoom(size_t bytes);
    /// Keeps the answer's body, to be sent after what has been written, rather than have it copied.
    void TakeBody(std::string body);

    bool is_readable() const override { return position < link.received.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return link.socket; }

private:
    Link& link;
    const std::function<bool(size_t bytes)> hold;
    size_t position = 0;
};

}  // namespace vandoria::server
