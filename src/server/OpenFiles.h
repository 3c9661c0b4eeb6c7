#pragma once

#include <cstdint>

#include "server/ServiceOptions.h"

namespace vandoria::server {

/// The files the services may hold open at once under their limits: each connection of the front and as many
/// refusals lingering after it, the media's seats, and beside them the relay's socket, the database's files, the log
/// and the threads' pipes.
uint64_t FilesNeeded(const ServiceOptions& options);

/// Raises the process's own limit of open files to what the services need, as far as its hard limit allows; throws,
/// saying which limits ask for how many, when that is not far enough. Past the limit every new connection would fail
/// to be accepted, the players' along with everyone's.
void RaiseFileLimit(const ServiceOptions& options);

}  // namespace vandoria::server
