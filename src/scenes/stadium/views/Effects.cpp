/*
 * Holds the recipes for the match's particles and the helpers that hang effects, sounds and ground
 * pictures on scene objects. A recipe only returns settings, which a caller may still alter;
 * nothing exists in the scene until `AddEffect` gets them. Fields that a recipe leaves out keep
 * the defaults of `ParticleSettings`.
 */
#include "scenes/stadium/views/Effects.h"

namespace vandoria::stadium {

Material EffectPicture(const std::string& art, Blending blending) {
    return {.texture = Art("effects/" + art), .blending = blending};
}

// Speed and spread follow from `size`, so a larger puff also flies further: 0.36 gives a radius of
// 0.12 and speeds from 1.08 to 2.52. The strong drag soon brakes them.
ParticleSettings Puffs(int count, float size, Colour colour) {
    return {.material = EffectPicture("puff"),
            .colours = {colour},
            .burst = count,
            .cone = 85,
            .radius = size / 3,
            .lifetime = {0.3f, 0.5f},
            .speed = {size * 3, size * 7},
            .size = {size * 0.7f, size},
            .spin = {20, 120},
            .drag = 6,
            .endScale = 1.5f,
            .fade = 0.6f};
}

ParticleSettings Sparks(int count, float speed, Colour colour) {
    return {.material = EffectPicture("streak"),
            .colours = {colour, kWhite},
            .burst = count,
            .radius = 0.25f,
            .lifetime = {0.18f, 0.34f},
            .speed = {speed / 2, speed},
            .size = {0.08f, 0.14f},
            .drag = 5,
            .stretch = 0.07f};
}

ParticleSettings Stars(int count, Colour colour) {
    return {.material = EffectPicture("star"),
            .colours = {colour},
            .burst = count,
            .cone = 70,
            .radius = 0.2f,
            .lifetime = {0.45f, 0.7f},
            .speed = {3, 5},
            .size = {0.28f, 0.44f},
            .spin = {120, 360},
            .gravity = 9,
            .drag = 2,
            .endScale = 0.5f,
            .fade = 0.25f};
}

ParticleSettings Flash(const std::string& art, float size, Colour colour, float seconds) {
    // The particle starts at `size / kGrowth` and its end scale multiplies that again, so it ends
    // at exactly `size`: 1.5 starts at 0.375.
    constexpr float kGrowth = 4;
    return {.material = EffectPicture(art),
            .colours = {colour},
            .burst = 1,
            .lifetime = {seconds},
            .speed = {0},
            .size = {size / kGrowth},
            .endScale = kGrowth,
            .fade = 0.6f};
}

ParticleSettings GroundWave(float size, Colour colour) {
    ParticleSettings wave = Flash("ring", size, colour, 0.4f);
    wave.flat = true;
    return wave;
}

// The negative gravity pulls upwards: the flames start almost at rest and gather speed as they
// shrink.
ParticleSettings Flames(float size, float rate, std::vector<Colour> colours) {
    return {.material = EffectPicture("flame"),
            .colours = std::move(colours),
            .rate = rate,
            .loops = true,

            .lifetime = {0.22f, 0.4f},
            .speed = {0.1f, 0.6f},
            .size = {size * 0.7f, size},
            .gravity = -12,
            .endScale = 0.2f};
}

ParticleSettings Confetti(int count, std::vector<Colour> colours) {
    // A burst of `count` and then a stream of half as many a second: 100 gives 100 at once and
    // about 40 more over 0.8 seconds. Dividing by 2.0f keeps the half of an odd count.
    return {.colours = std::move(colours),
            .burst = count,
            .rate = count / 2.0f,
            .duration = 0.8f,
            .cone = 32,
            .lifetime = {1.8f, 2.8f},
            .speed = {9, 30},
            .size = {0.13f, 0.23f},
            .spin = {180, 520},
            .gravity = 5,
            .drag = 2.4f,
            .fade = 0.2f,
            .flutters = true};
}

ParticleEffect& AddEffect(SceneObject& parent, std::string name, std::vector<ParticleSettings> layers, Vec3 place) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.localPosition = place;
    // `at` throws on an empty list, so at least one layer is needed. The other layers become
    // children of the first one's object and share its place.
    ParticleEffect& first = object.Add<ParticleEffect>(layers.at(0));
    for (size_t i = 1; i < layers.size(); ++i) object.AddChild("Layer").Add<ParticleEffect>(layers[i]);
    return first;
}

SoundEmitter& AddSound(SceneObject& parent, const char* eventPath) {
    return parent.Add<SoundEmitter>(eventPath);
}

SpriteRenderer& AddDecal(SceneObject& parent, const std::string& art, float size, Colour colour) {
    SceneObject& object = parent.AddChild(art);
    // Lifted slightly so that the picture does not flicker against the ground, then pitched by 90
    // degrees to lie on it.
    object.localPosition = kUp * 0.02f;
    object.localRotation = Euler({90, 0, 0});
    // No sprite is given, because the material set next carries the texture.
    SpriteRenderer& decal = object.Add<SpriteRenderer>(nullptr, Vec2(size));
    decal.material = {.colour = colour, .texture = Art(art), .blending = Blending::Decal};
    return decal;
}

}  // namespace vandoria::stadium
