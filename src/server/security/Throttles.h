#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

#include "platform/base/Clock.h"
#include "server/api/FrontLimits.h"

namespace vandoria::server {

/// Lets a few through at a time and a few more wait for their turn; the rest are turned away at once.
/// Any thread may use it.
class Turnstile {
public:
    /// Whether the caller may go on; if so, he has to `Leave` afterwards.
    bool Enter(int atOnce, int waiting);
    void Leave();

private:
    std::mutex mutex;
    std::condition_variable turn;
    int inside = 0;
    int queued = 0;
};

/// Counts each key's recent failures, and how long it then has to wait before it may try again. Any thread may use it.
///
/// A try counts as a failure from the moment it is let in until it is known to have succeeded, so that tries made at
/// once are let in no further than the free failures that are left.
class BackOff {
public:
    BackOff(int freeFailures, std::chrono::seconds longest) : freeFailures(freeFailures), longest(longest) {}

    /// Zero when every key may try now, and then the try counts against each as a failure. Otherwise the longest wait
    /// of them, and nothing is counted.
    std::chrono::milliseconds Try(std::span<const std::string> keys, UtcTime now);
    /// The key's try succeeded after all: it no longer counts.
    void Succeed(const std::string& key);
    /// The tries let in at `now` were never made, as when no check had room for them: they count for nothing, and the
    /// waits run from the failures before them.
    void Withdraw(std::span<const std::string> keys, UtcTime now);
    void Forget(const std::string& key);

private:
    struct Failures {
        int count = 0;
        UtcTime last;
        /// What `last` was before it, for a try that is withdrawn.
        UtcTime before;
    };

    std::chrono::milliseconds Wait(const std::string& key, UtcTime now);
    /// Only keys that failed within the longest wait are kept, so at most that many tries' worth.
    void ForgetTheOld(UtcTime now);

    const int freeFailures;
    const std::chrono::seconds longest;
    std::mutex mutex;
    std::unordered_map<std::string, Failures> failures;
};

/// Counts what each key has done within a span of time, up to a limit. Any thread may use it.
class Quota {
public:
    Quota(int limit, std::chrono::seconds span) : limit(limit), span(span) {}

    /// Counts one more for the key, unless it has reached the limit.
    bool Take(const std::string& key, UtcTime now);

private:
    void ForgetTheOld(UtcTime now);

    const int limit;
    const std::chrono::seconds span;
    std::mutex mutex;
    std::unordered_map<std::string, std::deque<UtcTime>> taken;
};

/// What every request shares of the limits on password logins and new accounts.
struct Throttles {
    explicit Throttles(const FrontLimits& limits)
        : failedPasswords(limits.freeFailures, std::chrono::seconds(limits.longestBackOffSeconds)),
          newAccounts(limits.accountsPerAddressHourly, std::chrono::hours(1)) {}

    Turnstile passwords;
    /// By the caller's address, and by e-mail.
    BackOff failedPasswords;
    /// By the caller's address.
    Quota newAccounts;
};

}  // namespace vandoria::server
