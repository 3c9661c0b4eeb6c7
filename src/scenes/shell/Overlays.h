#pragma once

#include "scenes/kit/Piece.h"

// What is drawn over the pages.
namespace vandoria {

class LoadingScreen;

LoadingScreen& AddLoadingScreen(SceneObject& parent);
/// The banner that shows the bus's notices.
void AddNotice(SceneObject& scene);
/// The hand and the message box of the first-time hints. The fingertip goes to a hint's target, and the box's centre.
void AddHints(SceneObject& scene);
/// The logo with a ball that bounces under it, for a wait that fills the screen.
void AddWaitingPicture(const Node& screen);

/// A group that is invisible at first, and never in the way of a touch.
Piece<Group> AddFader(const Node& node);

}  // namespace vandoria
