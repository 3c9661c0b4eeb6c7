/*
 * Builds the looks of four super shots as plain data: a sound, colours, particle settings and
 * camera keys. Small helpers make looping particle settings, either from scratch or by altering
 * the one-shot recipes of Effects.cpp, and one function per shot picks from them. Nothing is
 * played or attached to a scene here, and no state is shared between calls. In each camera track
 * the keys are listed by rising time.
 */
#include "scenes/stadium/supers/SuperStyles.h"

#include "scenes/sounds/Sounds.h"
#include "scenes/stadium/views/Effects.h"

namespace vandoria::stadium {
namespace {

using enum Ease;

// The values are indexes into `Sounds::kSuperShots`, so their order has to follow that array. It
// is not the order of `SuperStyles()`: lightning is 1 here, while `Thunderbolt()` comes last
// there.
enum SuperSound { kFireSound, kLightningSound, kWhirlwindSound, kCometSound };

// Works on its own copy and keeps the recipe's picture, size and lifetime. The burst becomes 1
// whatever the recipe had, so the count given to `Sparks` or `Stars` beforehand has no effect.
ParticleSettings Repeating(ParticleSettings settings, float rate) {
    settings.burst = 1;
    settings.rate = rate;
    settings.loops = true;
    return settings;
}

/// Rises from all over the ground round the footballer.
ParticleSettings Updraught(const std::string& art, float size, float speed, std::vector<Colour> colours) {
    return {.material = EffectPicture(art),
            .colours = std::move(colours),
            .rate = 45,
            .loops = true,
            .cone = 8,
            .box = {6, 0, 6},
            .lifetime = {0.7f, 1.3f},
            .speed = {speed / 2, speed},
            .size = {size / 2, size},
            .endScale = 0.3f};
}

// With no speed and `attached` set, the glow stays with what it surrounds instead of being left
// behind. `fade` of 1 spreads its fading over the whole life.
ParticleSettings Halo(float size, Colour colour) {
    return {.material = EffectPicture("glow", Blending::Additive),
            .colours = {colour},
            .rate = 12,
            .loops = true,
            .lifetime = {0.2f},
            .speed = {0},
            .size = {size},
            .fade = 1,
            .attached = true};
}

ParticleSettings Bolts(float size, float radius, float rate) {
    return {.material = EffectPicture("bolt"),
            .colours = {Rgb(0xFFF07A), kWhite, Rgb(0x7FF0FF)},
            .rate = rate,
            .loops = true,
            .cone = 100,
            .radius = radius,
            .lifetime = {0.08f, 0.16f},
            .speed = {0},
            .size = {size / 2, size},
            .spin = {0, 1},
            .fade = 0.1f};
}

SuperStyle Inferno() {
    const std::vector fire{Rgb(0xFFF07A), Rgb(0xFFC21F), Rgb(0xFF7A1A)};
    return {
        .sound = Sounds::kSuperShots[kFireSound],
        .gathering = Rgb(0x9E1330),
        .striking = Rgb(0xF2541B),
        .accent = Rgb(0xFFB02E),
        .chargeTime = 0.8f,
        .onBall = {Flames(0.8f, 80, fire), Halo(2, fire[2])},
        .onGround = {Updraught("flame", 0.5f, 5, fire), Repeating(GroundWave(7, fire[1]), 3)},
        .focus = {{0, {0, 1.05f, 0}},
                  {1.05f, {0, 1.15f, 0}},
                  {1.6f, {0, 2.9f, 0.2f}},
                  {2.3f, {0, 2.6f, 0.3f}},
                  {2.9f, {0, 1.3f, 0.9f}}},
        .angles = {{0, {4, -150, 0}}, {1.1f, {2, -60, -4}}, {2.25f, {-10, -85, -9}}, {2.9f, {4, -35, 4}, OutCubic}},
        .distance = {{0, 3.2f}, {1.1f, 4.2f}, {1.6f, 5.2f}, {2.28f, 3.5f}, {2.7f, 5, OutCubic}},
    };
}

SuperStyle Tornado() {
    const std::vector wind{Rgb(0xB8FFE6), kWhite};
    // A column that widens as it rises: each swirl starts 1.7 wide and ends three times that, 5.1,
    // after 1.1 seconds.
    const ParticleSettings funnel{.material = EffectPicture("swirl"),
                                  .colours = wind,
                                  .rate = 9,
                                  .loops = true,
                                  .cone = 3,
                                  .lifetime = {1.1f},
                                  .speed = {3.2f},
                                  .size = {1.7f},
                                  .spin = {700, 900},
                                  .endScale = 3,
                                  .flat = true};
    // Swells from 0.375 to 1.5, as `Flash` starts at a quarter of the size. `Flash` sets no spin,
    // so it is added afterwards, the same as the funnel's.
    ParticleSettings gust = Repeating(Flash("swirl", 1.5f, wind[0]), 7);
    gust.spin = {700, 900};
    // The yaw runs on past 180 (160, 215, 240) instead of wrapping to -145 and -120. The keys are
    // plain numbers, and a wrap between two of them would swing the camera the long way round.
    return {
        .sound = Sounds::kSuperShots[kWhirlwindSound],
        .gathering = Rgb(0x076B6B),
        .striking = Rgb(0x14B88A),
        .accent = Rgb(0x6FF2C5),
        .chargeTime = 0.6f,
        .onBall = {gust},
        .onGround = {funnel, Repeating(GroundWave(6, wind[0]), 3), Updraught("flame", 0.24f, 7, {Rgb(0xB8F02B)})},
        .focus = {{0, {0, 1, 0.2f}},
                  {0.8f, {0, 1.1f, 0.2f}},
                  {2.3f, {0, 2.8f, 0.2f}},
                  {2.9f, {0, 2.8f, 0.4f}},
                  {3.4f, {0, 1.2f, 0.5f}}},
        .angles = {{0, {6, 160, 0}}, {1.6f, {24, 215, 0}}, {2.75f, {12, 240, 8}}, {3.4f, {6, 205, 0}, OutCubic}},
        .distance = {{0, 3.4f}, {1.6f, 5}, {2.78f, 3.9f}, {3.2f, 4.6f, OutCubic}},
    };
}

SuperStyle Comet() {
    const std::vector glow{Rgb(0xFF8AD8), Rgb(0xFFE9A8), Rgb(0x9FE6FF)};
    // `Stars` are made to be thrown up and fall. Without gravity, with a wide cone and at smaller
    // sizes, they drift off as dust instead.
    ParticleSettings stardust = Repeating(Stars(1, glow[1]), 26);
    stardust.cone = 180;
    stardust.gravity = 0;
    stardust.size = {0.14f, 0.28f};
    // The ground wave is not passed through `Repeating`, unlike in the other three styles, so it
    // stays a one-shot ring.
    return {
        .sound = Sounds::kSuperShots[kCometSound],
        .gathering = Rgb(0x2A1170),
        .striking = Rgb(0x8A2BD9),
        .accent = Rgb(0xFF5FD2),
        .chargeTime = 0.9f,
        .onBall = {stardust, Halo(2.4f, glow[0])},
        .onGround = {Updraught("sparkle", 0.7f, 8, glow), GroundWave(8, glow[0])},
        .focus = {{0, {0, 1.05f, 0.2f}},
                  {0.95f, {0, 0.9f, 0}},
                  {1.4f, {0, 4.2f, 0.3f}, OutCubic},
                  {2.5f, {0, 3.7f, 0.3f}},
                  {2.7f, {0, 3.5f, 0.5f}},
                  {3.1f, {0, 1.1f, 0.3f}}},
        .angles =
            {{0, {2, 130, 0}}, {0.95f, {10, 165, 0}}, {1.5f, {28, 140, 6}}, {2.45f, {6, 110, 12}}, {3.1f, {8, 160, 0}}},
        .distance = {{0, 4.4f}, {0.95f, 3.2f}, {1.5f, 5}, {2.48f, 3.7f}, {2.9f, 4.6f, OutCubic}},
    };
}

SuperStyle Thunderbolt() {
    constexpr Colour kSpark = Rgb(0xFFF07A);
    // The focus has the same value at 0.8 and 1.1, which holds it still there while angle and
    // distance still creep. The yaw stops at -178, short of the wrap at -180.
    return {
        .sound = Sounds::kSuperShots[kLightningSound],
        .gathering = Rgb(0x0C2378),
        .striking = Rgb(0x1E7BFF),
        .accent = Rgb(0x62E0FF),
        .chargeTime = 0.7f,
        .onBall = {Bolts(0.6f, 0.45f, 34), Halo(1.5f, Rgb(0x2A60C0)), Repeating(Sparks(1, 6, kSpark), 40)},
        .onGround = {Bolts(1.5f, 1.6f, 26), Repeating(GroundWave(6, kSpark), 4)},
        .focus = {{0, {0, 1, 0}},
                  {0.5f, {0, 1.2f, -1.1f}},
                  {0.8f, {0, 1.25f, -1.4f}},
                  {1.1f, {0, 1.25f, -1.4f}},
                  {1.5f, {0, 0.85f, 0.2f}},
                  {2.1f, {0, 0.75f, 0.3f}},
                  {2.5f, {0, 1.2f, 0.7f}}},
        .angles = {{0, {6, -110, 0}},
                   {0.8f, {0, -175, 6}},
                   {1.1f, {0, -178, 8}},
                   {1.5f, {4, -115, -5}},
                   {2.1f, {-3, -135, -10}},
                   {2.6f, {4, -160, 0}, OutCubic}},
        .distance =
            {{0, 4}, {0.5f, 4.6f}, {0.8f, 2.3f}, {1.1f, 2.1f}, {1.5f, 4.2f}, {2.08f, 3.2f}, {2.5f, 4.6f, OutCubic}},
    };
}

}  // namespace

// The position in this list is what ties a style to its shot, so a new shot needs its style at the
// same index. All four are built anew at each call, particle lists and keys included.
std::vector<SuperStyle> SuperStyles() {
    return {Inferno(), Tornado(), Comet(), Thunderbolt()};
}

}  // namespace vandoria::stadium
