#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vandoria {

/// A TCP port of loopback that nobody listened on a moment ago.
inline int FreePort() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

}  // namespace vandoria
