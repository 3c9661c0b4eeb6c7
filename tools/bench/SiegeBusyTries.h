#pragma once

#include <atomic>

#include "SiegeRelay.h"

namespace vandoria::bench {

/// Keeps every password check busy with wrong passwords for unknown e-mails, from 127.77.x.y, each address a few times,
/// while the owner of one e-mail tries his right password a few times at once each round, from 127.77.0.1, until
/// `stop`. Notes what each of his tries got, and at the end whether he got in after his busy tries.
void TryPasswordsWhileBusy(int port, const std::atomic<bool>& stop, const Note& saw);

}  // namespace vandoria::bench
