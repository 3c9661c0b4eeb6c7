#include "SiegePasswords.h"

#include <chrono>
#include <latch>
#include <map>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "platform/online/wire/Operations.h"
#include "support/LoopbackCaller.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kGuessersAtOnce = 12;
constexpr auto kRound = 1s;
constexpr char kVictim[] = "guessed-at@example.com";
constexpr int kRegistrationTries = 40;
constexpr auto kRegistrationPause = 100ms;

std::string From(int guesser) {
    return fmt::format("127.0.6.{}", guesser + 1);
}

/// What the server made of one guess.
std::string Seen(const LoopbackCaller::Reply& reply) {
    if (reply.status == 401) return "checked";
    if (reply.code == "TooManyAttempts") return "refused as too many";
    if (reply.code == "Busy") return "busy";
    return reply.status == 0 ? "no answer" : std::to_string(reply.status);
}

/// Each guess's answer, all sent at once.
std::vector<std::string> GuessOnce(int port, const std::string& body) {
    std::vector<std::string> seen(kGuessersAtOnce);
    std::latch ready(kGuessersAtOnce);
    {
        std::vector<std::jthread> guessers;
        for (int i = 0; i < kGuessersAtOnce; ++i) {
            guessers.emplace_back([&, i] {
                const LoopbackCaller caller(From(i), fmt::format("http://127.0.0.1:{}", port));
                ready.arrive_and_wait();
                seen[i] = Seen(caller.Post("/api/login-with-email", body));
            });
        }
    }
    return seen;
}

}  // namespace

void GuessPasswordsAtOnce(int port, const std::atomic<bool>& stop, const std::function<void(const std::string&)>& saw) {
    // The other attackers may keep the password checks busy for a while.
    const LoopbackCaller owner(From(kGuessersAtOnce), fmt::format("http://127.0.0.1:{}", port));
    const std::string account = ToJson(online::RegisterRequest{{kVictim, "the right password"}});
    int made = 0;
    for (int tries = 0; tries < kRegistrationTries && made != 200 && !stop; ++tries) {
        if (tries > 0) std::this_thread::sleep_for(kRegistrationPause);
        made = owner.Post("/api/register", account).status;
    }
    if (made != 200) return saw("guessed-at account not made: " + std::to_string(made));

    const std::string body = ToJson(online::EmailLoginRequest{{kVictim, "not the password"}});
    // The first round may spend the free failures; after it, a round should have one check at most.
    int mostCheckedLater = 0;
    for (auto [next, round] = std::pair(std::chrono::steady_clock::now(), 0); !stop; next += kRound, ++round) {
        int checked = 0;
        for (const std::string& seen : GuessOnce(port, body)) {
            saw("guess at once " + seen);
            checked += seen == "checked";
        }
        if (round > 0) mostCheckedLater = std::max(mostCheckedLater, checked);
        std::this_thread::sleep_until(next + kRound);
    }
    saw(fmt::format("guesses at once: most checked in a round after the first, {}", mostCheckedLater));
}

}  // namespace vandoria::bench
