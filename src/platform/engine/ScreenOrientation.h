#pragma once

namespace vandoria {

/// How the screen is turned, as the device reports it.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// A desktop's screen is a landscape-left one, and so is a phone's until its host says otherwise: the game is held
/// landscape only.
ScreenOrientation CurrentScreenOrientation();
/// For a host whose screen turns.
void SetScreenOrientation(ScreenOrientation orientation);

}  // namespace vandoria
