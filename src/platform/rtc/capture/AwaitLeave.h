#pragma once

#include "platform/engine/time/Task.h"
#include "platform/rtc/capture/MediaSystem.h"

namespace vandoria::rtc {

/// Ends once the player has answered for the device, asking him first if he never has; `MediaSystem::Allows` then
/// tells his answer. It takes no frame when he has answered before.
Task AwaitLeave(MediaSystem& system, Medium medium);

}  // namespace vandoria::rtc
