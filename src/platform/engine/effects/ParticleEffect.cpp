/*
 * Gives off, moves and paints particles. Start only sets `owed`, the number of particles still to
 * come; LateUpdate adds the steady rate to it and emits one for each whole unit. Attached
 * particles are kept in the object's space and the others in world space, a choice that Emit,
 * LateUpdate and Paint must all make alike.
 */
#include "platform/engine/effects/ParticleEffect.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/SceneObject.h"

namespace vandoria {
namespace {

constexpr size_t kMostParticles = 1000;
constexpr float kFlutterRate = 1.7f;

/// A source of their own, so that how many particles fly changes nothing else.
struct Scatter : Random {
    Scatter() : Random(1) {}

    float Draw(Spread spread) { return Lerp(spread.least, spread.most, Range(0.0f, 1.0f)); }
    Vec3 InBox(Vec3 size) { return size * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})}; }

    Vec3 InCone(Vec3 axis, float degrees) {
        // Drawing the cosine evenly, and not the angle, spreads directions evenly over the sphere;
        // an even angle would crowd them round the axis. At 180 degrees it runs from -1 to 1.
        const float along = Draw({std::cos(glm::radians(degrees)), 1});
        const float around = Draw({0, 2 * kPi});
        const float aside = std::sqrt(std::max(1 - along * along, 0.0f));
        return LookRotation(axis) * Vec3(aside * std::cos(around), aside * std::sin(around), along);
    }
};

}  // namespace

void ParticleEffect::Play() {
    for (const Ref<ParticleEffect>& effect : Object().GetAllInChildren<ParticleEffect>()) effect->Start();
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleEffect>& effect : Object().GetAllInChildren<ParticleEffect>()) effect->playing = false;
}

// The burst waits for the late update, by when the object has been moved to where it should happen.
void ParticleEffect::Start() {
    if (!IsLive()) return;
    playing = true;
    elapsed = 0;
    owed = static_cast<float>(settings.burst);
}

void ParticleEffect::OnEnable() {
    if (settings.playsOnEnable) Start();
}

void ParticleEffect::OnDisable() {
    playing = false;
    owed = 0;
    particles.clear();
}

void ParticleEffect::LateUpdate() {
    const float seconds = Time::Delta();
    // The old ones move and expire before new ones are emitted, which frees room under the limit
    // and lets new particles first show at age 0.
    for (Particle& particle : particles) Move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (playing) owed += settings.rate * seconds;
    // A burst that is owed still goes out if Stop was called after Play in the same frame.
    if (owed >= 1 || playing) {
        // A steady stream is spread over the frame's way, so that a fast object leaves a band and not a row of dots.
        const Vec3 wayBack = std::exchange(lastPosition, Object().Position()) - Object().Position();
        // The fraction carries over: 1.5 owed a frame emits 1, then 2. With 4 due, they start at
        // 0, 1/4, 1/2 and 3/4 of the way back, which leaves out the last frame's own position.
        const float due = std::floor(owed);
        // In the first frame `lastPosition` may date from an earlier play, so nothing is spread
        // then.
        const bool spreads = elapsed > 0 && !settings.attached;
        for (float i = 0; owed >= 1; --owed) Emit(spreads ? wayBack * (i++ / due) : Vec3(0));
    }
    elapsed += seconds;
    // Checked after emitting, so a duration of 0 still gives its burst.
    playing = playing && (settings.loops || elapsed < settings.duration);
}

void ParticleEffect::Emit(Vec3 shift) {
    // The caller counts these as paid, so particles over the limit are dropped and not made up
    // later.
    if (particles.size() >= kMostParticles || settings.colours.empty()) return;
    Scatter& scatter = Static<Scatter>();
    // Positions below go through with a `w` of 1 and velocities with 0, so that the object's place
    // does not add to the speed.
    const Mat4 space = settings.attached ? Mat4(1) : Object().WorldMatrix();
    const Vec3 heading = scatter.InCone(settings.direction, settings.cone);
    particles.push_back({
        .position = shift + Vec3(space * Vec4(heading * settings.radius + scatter.InBox(settings.box), 1)),
        .velocity = space * Vec4(heading * scatter.Draw(settings.speed), 0),
        .colour = startColour * settings.colours[scatter.Bits() % settings.colours.size()],
        .size = scatter.Draw(settings.size),
        .angle = settings.spin.most > 0 ? scatter.Draw({0, 2 * kPi}) : 0,
        .spin = glm::radians(scatter.Draw(settings.spin)) * (scatter.Bits() % 2 ? 1.0f : -1.0f),
        .lifetime = scatter.Draw(settings.lifetime),
    });
}

void ParticleEffect::Move(Particle& particle, float seconds) const {
    // The exponential makes drag independent of the frame rate: without gravity, a drag of 1
    // leaves about 37% of the speed after a second. For attached particles, down is the object's
    // own and turns with it.
    particle.velocity = (particle.velocity - kUp * settings.gravity * seconds) * std::exp(-settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

std::pair<Vec3, Vec3> ParticleEffect::Axes(const Particle& particle, Vec3 velocity, const Viewpoint& eye) const {
    const float half = particle.size * Lerp(1.0f, settings.endScale, particle.age / particle.lifetime) / 2;
    // The cross product is 0 for a particle at rest or flying straight along the view, which has
    // no direction to stretch in and falls through to the plain quad.
    if (const Vec3 across = glm::cross(eye.forward, velocity); settings.stretch > 0 && glm::length(across) > 0) {
        return {glm::normalize(velocity) * half + velocity * (settings.stretch / 2), glm::normalize(across) * half};
    }
    const Vec3 right = settings.flat ? kRight : eye.right;
    const Vec3 up = settings.flat ? kForward : eye.up;
    const Vec2 turn = Vec2(std::cos(particle.angle), std::sin(particle.angle)) * half;
    // The cosine passes through 0 to negative values, which narrows the quad to a line and then
    // turns it over.
    const float tilt = settings.flutters ? std::cos(particle.angle * kFlutterRate) : 1;
    return {right * turn.x + up * turn.y, (up * turn.x - right * turn.y) * tilt};
}

void ParticleEffect::Paint(Painter& painter) const {
    const Mat4 space = settings.attached ? Object().WorldMatrix() : Mat4(1);
    std::vector<Vertex> corners;
    corners.reserve(particles.size() * 4);
    for (const Particle& particle : particles) {
        const float left = 1 - particle.age / particle.lifetime;
        // With a fade of 0.4, a particle with 0.2 of its life left has half its opacity.
        const float opacity = particle.colour.a * (left < settings.fade ? left / settings.fade : 1);
        const auto [right, up] = Axes(particle, space * Vec4(particle.velocity, 0), painter.Eye());
        AppendQuad(corners, space * Vec4(particle.position, 1), right, up, WithAlpha(particle.colour, opacity));
    }
    painter.AddQuads(settings.material, corners);
}

}  // namespace vandoria
