#pragma once

#include "scenes/figure/Footballer.h"

namespace vandoria {

struct MenuFigureOptions {
    /// Of the picture, in pixels; about the widget's size in units.
    int width = 400;
    int height = 520;
    /// Degrees that he is turned from the viewer, toward the left of the screen.
    float turn = 14;
    /// How much of the world the picture's height takes in. Less than this cuts off his jumps.
    float span = 2.65f;
    /// He wears the kit that his record names, in place of that of the player's team.
    bool ownKit = false;
};

/// Shows a footballer in `widget`'s rectangle, on a clear ground. Call it while a scene or template is being built.
Footballer& BuildMenuFigure(SceneObject& widget, MenuFigureOptions options = {});

}  // namespace vandoria
