#pragma once

#include "platform/lockstep/physics/Bodies.h"
#include "platform/lockstep/physics/Collider.h"

namespace vandoria::lockstep {

struct SphereMaterial {
    Fixed radius;
    Fixed gravityScale = 1;
    /// Speed lost in each second of rolling.
    Fixed rollingLoss;
    /// The share of its speed toward a surface that it keeps.
    Fixed groundBounce;
    Fixed wallBounce;
    /// It does not bounce from a slower impact.
    Fixed slowestBounce;
};

/// Told of a sphere's contacts after it has moved. A listener may move it or change its velocity.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Hit& hit) = 0;
    /// In the order in which the triggers were reached. Moving the sphere cancels those further along its path.
    virtual void OnTriggerEnter(const Collider& trigger) = 0;
    /// For each trigger that it is in at the end of the step.
    virtual void OnTriggerStay(const Collider& trigger) = 0;

protected:
    ~ContactListener() = default;
};

/// Moves a sphere among the static solids of a scene. Its path is swept, so no speed carries it through a wall or
/// past a trigger, and one that was put inside a wall comes out on the side it came from.
class SphereMotion {
public:
    SphereMotion(Scene scene, const SphereMaterial& material, Vector3& position, PhysicsBody& body)
        : scene(scene), material(material), position(position), body(body) {}

    /// One object makes one step.
    void Step(Vector3 gravity, Fixed deltaTime, ContactListener& listener) &&;

private:
    Vector3 Margin() const { return {material.radius, material.radius, material.radius}; }
    bool Overlaps(const Collider& collider) const { return collider.shape.Grown(Margin()).Contains(position); }
    std::uint32_t Bit(const Collider& collider) const { return 1u << (&collider - scene.data()); }

    void LeaveWalls();
    void Fly(Vector3 gravity, Fixed deltaTime);
    void TravelTo(Vector3 to, int leg);
    void Touch(Hit hit, int leg);
    void Bounce(const Hit& hit, Fixed deltaTime);
    void Report(ContactListener& listener);

    Scene scene;
    const SphereMaterial& material;
    Vector3& position;
    PhysicsBody& body;
    /// The contacts that are new in this step, in the order they were made.
    HitList entered;
    std::uint32_t touched = 0;
};

}  // namespace vandoria::lockstep
