#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace vandoria::server {

/// Each player's relay token generation, as the database holds it, so that the relay never waits for the database.
/// Only players whose tokens were ever revoked are listed; the others are at 0. Any thread may use it.
class RelayGenerations {
public:
    int Of(const std::string& player) const {
        const std::scoped_lock lock(mutex);
        const auto found = generations.find(player);
        return found == generations.end() ? 0 : found->second;
    }

    void Set(const std::string& player, int generation) {
        const std::scoped_lock lock(mutex);
        generations[player] = generation;
    }

private:
    mutable std::mutex mutex;
    std::unordered_map<std::string, int> generations;
};

}  // namespace vandoria::server
