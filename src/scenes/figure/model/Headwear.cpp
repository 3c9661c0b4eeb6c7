/*
 * Builds the meshes of hair, beards and hats from a few shared shapes in the head's portrait
 * units. Dome, Band and FullBeard lay grids at a set distance from the skin through OnHead, while
 * Lock and Ball place free shapes with InHead. The public functions each start a fresh Sculptor
 * and choose the shapes. Where a mesh has two parts, their order has to match that of the
 * materials in Wardrobe.
 */
#include "scenes/figure/model/Headwear.h"

#include "scenes/figure/model/Head.h"

namespace vandoria::figure {
namespace {

using looks::HairStyle;

constexpr int kNoseColumn = kHeadSides / 2;

/// The height of an edge at each column, from the nose round to the back.
using Edge = std::array<float, kNoseColumn + 1>;

// Larger numbers are lower on the head. The fifth entry is straight to the side, where 164 keeps
// the hair just above the ear, whose top is at 192 - 23 = 169.
constexpr Edge kShortHairline{116, 114, 118, 174, 164, 204, 226, 234, 236};
constexpr Edge kHatBrim{120, 120, 124, 132, 140, 148, 154, 158, 160};
constexpr float kGloss = 1.3f;
constexpr float kRoots = 0.88f;

float HeightOf(const Edge& edge, int column) {
    // Both sides share an entry: columns 5 and 11 read the fourth. Column 16, which closes the
    // ring, reads the same one as column 0.
    return edge[std::abs(column - kNoseColumn)];
}

Vertex Shaded(Vertex vertex, float brightness) {
    vertex.colour = Colour(Vec3(brightness), 1);
    return vertex;
}

/// Covers the head from the crown down to the edge, where it tucks in.
void Dome(Sculptor& sculptor, const Edge& edge, float thickness, float gloss = kGloss) {
    // The last share is repeated so that the final row can go 2 under the skin at the same height,
    // which closes the rim. With an edge at 116 the rows are at about 72, 76, 87, 101, 116 and
    // 116.
    constexpr std::array kShares{0.0f, 0.1f, 0.34f, 0.66f, 1.0f, 1.0f};
    constexpr int kRows = kShares.size() - 1;
    sculptor.Grid(kHeadSides, kRows, [&](int column, int row) {
        const float height = Lerp(kCrown, HeightOf(edge, column), kShares[row]);
        Vertex vertex = OnHead(column, height, row == kRows ? -2 : thickness);
        // Replaces the blend from OnHead, which at height 236 would give the jaw a share of 0.625
        // and drag the hair along with it.
        vertex.weights = {kHead};
        return Shaded(vertex, Lerp(gloss, kRoots, kShares[row]));
    });
}

/// A strip round the head, above the edge.
void Band(Sculptor& sculptor, const Edge& edge, float width, float thickness) {
    sculptor.Grid(kHeadSides, 3, [&](int column, int row) {
        // Rows 0 and 3 rest on the skin and rows 1 and 2 stand off it, so the strip has a top, a
        // front and an underside.
        return OnHead(column, HeightOf(edge, column) - (row < 2 ? width : 0), row % 3 == 0 ? 0 : thickness);
    });
}

/// Each point is a place in the head and the lock's half width there.
void Lock(Sculptor& sculptor, int sides, float flatness, std::initializer_list<Vec4> points) {
    Sections sections;
    for (const Vec4 point : points) {
        // Runs from 0 at the first point to 1 at the last. At least two points are needed, as one
        // would divide zero by zero.
        const float along = static_cast<float>(sections.size()) / static_cast<float>(points.size() - 1);
        sections.push_back({InHead(point.x, point.y, point.z),
                            Vec2(1, flatness) * point.w * kHeadUnit,
                            {kHead},
                            Lerp(1.0f, kGloss, along)});
    }
    sculptor.Sweep(sides, sections);
}

void Ball(Sculptor& sculptor, Vec3 place, float radius, int sides) {
    sculptor.Joint(kHead).Sides(sides).Sphere(InHead(place.x, place.y, place.z), Vec3(radius * kHeadUnit));
}

void Afro(Sculptor& sculptor) {
    constexpr int kCurls = 7;
    Dome(sculptor, kShortHairline, 12, 1);
    for (int i = 0; i < kCurls; ++i) {
        const Vec3 around = AroundY(static_cast<float>(i) / kCurls);
        // The ring is tilted to leave the face free: the curl at the back is centred at height
        // 138, and the two nearest the front at about 81.
        Ball(sculptor, {around.x * 72, 108 - around.z * 30, around.z * 60 - 10}, 56, 9);
    }
    sculptor.Tint(Colour(Vec3(1.15f), 1));
    Ball(sculptor, {0, 72, -14}, 70, 10);
}

void Quiff(Sculptor& sculptor) {
    Dome(sculptor, kShortHairline, 11, 1.1f);
    Lock(sculptor, 8, 0.66f,
         {{0, 96, -60, 10}, {0, 80, -20, 56}, {0, 78, 40, 64}, {-8, 62, 82, 50}, {-24, 34, 98, 26}, {-44, 12, 84, 0}});
}

void LongHair(Sculptor& sculptor) {
    constexpr Edge kParting{96, 122, 150, 196, 196, 196, 196, 196, 196};
    constexpr int kBehindCheeks = 5;
    Dome(sculptor, kParting, 15);
    // Down the outside, round the flicked ends and up the inside: height, and distance from the skin.
    constexpr std::array<Vec2, 5> kFall{{{150, 14}, {200, 29}, {268, 24}, {292, 36}, {240, -14}}};
    // One extra column at each end repeats its neighbour's direction below the skin, which closes
    // the sides.
    sculptor.Grid(2 * kBehindCheeks + 2, kFall.size() - 1, [&](int column, int row) {
        const int round = std::clamp(column - 1, 0, 2 * kBehindCheeks);
        const bool tucked = round != column - 1;
        // Sampling at 168 keeps the hair at the head's full width and free of the jaw, and makes
        // the lift exactly level. The true height is filled in afterwards.
        Vertex vertex = OnHead(round - kBehindCheeks, 168, tucked ? -14 : kFall[row].y);
        vertex.position.y = InHead(0, kFall[row].x - (row == 3 && column % 2 ? 14 : 0), 0).y;
        return Shaded(vertex, kRoots + 0.06f);
    });
}

void Spikes(Sculptor& sculptor) {
    Dome(sculptor, kShortHairline, 10, 1);
    const auto spike = [&](int column, float height, float length) {
        const Vec3 root = OnHead(column, height).position;
        const Vec3 tip = OnHead(column, height, length).position + kUp * (14 * kHeadUnit);
        sculptor.Sweep(5, {{root, Vec2(30 * kHeadUnit), {kHead}}, {tip + kForward * 1e-3f, Vec2(0), {kHead}, kGloss}});
    };
    spike(0, kCrown, 50);
    for (const int column : {2, 5, 8, 11, 14}) spike(column, 84, 54);
    // The roots have to stay above the hairline, which is at 114 in columns 7 and 9 but at 174 in
    // columns 5 and 11.
    for (const int column : {3, 5, 7, 9, 11, 13}) spike(column, column > 5 && column < 11 ? 100 : 122, 44);
    for (const int column : {0, 2, 14}) spike(column, 150, 44);
}

void Mohawk(Sculptor& sculptor) {
    constexpr std::array<Vec2, 6> kRootsAlongCrest{{{8, 100}, {8, 80}, {0, 73}, {0, 88}, {0, 124}, {0, 172}}};
    for (const Vec2 place : kRootsAlongCrest) {
        const auto section = [&](float lift, Vec2 radii, float brightness) {
            return Section{
                OnHead(static_cast<int>(place.x), place.y, lift).position, radii * kHeadUnit, {kHead}, brightness};
        };
        // Shortens the crest toward the neck, from about 78 at height 73 to 42 at height 172.
        const float length = 78 - 0.36f * (place.y - kCrown);
        sculptor.Sweep(6, {section(-8, {28, 30}, kRoots), section(18, {25, 30}, 1), section(length, {0, 0}, kGloss)});
    }
}

void Bun(Sculptor& sculptor) {
    Dome(sculptor, {108, 110, 122, 168, 162, 200, 220, 228, 230}, 9);
    Ball(sculptor, {0, 40, -26}, 33, 10);
}

void SideParting(Sculptor& sculptor) {
    Dome(sculptor, kShortHairline, 14);
    Lock(sculptor, 8, 0.7f,
         {{-44, 78, 10, 8}, {-30, 80, 52, 34}, {8, 96, 72, 34}, {48, 116, 70, 24}, {76, 142, 50, 0}});
    Lock(sculptor, 6, 0.8f, {{-44, 82, 24, 6}, {-58, 104, 52, 22}, {-76, 140, 46, 0}});
}

/// From sideburn to sideburn, under the mouth.
void FullBeard(Sculptor& sculptor) {
    constexpr std::array kTop{268.0f, 256.0f, 222.0f, 204.0f, 168.0f};
    constexpr int kReach = kTop.size() - 1;
    sculptor.Grid(2 * kReach, 4, [&](int column, int row) {
        const int away = std::abs(column - kReach);
        const float top = kTop[away];
        const float height = std::array{top, top + 1, Lerp(top, 274.0f, 0.55f), 275.0f, kChin}[row];
        const float lift = std::array{-1, 12, 16, 20, 18}[row] * (away == kReach ? 0.2f : 1);
        Vertex vertex = OnHead(kNoseColumn - kReach + column, height, lift);
        // The last row meets in one point 18 below the chin, which closes the underside. It keeps
        // the weights taken at the chin, so that it follows the jaw.
        if (row == 4) return Vertex{.position = InHead(0, 296, 20), .weights = vertex.weights};
        // Drags the lower rows down and forward, most in the middle and not at all at the
        // sideburns.
        if (row > 1)
            vertex.position +=
                Vec3(0, -1, 0.8f) * (kHeadUnit * 1.6f * static_cast<float>(row) * static_cast<float>(kReach - away));
        return vertex;
    });
}

void Peak(Sculptor& sculptor) {
    sculptor.Joint(kHead).Sides(10).Place(InHead(0, 108, 88), {8, 0, 0});
    // The sphere sits at the placement's origin so that it tilts about its own centre, and the
    // reset keeps later shapes from being tilted too.
    sculptor.Sphere(Vec3(0), Vec3(88, 11, 72) * kHeadUnit).Place(Vec3(0));
}

}  // namespace

MeshPtr HairMesh(HairStyle style) {
    Sculptor sculptor;
    switch (style) {
        case HairStyle::Afro: Afro(sculptor); break;
        case HairStyle::Quiff: Quiff(sculptor); break;
        case HairStyle::Long: LongHair(sculptor); break;
        case HairStyle::Spikes: Spikes(sculptor); break;
        case HairStyle::Mohawk: Mohawk(sculptor); break;
        case HairStyle::Bun: Bun(sculptor); break;
        case HairStyle::SideParting: SideParting(sculptor); break;
        default: Dome(sculptor, kShortHairline, 11);
    }
    return sculptor.Build();
}

MeshPtr BeardMesh(looks::Beard beard) {
    Sculptor sculptor;
    // The band comes first for every beard, even one that adds nothing to the second part, so that
    // the picture's material goes to it.
    kJawBand.Sculpt(sculptor);
    sculptor.Part(1);
    if (beard == looks::Beard::Full) FullBeard(sculptor);
    if (beard == looks::Beard::Goatee) Lock(sculptor, 6, 0.7f, {{0, 262, 38, 12}, {0, 277, 52, 25}, {0, 304, 72, 0}});
    return sculptor.Build();
}

MeshPtr HatMesh(looks::Hat hat) {
    Sculptor sculptor;
    if (hat == looks::Hat::Headband) {
        Band(sculptor, {130, 130, 133, 140, 148, 156, 162, 166, 168}, 20, 19);
    } else if (hat == looks::Hat::Cap) {
        // A distance of 22 clears the thickest of the hair domes, which is LongHair's at 15.
        Dome(sculptor, kHatBrim, 22, 1.1f);
        Peak(sculptor);
        sculptor.Part(1).Sides(6).Sphere(InHead(0, 72, 64), Vec3(17, 18, 9) * kHeadUnit);
    } else {
        Dome(sculptor, kHatBrim, 22, 1.1f);
        sculptor.Part(1);
        Band(sculptor, {128, 128, 132, 140, 148, 156, 162, 166, 168}, 26, 28);
        Ball(sculptor, {0, 34, 0}, 22, 8);
    }
    return sculptor.Build();
}

}  // namespace vandoria::figure
