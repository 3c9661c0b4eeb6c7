#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace vandoria::bench {

/// Guesses at the password of one e-mail of its own from many loopback addresses at once, a round each second, until
/// `stop`. Tells `saw` what each guess got, and the most guesses of a round after the first that had their password
/// checked.
void GuessPasswordsAtOnce(int port, const std::atomic<bool>& stop, const std::function<void(const std::string&)>& saw);

}  // namespace vandoria::bench
