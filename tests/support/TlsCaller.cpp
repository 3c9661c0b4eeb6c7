/*
 * Speaks TLS over a socket that a LoopbackCaller connected, with OpenSSL doing the work. The
 * connection is made first, then Hello or Shake begins the handshake, and Send and ReadReply carry
 * the bytes. Without a connection `tls` stays null, and the methods report failure or do nothing.
 */
#include "support/TlsCaller.h"

#include <algorithm>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include "platform/base/Json.h"
#include "platform/online/wire/Operations.h"

namespace vandoria {
namespace {

SSL_CTX* ClientContext() {
    // A server that hangs up must fail the write, not end the caller: TLS writes without asking not to be signalled.
    static SSL_CTX* const context = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return SSL_CTX_new(TLS_client_method());
    }();
    return context;
}

}  // namespace

TlsCaller::TlsCaller(const LoopbackCaller& caller) : socket(caller.Connect()) {
    if (socket < 0) return;
    tls = SSL_new(ClientContext());
    SSL_set_fd(tls, socket);
    SSL_set_connect_state(tls);
}

TlsCaller::~TlsCaller() {
    if (tls) SSL_free(tls);
    if (socket >= 0) close(socket);
    // OpenSSL queues errors per thread, so leftovers from this connection could confuse the next
    // one on the same thread.
    ERR_clear_error();
}

TlsCaller::TlsCaller(TlsCaller&& other) noexcept
    : socket(std::exchange(other.socket, -1)), tls(std::exchange(other.tls, nullptr)) {}

TlsCaller& TlsCaller::operator=(TlsCaller&& other) noexcept {
    // The old connection goes to `other`, whose destructor closes it.
    std::swap(socket, other.socket);
    std::swap(tls, other.tls);
    return *this;
}

void TlsCaller::Hello() {
    if (!tls) return;
    const int flags = fcntl(socket, F_GETFL);
    // Without blocking, the handshake writes its first message and returns when it would have to
    // wait for the server. The old flags come back afterwards, so later calls block again.
    fcntl(socket, F_SETFL, flags | O_NONBLOCK);
    SSL_do_handshake(tls);
    fcntl(socket, F_SETFL, flags);
    ERR_clear_error();
}

bool TlsCaller::Shake() {
    return tls && SSL_do_handshake(tls) == 1;
}

bool TlsCaller::Send(std::string_view bytes, size_t record) {
    // Ten bytes with a `record` of 4 go out as writes of 4, 4 and 2.
    for (; tls && !bytes.empty(); bytes.remove_prefix(std::min(record, bytes.size()))) {
        const int size = static_cast<int>(std::min(record, bytes.size()));
        if (SSL_write(tls, bytes.data(), size) != size) return false;
    }
    return tls != nullptr;
}

LoopbackCaller::Reply TlsCaller::ReadReply() {
    std::string answer;
    char buffer[16384];
    // A hang-up, an error and a timeout all end the loop; what arrived until then is parsed.
    for (int got; tls && (got = SSL_read(tls, buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    ERR_clear_error();
    return LoopbackCaller::ParseReply(answer);
}

}  // namespace vandoria
