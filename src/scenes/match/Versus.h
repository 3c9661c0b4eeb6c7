#pragma once

#include "scenes/kit/Piece.h"

// What the screens that set two sides against each other have in common.
namespace vandoria {

class VideoChatChannel;

/// The local side is blue and on the left, the other red and on the right.
constexpr Colour SideColour(bool isLocal) {
    return isLocal ? Rgb(0x1FA9F0) : Theme::kAlarm;
}

/// That side's half of the screen, in its colour.
Piece<Shape> AddSideGround(const Node& screen, bool isLocal);
/// A player's round tile, with the avatar's stand-in as its placeholder.
Piece<VideoChatChannel> AddPlayerTile(const Node& parent, float size, bool isLocal, Colour ring = kWhite);
Box AddVersusEmblem(const Node& screen);

}  // namespace vandoria
