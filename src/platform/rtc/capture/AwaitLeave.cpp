#include "platform/rtc/capture/AwaitLeave.h"

namespace vandoria::rtc {

Task AwaitLeave(MediaSystem& system, Medium medium) {
    if (system.IsAnswered(medium)) co_return;
    // The answer is dropped with this task, should its caller stop it.
    Owner asking;
    bool answered = false;
    system.AskLeave(medium, {&asking, [&](bool) { answered = true; }});
    co_await Until([&] { return answered; });
}

}  // namespace vandoria::rtc
