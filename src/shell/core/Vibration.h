#pragma once

namespace vandoria {

/// The preference of the player's vibration switch: on when above 0, or missing.
inline constexpr char kVibrationPreference[] = "vibrationOn";

/// The length of the pop that answers a tap.
inline constexpr int kPopMilliseconds = 50;

/// A haptic pulse, unless the player has switched vibration off.
void Vibrate(int milliseconds);

}  // namespace vandoria
