/*
 * Starts the session on its own child object, then builds the splash screen with the logo over
 * turning rays and a motto on a slanted ribbon.
 */
#include "scenes/kit/Kit.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/startup/SplashPage.h"

namespace vandoria {

void BuildSplashScene(SceneObject& scene) {
    BuildSession(scene.AddChild("PlayFabAuthManager"));

    const Box screen = Node(scene).Screen("SplashPage").And<SplashPage>();
    screen.Backdrop(Scenery::Day);
    screen.Rays(1800, WithAlpha(kWhite, 0.5f)).At(Anchor::kCentre, {0, 96});
    const Box logo = screen.Child("Logo").Size(1440, 440).At(Anchor::kCentre, {0, 96});
    logo.And<Entrance>(Entrance::Kind::Pop, 0.1f).Picture(Art("brand/logo")).And<Bob>(10);

    ShapeStyle ribbon = Theme::Panel(Theme::kPanel, 16);
    ribbon.skew = 0.25f;
    // The offsets of logo and ribbon are 312 apart and half their heights add up to 272, which
    // leaves 40 between them.
    const Piece<Shape> motto = screen.Plate(ribbon).Height(104).At(Anchor::kCentre, {0, -216});
    motto.AsRow({.padding = {64, 0}}).And<Entrance>(Entrance::Kind::Pop, 0.5f);
    motto.Headline(Term("Four a side. No mercy."), 56);
}

}  // namespace vandoria
