#include "server/OpenFiles.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sys/resource.h>

namespace vandoria::server {

namespace {

/// A seat's link, its pipeline's threads and a restream's socket.
constexpr uint64_t kFilesPerSeat = 8;
/// The relay's socket, the database's files on two connections, the log, the listening sockets, the threads' pipes
/// and the standard streams, with room to spare.
constexpr uint64_t kFilesBeside = 128;

}  // namespace

uint64_t FilesNeeded(const ServiceOptions& options) {
    const auto connections = static_cast<uint64_t>(options.front.connections);
    return 2 * connections + kFilesPerSeat * static_cast<uint64_t>(options.access.mostSeats) + kFilesBeside;
}

void RaiseFileLimit(const ServiceOptions& options) {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) throw std::runtime_error("cannot learn the limit of open files");
    const uint64_t needed = FilesNeeded(options);
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur >= needed) return;
    if (files.rlim_max != RLIM_INFINITY && files.rlim_max < needed) {
        throw std::runtime_error(fmt::format(
            "the process may open {} files at most, but --connections {} (each with a refusal lingering after it) and "
            "--most-seats {} need {}: raise the hard limit of open files, or lower those settings",
            files.rlim_max, options.front.connections, options.access.mostSeats, needed));
    }
    files.rlim_cur = needed;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) throw std::runtime_error("cannot raise the limit of open files");
}

}  // namespace vandoria::server
