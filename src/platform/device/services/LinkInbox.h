#pragma once

#include <string>
#include <vector>

namespace vandoria::device {

/// How a link gets from a second start of the program to the game that is running on the same profile: through a
/// named pipe in the profile, which only its owner can open.
class LinkInbox {
public:
    /// Returns false when no game is running there.
    static bool HandOver(const std::string& profile, const std::string& link);

    explicit LinkInbox(const std::string& profile);
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;
    ~LinkInbox();

    /// The links that have come since the last call. It does not wait.
    std::vector<std::string> Collect();

private:
    int pipe;
    std::string unread;
};

}  // namespace vandoria::device
