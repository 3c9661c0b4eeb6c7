#include "SiegeBusyTries.h"

#include <chrono>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "platform/online/wire/Operations.h"
#include "support/LoopbackCaller.h"

namespace vandoria::bench {
namespace {

using namespace std::chrono_literals;

constexpr char kOwner[] = "busied@example.com";
constexpr char kOwnersAddress[] = "127.77.0.1";
constexpr int kBusyMakers = 16;
/// Fewer than the free failures of an address, so that the busy-makers' tries are all checked.
constexpr int kTriesAnAddress = 4;
constexpr int kOwnersTriesAtOnce = 4;
constexpr auto kOwnersRound = 500ms;
constexpr int kRegistrationTries = 40;

std::string Origin(int port) {
    return fmt::format("http://127.0.0.1:{}", port);
}

std::string Seen(const LoopbackCaller::Reply& reply) {
    if (reply.status == 200) return "in";
    if (reply.code == "TooManyAttempts") return "refused as too many";
    if (reply.code == "Busy") return "busy";
    return reply.status == 0 ? "no answer" : std::to_string(reply.status);
}

/// Each maker's addresses are his own, 127.77.(maker + 1).y and the next blocks of 16 on, and each guess is at an
/// e-mail of its own, so that no back-off turns them away before their checks.
void KeepChecksBusy(int port, int maker, const std::atomic<bool>& stop) {
    for (int address = 0, guess = 0; !stop; ++address) {
        const int block = 1 + maker + kBusyMakers * (address / 250 % 15);
        const LoopbackCaller caller(fmt::format("127.77.{}.{}", block, address % 250 + 1), Origin(port));
        for (int i = 0; i < kTriesAnAddress && !stop; ++i, ++guess) {
            const std::string email = fmt::format("nobody.{}.{}@example.com", maker, guess);
            caller.Post("/api/login-with-email", ToJson(online::EmailLoginRequest{{email, "a wrong password"}}));
        }
    }
}

bool Register(const LoopbackCaller& owner, const std::atomic<bool>& stop) {
    const std::string account = ToJson(online::RegisterRequest{{kOwner, "the owner's password"}});
    for (int tries = 0; tries < kRegistrationTries && !stop; ++tries) {
        if (owner.Post("/api/register", account).status == 200) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

/// Whether any of his tries at once got in.
bool OwnerTriesAtOnce(const LoopbackCaller& owner, const Note& saw) {
    const std::string login = ToJson(online::EmailLoginRequest{{kOwner, "the owner's password"}});
    std::vector<std::string> seen(kOwnersTriesAtOnce);
    {
        std::vector<std::jthread> tries;
        for (std::string& what : seen)
            tries.emplace_back([&] { what = Seen(owner.Post("/api/login-with-email", login)); });
    }
    bool in = false;
    for (const std::string& what : seen) {
        saw("busy tries' owner " + what);
        in = in || what == "in";
    }
    return in;
}

}  // namespace

void TryPasswordsWhileBusy(int port, const std::atomic<bool>& stop, const Note& saw) {
    const LoopbackCaller owner(kOwnersAddress, Origin(port));
    if (!Register(owner, stop)) return saw("busy tries' owner could not register");
    std::vector<std::jthread> makers;
    for (int i = 0; i < kBusyMakers; ++i) makers.emplace_back([&, i] { KeepChecksBusy(port, i, stop); });

    int rounds = 0;
    int roundsIn = 0;
    for (auto next = std::chrono::steady_clock::now(); !stop; next += kOwnersRound, ++rounds) {
        roundsIn += OwnerTriesAtOnce(owner, saw);
        std::this_thread::sleep_until(next + kOwnersRound);
    }
    saw(fmt::format("busy tries' owner got in: {} of {} rounds", roundsIn, rounds));
}

}  // namespace vandoria::bench
