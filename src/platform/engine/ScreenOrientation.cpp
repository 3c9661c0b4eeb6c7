/*
 * Keeps the orientation in the running engine's `Static` storage, so a new engine starts at
 * landscape-left again, and both functions throw when no engine runs.
 */
#include "platform/engine/ScreenOrientation.h"

#include "platform/engine/Engine.h"

namespace vandoria {
namespace {

struct Screen {
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

}  // namespace

ScreenOrientation CurrentScreenOrientation() {
    return Static<Screen>().orientation;
}

void SetScreenOrientation(ScreenOrientation orientation) {
    Static<Screen>().orientation = orientation;
}

}  // namespace vandoria
