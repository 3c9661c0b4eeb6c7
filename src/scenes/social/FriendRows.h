/*
 * Declares the builders that turn a scene object into a friend, request or contact row.
 */
#pragma once

#include "social/friends/FriendUIElementInvitation.h"

namespace vandoria {

FriendUIElement& BuildFriendRow(SceneObject& object);
FriendUIElementInvitation& BuildFriendRequestRow(SceneObject& object);
FriendUIElement& BuildContactRow(SceneObject& object);

}  // namespace vandoria
