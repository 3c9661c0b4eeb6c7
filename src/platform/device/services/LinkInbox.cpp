/*
 * Passes links between two processes over a FIFO as messages that each end in a zero byte, so that
 * the reader can tell where one stops.
 */
#include "platform/device/services/LinkInbox.h"

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Strings.h"

namespace vandoria::device {
namespace {

constexpr char kPipeName[] = "/links.pipe";
constexpr char kEnd = '\0';

int OpenPipe(const std::string& profile, int access) {
    return open((profile + kPipeName).c_str(), access | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

bool LinkInbox::HandOver(const std::string& profile, const std::string& link) {
    // Opened without blocking, the write end fails at once when nobody has the read end open,
    // which is how an absent game shows.
    const int pipe = OpenPipe(profile, O_WRONLY);
    if (pipe < 0) return false;
    const std::string message = link + kEnd;
    const bool sent = write(pipe, message.data(), message.size()) == std::ssize(message);
    close(pipe);
    return sent;
}

LinkInbox::LinkInbox(const std::string& profile) {
    mkfifo((profile + kPipeName).c_str(), S_IRUSR | S_IWUSR);
    pipe = OpenPipe(profile, O_RDONLY);
}

LinkInbox::~LinkInbox() {
    if (pipe >= 0) close(pipe);
}

std::vector<std::string> LinkInbox::Collect() {
    char bytes[PIPE_BUF];
    const ssize_t count = read(pipe, bytes, sizeof bytes);
    if (count <= 0) return {};
    std::vector<std::string> links = Split(unread.append(bytes, static_cast<size_t>(count)), kEnd);
    // The piece after the last zero byte is a link still on its way: from "a\0b", "a" is returned
    // and "b" waits for the next read.
    unread = std::move(links.back());
    links.pop_back();
    return links;
}

}  // namespace vandoria::device
