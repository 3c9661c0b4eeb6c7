/*
 * Sculpts the meshes of the body and of what goes on it: number, long sleeves, gloves, armband and
 * tattoo. Most shapes are sweeps through `Sections`, each with a centre, half widths and the
 * joints that move it; `Limb` and `Boot` turn short profiles into such sections. Limbs are
 * described at positive X and mirrored for the left, while `side` picks the joints. Clothing lies
 * a little outside what it covers and overlaps it at the ends, so radii and heights in different
 * functions depend on one another.
 */
#include "scenes/figure/model/Body.h"

#include "backend/cards/CharacterGfx.h"
#include "scenes/figure/model/Head.h"
#include "scenes/figure/model/Paintwork.h"

namespace vandoria::figure {
namespace {

constexpr int kTrunkSides = 12;
constexpr int kLimbSides = 8;
constexpr float kArmX = kJointPlaces[kShoulder].position.x;
constexpr float kLegX = kJointPlaces[kThigh].position.x;

const Sections kShirt{
    {{0, 1.125f, 0}, {0.08f, 0.07f}, {kChest}},
    {{0, 1.085f, 0}, {0.19f, 0.135f}, {kChest}},
    {{0, 0.99f, 0}, {0.24f, 0.18f}, {kChest}},
    {{0, 0.82f, 0}, {0.235f, 0.195f}, {kChest}},
    {{0, 0.62f, 0}, {0.245f, 0.2f}, {kChest, kPelvis, 0.7f}},
    {{0, 0.6f, 0}, {0.19f, 0.15f}, {kPelvis}},
};

/// A limb's sections, each given as its height and radius. They pass from one joint to the next about the bend.
Sections Limb(Side side, Joint upper, Joint lower, std::initializer_list<Vec2> profile) {
    constexpr float kBendLength = 0.1f;
    const Vec3 bend = kJointPlaces[lower].position;
    Sections sections;
    for (const Vec2 point : profile) {
        // The lower joint's share runs from 0 at 0.05 above the bend to 1 at 0.05 below it. With
        // the elbow at 0.77, a point at 0.85 gets 0, one at 0.77 gets 0.5 and one at 0.71 gets 1.
        const float share = Clamp01(0.5f + (bend.y - point.x) / kBendLength);
        sections.push_back({{bend.x, point.x, 0}, Vec2(point.y), {On(side, upper), On(side, lower), share}});
    }
    return sections;
}

Sections Arm(Side side, std::initializer_list<Vec2> profile) {
    return Limb(side, kShoulder, kElbow, profile);
}

Sections Leg(Side side, std::initializer_list<Vec2> profile) {
    return Limb(side, kThigh, kKnee, profile);
}

/// From the heel to the toe, flat on the ground: each point is how far forward it is, its half width and half height.
Sections Boot(Side side, std::initializer_list<Vec3> profile, float swell = 0) {
    Sections sections;
    for (const Vec3 point : profile) {
        // A centre as high as the half height puts the sole at 0; the minimum of 0.055 keeps the
        // pointed ends off the ground. X drifts outward with the distance forward, so the heel
        // lies at 0.12 and the toe at 0.151.
        const Vec3 centre{kLegX + 0.01f + point.x * 0.08f, std::max(point.z, 0.055f), point.x};
        sections.push_back({centre, Vec2(point.y, point.z) + swell, {On(side, kFoot)}});
    }
    return sections;
}

void Cloth(Sculptor& sculptor, Swatch swatch, int sides, const Sections& sections) {
    sculptor.Part(CharacterGfx::kUniform).Map(SpotOf(swatch));
    sculptor.Sweep(sides, sections);
}

void Trunk(Sculptor& sculptor) {
    sculptor.Part(CharacterGfx::kUniform).Map(kShirtArea).Grid(kTrunkSides, kShirt.size() - 1, [](int column, int row) {
        Vertex vertex = OnSection(kShirt, row, static_cast<float>(column) / kTrunkSides);
        // Goes by height and not by row, as the rows are unevenly spaced: 1.125 gives 0, 0.82
        // gives 0.58 and 0.6 gives 1.
        vertex.uv.y =
            (kShirt.front().centre.y - vertex.position.y) / (kShirt.front().centre.y - kShirt.back().centre.y);
        return vertex;
    });
    Cloth(sculptor, Swatch::Shorts, 10,
          {{{0, 0.64f, 0}, {0.22f, 0.175f}, {kPelvis}},
           {{0, 0.52f, 0}, {0.225f, 0.17f}, {kPelvis}},
           {{0, 0.44f, 0}, {0, 0}, {kPelvis}}});
}

void SculptArm(Sculptor& sculptor, Side side) {
    Cloth(sculptor, Swatch::Shirt, kLimbSides,
          Arm(side, {{1.075f, 0}, {1.05f, 0.065f}, {0.98f, 0.095f}, {0.87f, 0.095f}}));
    // The cuff stands out from the sleeve and folds in to 0.05, which closes the gap round the
    // arm. The skin begins at 0.85, hidden inside it.
    Cloth(sculptor, Swatch::Trim, kLimbSides, Arm(side, {{0.875f, 0.098f}, {0.835f, 0.098f}, {0.83f, 0.05f}}));
    sculptor.Part(CharacterGfx::kSkin);
    sculptor.Sweep(kLimbSides, Arm(side, {{0.85f, 0.066f}, {0.77f, 0.066f}, {0.71f, 0.068f}, {0.62f, 0.055f}}));
    // The hand has no joint of its own and moves with the forearm.
    sculptor.Joint(On(side, kElbow)).Sides(kLimbSides).Sphere({kArmX, 0.56f, 0}, {0.082f, 0.092f, 0.092f});
    sculptor.Sides(5).Sphere({kArmX - 0.035f, 0.58f, 0.075f}, {0.036f, 0.045f, 0.04f});
}

void SculptLeg(Sculptor& sculptor, Side side) {
    Cloth(sculptor, Swatch::Shorts, kLimbSides,
          Leg(side, {{0.6f, 0.08f}, {0.53f, 0.118f}, {0.405f, 0.122f}, {0.4f, 0.06f}}));
    Cloth(sculptor, Swatch::Trim, kLimbSides, Leg(side, {{0.3f, 0.07f}, {0.295f, 0.089f}, {0.255f, 0.089f}}));
    Cloth(sculptor, Swatch::Socks, kLimbSides, Leg(side, {{0.26f, 0.085f}, {0.11f, 0.07f}}));
    // Follows the boot's profile, swollen by 0.006 so that this band shows round it.
    Cloth(sculptor, Swatch::White, kLimbSides, Boot(side, {{0.085f, 0.108f, 0.08f}, {0.12f, 0.107f, 0.075f}}, 0.006f));
    sculptor.Part(CharacterGfx::kSkin);
    sculptor.Sweep(kLimbSides, Leg(side, {{0.43f, 0.082f}, {0.34f, 0.08f}, {0.28f, 0.074f}}));
    sculptor.Part(CharacterGfx::kShoes);
    sculptor.Sweep(kLimbSides, Boot(side, {{-0.125f, 0, 0},
                                           {-0.1f, 0.07f, 0.07f},
                                           {-0.01f, 0.1f, 0.092f},
                                           {0.085f, 0.108f, 0.08f},
                                           {0.18f, 0.104f, 0.068f},
                                           {0.24f, 0.066f, 0.05f},
                                           {0.26f, 0, 0}}));
}

MeshPtr Pair(const std::function<void(Sculptor&, Side)>& model) {
    Sculptor sculptor;
    return sculptor.BothSides([&](Side side) { model(sculptor, side); }).Build();
}

}  // namespace

MeshPtr BareBodyMesh() {
    Sculptor sculptor;
    Trunk(sculptor);
    sculptor.BothSides([&](Side side) {
        SculptArm(sculptor, side);
        SculptLeg(sculptor, side);
    });
    // `SculptLeg` ends on the boots' part, so the skin is chosen again for the head.
    sculptor.Part(CharacterGfx::kSkin);
    SculptHead(sculptor);
    return sculptor.Build();
}

MeshPtr NumberMesh() {
    constexpr int kFirstRow = 2;
    constexpr int kReach = 2;
    constexpr float kWidth = 0.43f;
    const auto point = [](int column, int row) {
        // Shares the shirt's sections and column spacing, so the patch follows its facets 0.004
        // further out. Columns -2 to 2 of 12 reach 60 degrees to each side, about 0.21 in X, which
        // `kWidth` spreads over roughly 0 to 1.
        Vertex vertex = OnSection(kShirt, kFirstRow + row, static_cast<float>(column - kReach) / kTrunkSides, 0.004f);
        vertex.uv.x = 0.5f + vertex.position.x / kWidth;
        vertex.uv.y = static_cast<float>(row) / 2;
        return vertex;
    };
    return Sculptor().Grid(2 * kReach, 2, point).Build();
}

MeshPtr LongSleevesMesh() {
    return Pair([](Sculptor& sculptor, Side side) {
        Cloth(sculptor, Swatch::Shirt, kLimbSides,
              Arm(side, {{0.85f, 0.082f}, {0.77f, 0.08f}, {0.71f, 0.08f}, {0.63f, 0.07f}}));
    });
}

MeshPtr GlovesMesh() {
    return Pair([](Sculptor& sculptor, Side side) {
        sculptor.Part(0);
        sculptor.Sweep(kLimbSides, Arm(side, {{0.68f, 0.07f}, {0.675f, 0.1f}, {0.61f, 0.102f}}));
        sculptor.Part(1).Joint(On(side, kElbow)).Sides(kLimbSides).Sphere({kArmX, 0.53f, 0}, {0.1f, 0.125f, 0.125f});
        sculptor.Sides(5).Sphere({kArmX - 0.035f, 0.565f, 0.11f}, {0.05f, 0.055f, 0.07f});
        // The outer two sit at 0.43 + 0.07 / 4 = 0.4475, a little above the middle one.
        for (const float z : {-0.07f, 0.0f, 0.07f})
            sculptor.Sphere({kArmX, 0.43f + std::abs(z) / 4, z}, {0.052f, 0.075f, 0.044f});
    });
}

MeshPtr ArmbandMesh() {
    Sculptor sculptor;
    // `Arm` gives positive X for either side, so this mirrors the band to the left, where
    // `BothSides` is not used.
    sculptor.Place(Vec3(0), Vec3(0), {-1, 1, 1});
    return sculptor.Sweep(kLimbSides, Arm(Side::Left, {{0.965f, 0.09f}, {0.96f, 0.106f}, {0.89f, 0.106f}})).Build();
}

MeshPtr TattooMesh() {
    return Pair([](Sculptor& sculptor, Side side) {
        // The radii are about 0.003 more than the bare arm's. Both bend alike, because `Limb`
        // gives equal heights equal shares.
        sculptor.Sweep(kLimbSides, Arm(side, {{0.77f, 0.069f}, {0.71f, 0.071f}, {0.64f, 0.061f}}));
    });
}

}  // namespace vandoria::figure
