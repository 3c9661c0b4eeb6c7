#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vandoria::device {

/// Brings a login at a platform back to the game on a desktop, where the platform sends the browser to a redirect
/// address at a loopback port rather than to a link of the game's own: it listens at each such address, answers the
/// browser with a page that says to return to the game, and keeps the address that the browser was sent to as a link.
///
/// A platform that answers in the address's fragment, which a browser keeps to itself, gets a page that asks for the
/// same address again with the fragment as its query.
class RedirectListener {
public:
    /// Listens only for those of `redirects` that are "http://" addresses of 127.0.0.1, localhost or [::1] with a path
    /// of their own; a port that cannot be had is logged and passed over.
    explicit RedirectListener(const std::vector<std::string>& redirects);
    RedirectListener(const RedirectListener&) = delete;
    RedirectListener& operator=(const RedirectListener&) = delete;
    ~RedirectListener();

    /// The links that have come since the last call. It does not wait.
    std::vector<std::string> Collect();
    /// How many ports it listens on.
    size_t Listening() const;

private:
    struct Ports;
    std::unique_ptr<Ports> ports;
};

}  // namespace vandoria::device
