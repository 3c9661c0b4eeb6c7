#pragma once

#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/AccessLimits.h"

namespace vandoria::server {

/// A channel that its owner may publish to, and the addresses it is restreamed to.
struct StreamSource {
    std::string id;
    std::string owner;
    std::string streamType;
    std::string name;
    std::string description;
    std::string gameName;
    bool stopped = false;
    std::vector<std::string> targets;
};

/// The stream sources. They are kept in memory only, as their targets hold the streamers' keys. Any thread may use it.
/// A call about a source that is not the player's own is refused just as one about a source that does not exist.
class StreamSources {
public:
    /// Targets must be at the hosts that `limits` allows.
    explicit StreamSources(const AccessLimits& limits) : limits(limits) {}

    /// A game that crashes deletes nothing, so a player's oldest source makes way when he has too many.
    void Add(StreamSource source);
    StreamSource Delete(const std::string& player, const std::string& id);

    StreamSource Get(const std::string& player, const std::string& id);
    StreamSource SetStopped(const std::string& player, const std::string& id, bool stopped);
    /// Takes only rtmp:// and rtmps:// addresses at allowed hosts. The oldest target makes way when there are too many.
    StreamSource AddTarget(const std::string& player, const std::string& id, const std::string& address);

    std::optional<StreamSource> Find(const std::string& id) const;

private:
    std::list<StreamSource>::iterator Owned(const std::string& player, const std::string& id);

    const AccessLimits limits;
    mutable std::mutex mutex;
    /// The oldest first.
    std::list<StreamSource> sources;
};

}  // namespace vandoria::server
