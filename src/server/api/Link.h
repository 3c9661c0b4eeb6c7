#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/FrontLimits.h"
#include "server/api/Refusal.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace vandoria::server {

using Clock = std::chrono::steady_clock;

/// Bodies and answers up to this size need no room in the budget: the connection limits bound them well enough, and a
/// player's everyday requests are never turned away for want of room.
constexpr size_t kSmallest = 64 << 10;
/// Requests answered on one connection, so that one caller does not keep a connection for ever.
constexpr int kMostRequests = 100;
/// How long a refused caller's request is read and thrown away, so that closing does not cut off the refusal.
constexpr auto kLingering = std::chrono::seconds(1);

/// One connection, from its acceptance until it is closed. It belongs to one thread at a time, and changes its own
/// stage.
struct Link {
    enum class Stage { Handshake, Head, Checking, Body, Serving, Answering, Lingering };
    enum class Progress { Partial, Headed, Whole, Broken };

    Link(int socket, SSL_CTX* tls, const FrontLimits& limits);
    ~Link();

    Stage GetStage() const { return stage; }
    /// What to wait for before it can go on, as epoll's events.
    uint32_t Events() const;
    /// Whether it has bytes at hand that its socket will not announce again, so that it is to be tried before waiting.
    bool HasMore() const;
    /// Whether a hello has come that the handshake has yet to answer: answering it is the handshake's costly part.
    bool HasHello() const;
    /// Goes on with the handshake, without waiting; once it is made, the head is read.
    Progress Shake();
    /// Reads some of what has come of the head, or of the body it announced, without waiting: a bounded share each
    /// time, so that one caller's bytes do not hold the thread. Once the request is whole it is to be served.
    Progress Receive();
    /// Looks at a head that has come whole: the request is whole, to be served, or its body is yet to be read.
    bool Headed();
    std::string_view Head() const { return std::string_view(received).substr(0, headSize); }
    /// Waits for a worker to find the ticket live before the body is read.
    void AwaitCheck(std::string liveTicket);
    /// Begins to read the body.
    void ReadBody();
    /// Sends the answer once the request has been read: `wholeRequest` says whether it has been read to its end. A
    /// large body comes apart from the head, so that it is never copied into one with it.
    void Answer(std::string bytes, bool wholeRequest, std::chrono::seconds time, std::string body = {});
    /// Writes what the caller takes of the answer, a bounded share each time, without waiting.
    Progress SendSome();
    /// Whether the connection may stay open for the caller's next request once this one is answered: its head was
    /// read whole and says where the request ends, and it has not answered the most.
    bool MayKeep() const;
    /// Waits for the caller's next request, which has as long to come as a first one.
    void Renew(const FrontLimits& limits);
    /// Says no more, and reads what the caller still sends until he closes, so that his unread request does not cut
    /// off the answer.
    void Linger();
    /// Turned away at the door: it is read until it closes, and is not among the open connections.
    void Refuse();
    /// Reads what has come and throws it away, up to what a caller who just sent a small request might still send:
    /// one who goes on sending a body he was refused is cut off.
    Progress Drain();

    const int socket;
    SSL* const tls;
    std::string peer;
    int peerPort = 0;
    Clock::time_point deadline;
    size_t bytesPerSecond = 1;
    std::string received;
    size_t headSize = 0;
    size_t length = 0;
    /// Known once the head has come.
    std::optional<size_t> expected;
    /// To be found live before the body is read.
    std::string ticket;
    std::string answer;
    /// Sent after `answer`.
    std::string answerBody;
    size_t sent = 0;
    /// Whether the request was read to its end, so that the connection can close once the answer is sent.
    bool readWhole = true;
    /// Whether it stays open for the next request once the answer is sent.
    bool keepAlive = false;
    /// The bytes it holds of the budget.
    size_t held = 0;
    size_t drained = 0;
    /// Whether the last TLS call waits for the other direction than its own.
    bool flipped = false;
    /// Whether it is counted among the open connections; it is not once it has made way for another. Kept under the
    /// gate's lock.
    bool counted = true;
    /// Whether it is being read, so that it may make way for a newcomer: set by the thread that holds it, read by the
    /// one that admits the newcomer.
    std::atomic<bool> evictable = true;
    /// Made way for a newcomer: the thread that holds it closes it.
    std::atomic<bool> evicted = false;
    /// The events its thread waits for.
    uint32_t watched = 0;
    /// Its thread's turn that last looked at it.
    uint64_t turn = 0;
    /// Until then its thread does not read it: what it sends meanwhile waits for it in the socket.
    Clock::time_point restUntil;

private:
    static constexpr size_t kPiece = 16 << 10;

    void Become(Stage next);
    /// Whether a call on the plain socket that failed may be tried again once the socket is ready.
    static bool WouldBlock();
    /// How much to read next: the rest of the head or of the body, a piece at a time.
    size_t Wanted() const;
    /// Reads one piece; nothing when none came.
    std::optional<Progress> ReadPiece();
    /// What the bytes just read make of the request; nothing while more is to come.
    std::optional<Progress> AfterRead(size_t got);
    /// Rests after a read that brought only `got` bytes, once the request has taken many.
    void RestIfThin(size_t got);
    /// Whether the TLS records that came carry too little to be worth reading.
    bool IsThin() const;
    /// Each byte of the body that has come buys time for the next, at the slowest rate allowed for.
    void Credit(size_t bytes);
    /// A caller who waits to be told to send the body is told here, since the body is read here.
    void ContinueWhenAsked();
    /// Takes "Expect: 100-continue" out of the head, so that the library does not answer it again; false when there
    /// is none.
    bool ForgetExpectation();
    /// What is left to send of the answer's head, or else of its body.
    std::string_view Unsent() const;
    /// What is small enough for the socket's buffer, sent if it can be at once.
    void SendAtOnce(std::string_view bytes);
    /// Whether a TLS call that did not finish may be tried again once the socket is ready.
    bool MayGoOn(int result, bool writing);

    Stage stage = Stage::Head;
    /// Bytes of requests read in all, and, over TLS, bytes of records read since the handshake was made.
    size_t plainRead = 0;
    /// Times the request has been read without coming whole.
    int partReads = 0;
    /// Requests answered on this connection.
    int answered = 0;
    /// What came after the request, kept for the next one; and how much of the next one is yet to be looked at.
    std::string following;
    size_t carried = 0;
    size_t sealedAtHandshake = 0;
};

/// One end of a connection.
struct SocketEnd {
    std::string address;
    int port = 0;
};

SocketEnd PeerOf(int socket);
SocketEnd LocalOf(int socket);

/// Whether a whole request's body took room in the budget.
inline bool IsLarge(const Link& link) {
    return link.GetStage() == Link::Stage::Serving && link.held > 0;
}

/// The answer for a request refused before it was read, whole.
std::string WholeAnswer(const Refusal& refusal);
const std::string& BusyAnswer();

}  // namespace vandoria::server
