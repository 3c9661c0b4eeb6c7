#include <algorithm>

#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include "platform/base/Strings.h"
#include "server/api/Gate.h"
#include "server/api/Link.h"

namespace vandoria::server {

namespace {

/// A head longer than this is handed on as it is, for the library to refuse.
constexpr size_t kLongestHead = 16 << 10;
/// Reads of a connection each time its thread comes to it: a TLS read takes one record, which may carry one byte.
constexpr int kReadsAtOnce = 8;
/// TLS records must carry at least this share of their bytes as the request's, once past the allowance: one byte a
/// record costs the thread a record's work for each byte.
constexpr size_t kThinAllowance = 8 << 10;
constexpr size_t kLeastPlainShare = 4;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
/// A request that comes in this many reads or fewer is read as soon as each part comes. Past them, a read that brings
/// less than a small piece makes the connection rest before the next, so that bytes dripped one at a time on many
/// connections are read many at once.
constexpr int kFreeReads = 8;
constexpr size_t kSmallPiece = 512;
constexpr auto kRest = std::chrono::milliseconds(50);

/// Where the line of the field begins, and the field's value; nothing when the head has no such field.
std::optional<std::pair<size_t, std::string_view>> FindField(std::string_view head, std::string_view name) {
    for (size_t line = head.find("\r\n"); line != std::string_view::npos; line = head.find("\r\n", line + 2)) {
        const std::string_view rest = head.substr(line + 2);
        const std::string_view field = rest.substr(0, rest.find("\r\n"));
        const size_t colon = field.find(':');
        if (colon != std::string_view::npos && ToLower(field.substr(0, colon)) == name) {
            return std::pair(line + 2, Trim(field.substr(colon + 1)));
        }
    }
    return std::nullopt;
}

/// Whether the request's end is known from its head alone: its body has no length but the one announced, once at most.
/// Only then may what follows it be taken for the next request.
bool EndsWhereAnnounced(std::string_view head) {
    if (FindField(head, "transfer-encoding")) return false;
    const auto length = FindField(head, "content-length");
    return !length || !FindField(head.substr(length->first), "content-length");
}

/// The body's announced length; 0 when there is none, or none that can be read.
size_t AnnouncedLength(std::string_view head) {
    const auto field = FindField(head, "content-length");
    return field ? static_cast<size_t>(std::max(0, ParseInt(field->second).value_or(0))) : 0;
}

}  // namespace

std::optional<std::string_view> HeadField(std::string_view head, std::string_view name) {
    const auto field = FindField(head, name);
    if (!field) return std::nullopt;
    return field->second;
}

Link::Progress Link::Receive() {
    flipped = false;
    // What came after the last request is looked at first, as if it had just been read.
    if (const size_t got = std::exchange(carried, 0); got > 0) {
        if (const auto progress = AfterRead(got)) return *progress;
    }
    const size_t before = plainRead;
    for (int i = 0; i < kReadsAtOnce; ++i) {
        if (Wanted() == 0) break;
        const auto progress = ReadPiece();
        if (progress == Progress::Partial) RestIfThin(plainRead - before);
        if (progress) return *progress;
    }
    if (Wanted() > 0) return Progress::Partial;
    Become(Stage::Serving);
    return Progress::Whole;
}

void Link::RestIfThin(size_t got) {
    if (++partReads > kFreeReads && got < kSmallPiece) restUntil = Clock::now() + kRest;
}

std::optional<Link::Progress> Link::ReadPiece() {
    char buffer[kPiece];
    const size_t wanted = Wanted();
    const ssize_t got = tls ? SSL_read(tls, buffer, static_cast<int>(wanted)) : recv(socket, buffer, wanted, 0);
    if (tls && IsThin()) return Progress::Broken;
    if (got <= 0) {
        const bool mayGoOn = tls ? MayGoOn(static_cast<int>(got), false) : got < 0 && WouldBlock();
        return mayGoOn ? Progress::Partial : Progress::Broken;
    }
    received.append(buffer, got);
    plainRead += static_cast<size_t>(got);
    return AfterRead(static_cast<size_t>(got));
}

size_t Link::Wanted() const {
    const size_t end = stage == Stage::Head ? kLongestHead + 1 : *expected;
    return std::min(kPiece, end - received.size());
}

std::optional<Link::Progress> Link::AfterRead(size_t got) {
    if (stage != Stage::Head) {
        Credit(got);
        if (received.size() < *expected) return std::nullopt;
        Become(Stage::Serving);
        return Progress::Whole;
    }
    // Only where the new bytes could end it: a head dripped a byte at a time is not searched again whole each time.
    const size_t from = received.size() - std::min(received.size(), got + kHeadEnd.size() - 1);
    if (received.find(kHeadEnd, from) != std::string::npos) return Progress::Headed;
    if (received.size() <= kLongestHead) return std::nullopt;
    expected = received.size();
    Become(Stage::Serving);
    return Progress::Whole;
}

bool Link::IsThin() const {
    const size_t sealed = BIO_number_read(SSL_get_rbio(tls)) - sealedAtHandshake;
    return sealed > kThinAllowance && plainRead * kLeastPlainShare < sealed;
}

bool Link::MayKeep() const {
    return headSize > 0 && answered + 1 < kMostRequests && EndsWhereAnnounced(Head());
}

void Link::Credit(size_t bytes) {
    deadline += std::chrono::nanoseconds(static_cast<int64_t>(bytes) * 1'000'000'000 / bytesPerSecond);
}

bool Link::Headed() {
    headSize = received.find("\r\n\r\n") + 4;
    length = AnnouncedLength(Head());
    expected = headSize + length;
    if (received.size() > *expected) {
        following = received.substr(*expected);
        received.resize(*expected);
    }
    if (received.size() < *expected) return false;
    // Nobody waits to be told to go on with what has come.
    ForgetExpectation();
    Become(Stage::Serving);
    return true;
}

void Link::AwaitCheck(std::string liveTicket) {
    ticket = std::move(liveTicket);
    Become(Stage::Checking);
}

void Link::ReadBody() {
    Become(Stage::Body);
    received.reserve(*expected);
    Credit(received.size() - headSize);
    ContinueWhenAsked();
}

void Link::ContinueWhenAsked() {
    if (!ForgetExpectation()) return;
    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    SendAtOnce(kContinue);
}

bool Link::ForgetExpectation() {
    const auto expect = FindField(Head(), "expect");
    if (!expect || ToLower(expect->second) != "100-continue") return false;
    const size_t line = expect->first;
    const size_t lineLength = received.find("\r\n", line) + 2 - line;
    received.erase(line, lineLength);
    headSize -= lineLength;
    *expected -= lineLength;
    return true;
}

}  // namespace vandoria::server
