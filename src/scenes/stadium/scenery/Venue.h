#pragma once

#include <string>
#include <vector>

#include "platform/engine/graphics/Stage.h"

// A stadium is described as the first player sees it: from +X, with the far side at -X and +Z to the right.
namespace vandoria::stadium {

/// A tiled picture, of which `colour` is the tint.
struct Surface {
    std::string art;
    Colour colour;
};

struct Stand {
    /// The middle of its front edge, as X and Z.
    Vec2 place;
    float length;
    int rows;
    /// The share of its seats that are taken.
    float attendance = 1;
};

/// A painted cut-out that stands on the ground.
struct Prop {
    std::string art;
    /// As X and Z.
    Vec2 place;
    float height;
};

/// All that sets one stadium apart from the others.
struct Venue {
    std::string skyline;
    /// Carries on from the top of the skyline.
    Colour sky;
    Lighting lighting;

    Surface pitch;
    Colour stripes;
    Colour lines;
    /// What the pitch is multiplied by toward its corners.
    Colour vignette;
    /// The strip round the walls.
    Colour apron;
    Surface ground;
    /// Where the ground meets the skyline.
    Colour verge;

    Colour walls;
    Colour glow;
    Colour terraces;
    Colour seats;
    /// Tints the crowd and the props.
    Colour daylight = kWhite;
    bool floodlit = false;

    std::vector<Stand> stands;
    std::vector<Prop> props;
};

Venue TrainingGround();
Venue CityRooftop();
Venue SunsetBeach();
Venue FloodlitArena();

}  // namespace vandoria::stadium
