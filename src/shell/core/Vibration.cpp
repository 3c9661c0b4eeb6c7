/*
 * Sends a haptic pulse only if the device offers the service and the preference, 1 when missing,
 * is above 0.
 */
#include "shell/core/Vibration.h"

#include "platform/device/services/Haptics.h"
#include "platform/engine/Engine.h"
#include "platform/engine/services/Preferences.h"

namespace vandoria {

void Vibrate(int milliseconds) {
    const auto* const haptics = FindService<device::Haptics>();
    if (haptics && Service<Preferences>().GetFloat(kVibrationPreference, 1) > 0) haptics->Pulse(milliseconds);
}

}  // namespace vandoria
