#pragma once

#include <atomic>
#include <functional>
#include <string>

#include <sys/resource.h>

namespace vandoria::bench {

/// Attacks on the front's budget and on its files, from 127.0.20.x to 127.0.24.x: a picture of 8 MB asked for on
/// connections that never read it and again and again on others, uploads of 8 MB at full speed, and connections opened
/// and held from one address.
struct BudgetSiege {
    int port = 0;
    const std::atomic<bool>& stop;
    /// Counts what an attacker saw; any thread may call it.
    std::function<void(const std::string&)> tell;

    /// Puts up the picture of 8 MB, before the other attacks crowd it out; its path, or empty when it was refused.
    std::string PutUpPicture() const;
    /// Runs each attacker through `start`, which gives it a thread.
    void Attack(const std::string& picture, const std::function<void(std::function<void()>)>& start) const;
};

/// Lowers this process's own limit of open files to the usual 1,024 while it lives, so that a server started meanwhile
/// begins with it, as it would on most machines; the hard limit stays.
class UsualFileLimit {
public:
    UsualFileLimit();
    ~UsualFileLimit();
    UsualFileLimit(const UsualFileLimit&) = delete;
    UsualFileLimit& operator=(const UsualFileLimit&) = delete;

private:
    rlimit before{};
};

}  // namespace vandoria::bench
