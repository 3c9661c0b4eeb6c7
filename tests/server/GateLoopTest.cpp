#include <algorithm>
#include <map>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/api/GateLoop.h"

namespace vandoria::server {
namespace {

/// Connections whose caller has sent a byte that nobody reads, so that each is ready in every turn.
struct ReadyCallers {
    ~ReadyCallers() {
        for (const int end : callerEnds) close(end);
    }

    std::unique_ptr<Link> From(const std::string& address) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("no socket pair");
        callerEnds.push_back(ends[1]);
        [[maybe_unused]] const ssize_t sent = send(ends[1], "x", 1, 0);
        auto link = std::make_unique<Link>(ends[0], nullptr, limits);
        link->peer = address;
        return link;
    }

    const FrontLimits limits;
    std::vector<int> callerEnds;
};

TEST(GateLoop, ACrowdFromOneAddressIsSteppedAFewATurnWhileAnotherAddressIsSteppedAtOnce) {
    constexpr int kCrowd = 300;
    ReadyCallers callers;
    GateLoop loop;
    for (int i = 0; i < kCrowd; ++i) loop.Pass(callers.From("10.0.0.1"));
    loop.Pass(callers.From("10.0.0.2"));

    std::vector<std::vector<Link*>> turns(1);
    std::set<Link*> stepped;
    std::stop_source stop;
    const GateLoop::Steps steps{.ready =
                                    [&](Link& link) {
                                        turns.back().push_back(&link);
                                        stepped.insert(&link);
                                    },
                                .expired = [](Link&) {},
                                .turned =
                                    [&] {
                                        if (stepped.size() == kCrowd + 1 || turns.size() > 100) {
                                            stop.request_stop();
                                        } else {
                                            turns.emplace_back();
                                        }
                                    }};
    loop.Run(stop.get_token(), steps);

    // The newcomer, who came last, is stepped in the first turn, after a few of the crowd, not after all of them.
    const auto newcomer =
        std::ranges::find_if(turns.front(), [](const Link* link) { return link->peer == "10.0.0.2"; });
    ASSERT_NE(newcomer, turns.front().end());
    EXPECT_LE(newcomer - turns.front().begin(), 8);
    // Nobody of the crowd is lost for waiting: each is stepped, once a turn at most.
    EXPECT_EQ(stepped.size(), kCrowd + 1u);
    for (const auto& turn : turns) {
        EXPECT_EQ(std::set(turn.begin(), turn.end()).size(), turn.size());
        EXPECT_LE(std::ranges::count_if(turn, [](const Link* link) { return link->peer == "10.0.0.1"; }), 8);
    }
    for (auto& link : loop.Leftovers()) link.reset();
}

}  // namespace
}  // namespace vandoria::server
