#pragma once

#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace vandoria::server {

/// The ways in which a request can be made to fail. It then changes nothing.
enum class Outage {
    NoAnswer,
    Refusal,
    // The rest are for scripts and entity functions.
    ScriptError,
    Declined,
    EmptyResult,
    UnreadableResult,
};

/// Failures on demand, to try how a client copes. A request goes by the name of its operation ("login"), of its script
/// or function ("updateTeam"), or by its REST path ("/contacts"). Any thread may use this.
class Outages {
public:
    static constexpr char kEverything[] = "*";
    static constexpr int kUntilCleared = std::numeric_limits<int>::max();

    void Plan(const std::string& name, Outage outage, int times = kUntilCleared);
    void Clear();

    /// How many requests of this name have arrived, failed ones included.
    int Arrivals(const std::string& name) const;

    /// Counts a request and tells whether it is to fail.
    std::optional<Outage> Arrive(const std::string& name);

private:
    struct Planned {
        Outage outage = Outage::NoAnswer;
        int times = 0;
    };

    mutable std::mutex mutex;
    std::map<std::string, Planned> planned;
    std::map<std::string, long> arrivals;
};

}  // namespace vandoria::server
