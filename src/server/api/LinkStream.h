#pragma once

#include <httplib.h>

#include "server/api/Link.h"

namespace vandoria::server {

/// A whole request for the library to read, and its answer, kept for the gate to send.
class LinkStream : public httplib::Stream {
public:
    explicit LinkStream(Link& link) : link(link) {}

    bool is_readable() const override { return position < link.received.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return link.socket; }

private:
    Link& link;
    size_t position = 0;
};

}  // namespace vandoria::server
