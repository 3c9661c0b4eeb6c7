/*
 * Lets the HTTP library serve a request already held in memory: reads consume the link's received
 * bytes, and writes gather in its answer without touching the socket. While the stream lives, code
 * on the same thread can reach it through `Serving` to reserve room and hand over a large body.
 */
#include "server/api/LinkStream.h"

#include <algorithm>
#include <cstring>

namespace vandoria::server {

namespace {

// One per thread, so workers serving different links do not see each other's stream.
thread_local LinkStream* serving = nullptr;

}  // namespace

LinkStream::LinkStream(Link& link, std::function<bool(size_t bytes)> hold) : link(link), hold(std::move(hold)) {
    serving = this;
}

LinkStream::~LinkStream() {
    serving = nullptr;
}

LinkStream* LinkStream::Serving() {
    return serving;
}

bool LinkStream::MakeRoom(size_t bytes) {
    // 65536 bytes pass without asking; 65537 call `hold`.
    return bytes <= kSmallest || hold(bytes);
}

void LinkStream::TakeBody(std::string body) {
    link.answerBody = std::move(body);
}

ssize_t LinkStream::read(char* ptr, size_t size) {
    // Once everything is read this is 0, which the library takes as the end of the stream.
    const size_t count = std::min(size, link.received.size() - position);
    std::memcpy(ptr, link.received.data() + position, count);
    position += count;
    // The library keeps its own copy of what it has read: this one would only double a large body while it is served.
    if (position == link.received.size()) {
        std::string().swap(link.received);
        // Must go back with the emptied string, or the subtraction above would wrap around on the
        // next read.
        position = 0;
    }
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
