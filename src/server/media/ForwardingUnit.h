#pragma once

#include <condition_variable>
#include <functional>
#include <thread>

#include "server/AccessLimits.h"
#include "server/media/Member.h"

namespace vandoria::server {

/// Passes packets and texts between the two members of a channel, without decoding, and a publisher's on to his
/// restream targets. It has no thread and loads no plug-in until somebody joins. Any thread may use it.
class ForwardingUnit {
public:
    using TargetsOf = std::function<std::vector<std::string>(const Seat&)>;

    /// Media uses the interface of `listenHost`, or all of them when that is a wildcard. `limits` tells how many seats
    /// there are, how long one waits for its link to open, and where a publisher's packets may be restreamed to.
    ForwardingUnit(std::string listenHost, TargetsOf targetsOf, const AccessLimits& limits);

    /// Returns the SDP answer, which takes a while, or refuses. A player has one seat of each kind, so he loses his
    /// earlier one.
    std::string Join(const std::string& memberId, const Seat& seat, const rtc::JoinRequest& request);
    void Dismiss(const std::function<bool(const Member&)>& isMeant);

private:
    using Members = std::vector<std::shared_ptr<Member>>;

    void RequirePlace(const Seat& seat) const;
    void Admit(std::shared_ptr<Member> member);
    void Run(std::stop_token stop);
    void Serve(const Members& present);
    void Remove(const std::shared_ptr<Member>& member);

    const std::string listenHost;
    const TargetsOf targetsOf;
    const AccessLimits limits;
    std::mutex mutex;
    std::condition_variable_any joined;
    Members members;
    std::jthread thread;
};

}  // namespace vandoria::server
