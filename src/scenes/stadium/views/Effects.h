#pragma once

#include "platform/engine/effects/ParticleEffect.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "shell/sound/SoundEmitter.h"

/// The few kinds of particles of which the match's effects are mixed.
namespace vandoria::stadium {

/// `art` is a picture of assets/art/effects.
Material EffectPicture(const std::string& art, Blending blending = Blending::Alpha);

ParticleSettings Puffs(int count, float size, Colour colour = kWhite);
ParticleSettings Sparks(int count, float speed, Colour colour);
ParticleSettings Stars(int count, Colour colour);
/// One picture that swells to `size` and fades.
ParticleSettings Flash(const std::string& art, float size, Colour colour, float seconds = 0.28f);
ParticleSettings GroundWave(float size, Colour colour);
/// Until it is stopped. They start at the very middle, so a ball there hides them, and not they the ball.
ParticleSettings Flames(float size, float rate, std::vector<Colour> colours);
ParticleSettings Confetti(int count, std::vector<Colour> colours);

/// The first layer, which plays and stops the others.
ParticleEffect& AddEffect(SceneObject& parent, std::string name, std::vector<ParticleSettings> layers, Vec3 place = {});
SoundEmitter& AddSound(SceneObject& parent, const char* eventPath);
/// A picture that lies on the ground, with its top forward.
SpriteRenderer& AddDecal(SceneObject& parent, const std::string& art, float size, Colour colour = kWhite);

}  // namespace vandoria::stadium
