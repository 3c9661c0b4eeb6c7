/*
 * Holds back callers in three ways, each under its own lock. Turnstile bounds how many are inside
 * at once, and pairs each successful Enter with a Leave. BackOff counts a try as a failure up
 * front, which Succeed or Withdraw then takes back. Quota keeps the times of what it let through
 * and counts those still within the span.
 */
#include "server/security/Throttles.h"

#include <algorithm>
#include <utility>

namespace vandoria::server {
namespace {

/// A map this large is swept of what has expired.
constexpr size_t kSweepAt = 10'000;

}  // namespace

bool Turnstile::Enter(int atOnce, int waiting) {
    std::unique_lock lock(mutex);
    // With atOnce 2 and waiting 3, the third to fifth callers wait and the sixth is refused.
    if (inside >= atOnce) {
        if (queued >= waiting) return false;
        ++queued;
        turn.wait(lock, [&] { return inside < atOnce; });
        --queued;
    }
    ++inside;
    return true;
}

void Turnstile::Leave() {
    {
        const std::scoped_lock lock(mutex);
        --inside;
    }
    turn.notify_one();
}

std::chrono::milliseconds BackOff::Try(std::span<const std::string> keys, UtcTime now) {
    const std::scoped_lock lock(mutex);
    std::chrono::milliseconds longestWait{0};
    // All keys are checked before any is counted, so a refused try changes no count and lengthens
    // no wait.
    for (const std::string& key : keys) longestWait = std::max(longestWait, Wait(key, now));
    if (longestWait.count() > 0) return longestWait;

    // Sweeping only at this size spares most calls a walk over the whole map.
    if (failures.size() >= kSweepAt) ForgetTheOld(now);
    for (const std::string& key : keys) {
        Failures& record = failures[key];
        ++record.count;
        record.before = std::exchange(record.last, now);
    }
    return {};
}

void BackOff::Succeed(const std::string& key) {
    const std::scoped_lock lock(mutex);
    const auto found = failures.find(key);
    // Only this try is taken back; earlier failures still count.
    if (found != failures.end() && --found->second.count <= 0) failures.erase(found);
}

void BackOff::Withdraw(std::span<const std::string> keys, UtcTime now) {
    const std::scoped_lock lock(mutex);
    for (const std::string& key : keys) {
        const auto found = failures.find(key);
        if (found == failures.end()) continue;
        Failures& record = found->second;
        // A later try has moved the time on, and stays counted.
        if (record.last == now) record.last = record.before;
        if (--record.count <= 0) failures.erase(found);
    }
}

/// With the lock held.
std::chrono::milliseconds BackOff::Wait(const std::string& key, UtcTime now) {
    const auto found = failures.find(key);
    if (found == failures.end()) return {};
    const Failures& record = found->second;
    if (now - record.last >= longest) {
        failures.erase(found);
        return {};
    }
    if (record.count < freeFailures) return {};
    // With 3 free failures, a count of 3 waits 1 second and a count of 5 waits 4, up to the
    // longest. The cap of 30 keeps the shift within range.
    const int doublings = std::min(record.count - freeFailures, 30);
    const auto wait = std::min<std::chrono::milliseconds>(std::chrono::seconds(int64_t{1} << doublings), longest);
    return std::max(std::chrono::milliseconds(0), record.last + wait - now);
}

void BackOff::Forget(const std::string& key) {
    const std::scoped_lock lock(mutex);
    failures.erase(key);
}

void BackOff::ForgetTheOld(UtcTime now) {
    std::erase_if(failures, [&](const auto& entry) { return now - entry.second.last >= longest; });
}

bool Quota::Take(const std::string& key, UtcTime now) {
    const std::scoped_lock lock(mutex);
    if (taken.size() >= kSweepAt) ForgetTheOld(now);
    std::deque<UtcTime>& times = taken[key];
    while (!times.empty() && now - times.front() >= span) times.pop_front();
    // A refusal is not recorded, so asking again does not put off the next place. With a limit of
    // 2 an hour, uses at 10:00 and 10:10 refuse one at 10:30 and allow one at 11:00.
    if (static_cast<int>(times.size()) >= limit) return false;
    times.push_back(now);
    return true;
}

void Quota::ForgetTheOld(UtcTime now) {
    // The newest time is last, so once it has expired the whole entry has.
    std::erase_if(taken, [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() >= span; });
}

}  // namespace vandoria::server
