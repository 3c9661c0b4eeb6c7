/*
 * Keeps the players' stream sources in one list behind one mutex. Each public method takes the
 * lock itself and returns a copy, so nothing outside points into the list. Changes go through
 * Owned, which finds a source by id and refuses any player but its owner, while Find leaves that
 * check to its caller.
 */
#include "server/media/StreamSources.h"

#include <algorithm>

#include "server/api/Refusal.h"
#include "server/media/StreamTargets.h"

namespace vandoria::server {
namespace {

constexpr int kMostSourcesEach = 4;
constexpr size_t kMostTargets = 3;

}  // namespace

void StreamSources::Add(StreamSource source) {
    const std::scoped_lock lock(mutex);
    if (std::ranges::count(sources, source.owner, &StreamSource::owner) >= kMostSourcesEach) {
        // New sources go to the back, so the first match is the player's oldest. With four held, a
        // fifth drops that one, and one removal is enough as Add never leaves more than four.
        sources.erase(std::ranges::find(sources, source.owner, &StreamSource::owner));
    }
    sources.push_back(std::move(source));
}

StreamSource StreamSources::Delete(const std::string& player, const std::string& id) {
    const std::scoped_lock lock(mutex);
    const auto source = Owned(player, id);
    // Copied first, as erasing destroys the element that the iterator points to.
    const StreamSource deleted = *source;
    sources.erase(source);
    return deleted;
}

StreamSource StreamSources::Get(const std::string& player, const std::string& id) {
    const std::scoped_lock lock(mutex);
    return *Owned(player, id);
}

StreamSource StreamSources::SetStopped(const std::string& player, const std::string& id, bool stopped) {
    const std::scoped_lock lock(mutex);
    StreamSource& source = *Owned(player, id);
    source.stopped = stopped;
    return source;
}

StreamSource StreamSources::AddTarget(const std::string& player, const std::string& id, const std::string& address) {
    // Needs only the constant `limits`, so it runs before the lock is taken.
    RequireStreamTarget(limits, address);
    const std::scoped_lock lock(mutex);
    StreamSource& source = *Owned(player, id);
    // Removing a repeat first moves it to the back without pushing another out: A, B, C plus B
    // gives A, C, B, while A, B, C plus D gives B, C, D.
    std::erase(source.targets, address);
    if (source.targets.size() == kMostTargets) source.targets.erase(source.targets.begin());
    source.targets.push_back(address);
    return source;
}

std::optional<StreamSource> StreamSources::Find(const std::string& id) const {
    const std::scoped_lock lock(mutex);
    const auto source = std::ranges::find(sources, id, &StreamSource::id);
    return source == sources.end() ? std::nullopt : std::optional(*source);
}

// The caller must hold `mutex`, and keep it for as long as it uses the iterator. Locking here as
// well would deadlock, as the mutex is not recursive.
std::list<StreamSource>::iterator StreamSources::Owned(const std::string& player, const std::string& id) {
    const auto source = std::ranges::find(sources, id, &StreamSource::id);
    if (source == sources.end() || source->owner != player) throw NotFound("You have no such stream source");
    return source;
}

}  // namespace vandoria::server
