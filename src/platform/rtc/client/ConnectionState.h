#pragma once

namespace vandoria::rtc {

/// `Failed` is final: the unit refused the channel, could not be reached, or was lost. The reason is logged.
enum class ConnectionState { Idle, Connecting, Connected, Failed };

}  // namespace vandoria::rtc
