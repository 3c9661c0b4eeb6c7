/*
 * Builds the pieces of a screen that sets the local side against the other: a coloured half, a
 * player's round tile and the emblem between them. The pieces are independent of one another; the
 * caller adds them in the order in which they should cover each other.
 */
#include "scenes/match/Versus.h"

#include "media/chat/VideoChatChannel.h"
#include "platform/ui/graphics/Image.h"
#include "scenes/kit/Kit.h"
#include "shell/widgets/UIImageFitter.h"

namespace vandoria {

using namespace Theme;

// The local half spans 0 to 0.5 of the width and the other 0.5 to 1. The inset of -1 stretches
// both a little past those edges, so that they overlap at the middle and leave no seam.
Piece<Shape> AddSideGround(const Node& screen, bool isLocal) {
    const Colour colour = SideColour(isLocal);
    const float from = isLocal ? 0 : 0.5f;
    return screen.Plate({.fill = Darker(colour, 0.1f), .fillBottom = Lerp(colour, kNight, 0.72f)})
        .Fill(-1, {from, 0}, {from + 0.5f, 1});
}

Piece<VideoChatChannel> AddPlayerTile(const Node& parent, float size, bool isLocal, Colour ring) {
    const Piece<UIImageFitter> avatar = parent.Avatar(size, ring);
    SceneObject& face = avatar->Object();
    // Like the chat's own tiles; a still picture sets its rectangle upright.
    face.Get<Image>()->uv = VideoChatChannel::kFlippedUv;
    VideoChatChannel& tile = face.Add<VideoChatChannel>();
    tile.isLocal = isLocal;
    // Behind the picture, so that it shows only while there is none.
    tile.unknown = &RectOf(*face.Parent()->FindChild("StandIn"));
    // Pairs the outer object with the inner component: placing the result moves the whole avatar,
    // ring included, while `->` reaches the video tile on the face.
    return {avatar.Object(), tile};
}

Box AddVersusEmblem(const Node& screen) {
    const Box emblem = screen.Child("Versus").Size(256, 256).At(Anchor::kCentre, {0, 64});
    // The rays come before the disc so that they lie behind it, and at 560 they reach well beyond
    // its 256.
    emblem.Rays(560, WithAlpha(kWhite, 0.6f)).At(Anchor::kCentre);
    // A radius of 128 is half the emblem's size, which makes the plate a circle.
    ShapeStyle disc = Panel(kNight, 128);
    disc.border = 10;
    disc.borderColour = kAction;
    emblem.Plate(disc).Tilted(8).And<Pulse>().Headline(Term("VS"), 136, kAction);
    return emblem;
}

}  // namespace vandoria
