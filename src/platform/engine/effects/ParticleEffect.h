#pragma once

#include "platform/engine/graphics/Visual.h"

namespace vandoria {

/// Each particle draws its own value between the two.
struct Spread {
    float least = 0;
    float most = least;
};

struct ParticleSettings {
    /// Without a picture, particles are squares.
    Material material{.blending = Blending::Alpha};
    /// Each particle takes one of these, times the effect's `startColour`.
    std::vector<Colour> colours{kWhite};

    /// At once when it is played, and then so many a second for `duration`, or until stopped when it loops.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    bool loops = false;
    bool playsOnEnable = false;

    /// They leave within `cone` degrees of `direction`, in the object's space; 180 is every way.
    Vec3 direction = kUp;
    float cone = 180;
    /// They start this far along their way, and anywhere in a box of that size.
    float radius = 0;
    Vec3 box{0};

    Spread lifetime{1};
    Spread speed{1};
    Spread size{0.2f};
    /// Degrees a second, either way round. Particles that spin start at any angle.
    Spread spin;
    /// Downward acceleration, and the share of their speed that the air takes each second.
    float gravity = 0;
    float drag = 0;
    /// Their size at the end, as a multiple of that at the start.
    float endScale = 1;
    /// The last share of their life, over which they fade.
    float fade = 0.4f;
    /// Draws each along its way, longer by what it covers in these seconds: sparks and speed lines.
    float stretch = 0;
    /// Turns them over as they spin, like scraps of paper.
    bool flutters = false;
    /// Lays them on the ground in place of turning them to the camera.
    bool flat = false;
    /// Carries them along with the object.
    bool attached = false;
};

/// Playing and stopping also reach the effects on the objects below. Disabling it wipes it.
class ParticleEffect : public Visual {
public:
    explicit ParticleEffect(ParticleSettings settings = {}) : settings(std::move(settings)) {}

    /// Does nothing on an inactive object.
    void Play();
    /// The particles that are out live on.
    void Stop();
    /// Whether it is still giving off particles.
    bool IsPlaying() const { return playing; }
    size_t ParticleCount() const { return particles.size(); }

    void Paint(Painter& painter) const override;

    ParticleSettings settings;
    Colour startColour = kWhite;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Colour colour;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Start();
    /// `shift` moves its start away from the object.
    void Emit(Vec3 shift);
    void Move(Particle& particle, float seconds) const;
    /// Half the sides of a particle's quad.
    std::pair<Vec3, Vec3> Axes(const Particle& particle, Vec3 velocity, const Viewpoint& eye) const;

    std::vector<Particle> particles;
    bool playing = false;
    float elapsed = 0;
    float owed = 0;
    Vec3 lastPosition{0};
};

}  // namespace vandoria
