#include "server/api/LinkStream.h"

#include <algorithm>
#include <cstring>

namespace vandoria::server {

ssize_t LinkStream::read(char* ptr, size_t size) {
    const size_t count = std::min(size, link.received.size() - position);
    std::memcpy(ptr, link.received.data() + position, count);
    position += count;
    return static_cast<ssize_t>(count);
}

ssize_t LinkStream::write(const char* ptr, size_t size) {
    link.answer.append(ptr, size);
    return static_cast<ssize_t>(size);
}

void LinkStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = link.peer;
    port = link.peerPort;
}

void LinkStream::get_local_ip_and_port(std::string& ip, int& port) const {
    SocketEnd end = LocalOf(link.socket);
    ip = std::move(end.address);
    port = end.port;
}

}  // namespace vandoria::server
