/*
 * Sweeps spheres, lines and a character through one small scene and checks what they meet, in
 * which order, and where they end up. The Sphere fixture is its own contact listener and collects
 * the tags in met.
 */
#include <gmock/gmock.h>

#include "platform/lockstep/physics/CharacterMotion.h"
#include "platform/lockstep/physics/SphereMotion.h"

namespace vandoria::lockstep {
namespace {

// Listed from the farthest to the nearest, so a result in order of distance cannot come from the
// order of the array.
const Collider kScene[] = {
    {Shape::Box({-9, -9, 4}, {9, 9, 4.1_fx}), false, "wall"},
    {Shape::Box({-1, -1, 3}, {1, 1, 3.1_fx}), true, "far"},
    {Shape::Cylinder({0, -1, 2}, 0.5_fx, 2), true, "near"},
};

struct Sphere : testing::Test, ContactListener {
    void OnCollisionEnter(const Hit& hit) override { met.push_back(hit.collider->tag); }
    void OnTriggerStay(const Collider&) override {}
    void OnTriggerEnter(const Collider& trigger) override {
        met.push_back(trigger.tag);
        // Moves the sphere away in the middle of the sweep, which must end the step there.
        if (catches) position = {};
    }
    void Step() {
        // At speed 40 one step covers 5 units and passes z 2, 3 and 4 at once. The wall returns
        // half of the speed, hence -20.
        SphereMotion(kScene, {.radius = 0.25_fx, .wallBounce = 0.5_fx}, position, body).Step({}, 0.125_fx, *this);
    }

    Vector3 position;
    PhysicsBody body = {.velocity = {0, 0, 40}};
    bool catches = false;
    std::vector<std::string_view> met;
};

TEST_F(Sphere, MeetsEverythingOnAFastPathInOrder) {
    Step();
    EXPECT_THAT(met, testing::ElementsAre("near", "far", "wall"));
    EXPECT_EQ(body.velocity.z, -20);
}

TEST_F(Sphere, MeetsNothingBeyondWhereItIsCaught) {
    catches = true;
    Step();
    EXPECT_THAT(met, testing::ElementsAre("near"));
}

TEST_F(Sphere, LeavesAWallOnTheSideItCameFrom) {
    body.velocity = {};
    // The centre is already past the wall's rear face at 4.1, yet it must come out in front, at 4
    // less the radius of 0.25.
    position = {5, 0, 4.2_fx};
    Step();
    EXPECT_EQ(position.z, 3.75_fx);
}

TEST(LineCast, SkipsWhatItStartsInAndTheCornersOfACylinder) {
    EXPECT_EQ(LineCast(kScene, {}, {0, 0, 5})[0].point.z.Floor(), 1);
    EXPECT_EQ(LineCast(kScene, {0, 0, 2}, {0, 0, 5})[0].collider->tag, "far");
    // This line cuts the corner of the square around the cylinder but stays about 0.64 from its
    // axis, more than the radius of 0.5.
    EXPECT_TRUE(LineCast(kScene, {0, 0, 1.1_fx}, {0.9_fx, 0, 2}).empty());
}

TEST(Character, SlidesAlongAWall) {
    Vector3 position = {0, 0, 3};
    CharacterController controller = {.maxSpeed = 5};
    // Unhindered, it would move 3 along x and 4 along z. The wall at 4 stops z one radius short,
    // and x keeps its full share.
    MoveCharacter(position, controller, {kScene, 0.5_fx, {0.6_fx, 0.8_fx}, 1});
    EXPECT_EQ(position.z, 3.5_fx);
    EXPECT_NEAR(position.x.ToFloat(), 3, 0.001);
}

}  // namespace
}  // namespace vandoria::lockstep
