#pragma once

#include <memory>
#include <vector>

#include <poll.h>

#include "server/api/Link.h"

namespace vandoria::server {

/// What the gate's threads share: a pipe that wakes one, and a wait on its connections.

void OpenWake(int (&wake)[2]);
void CloseWake(int (&wake)[2]);
void Nudge(int (&wake)[2]);
/// Waits for the wake pipe or the links, at most until the soonest deadline. `ready[i + 1]` is the i-th link's.
void Wait(int (&wake)[2], const std::vector<std::unique_ptr<Link>>& links, std::vector<pollfd>& ready);
/// Whether the link is to be tried: it is new to this thread, or its socket is ready.
bool IsDue(Link& link, const pollfd& ready);
/// Takes out the links that have gone elsewhere.
void Sweep(std::vector<std::unique_ptr<Link>>& links);
/// A caller who hangs up must not end the process: writing to him fails instead. TLS writes without asking not to be
/// signalled, so the threads that write block the signal.
void BlockHangUpSignal();

}  // namespace vandoria::server
