/*
 * Assembles a footballer under one object: joints first, then a skinned body for each build, the
 * props, the attachments and at last the customizer and the repertoire. Bodies and props share one
 * skeleton and start inactive. A body that becomes active reshapes the shared joints through
 * `Physique`, and `HatHair` swaps hair for a cropped mesh under a hat. The order in
 * `BuildFootballer` matters, because skinned parts look up the skeleton, and the attachments and
 * the rig use the joints.
 */
#include <algorithm>

#include "match/appearance/BodyMesh.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "scenes/figure/Footballer.h"
#include "scenes/figure/model/Wardrobe.h"
#include "scenes/figure/motion/Repertoire.h"
#include "scenes/looks/Looks.h"

namespace vandoria {
namespace {

using namespace figure;

constexpr Vec3 kHeldBall{0, 0.2f, 0.38f};
// From the head joint at 1.12 this comes to 1.94, just over his height of 1.8.
constexpr Vec3 kAboveHead{0, 0.82f, 0};
constexpr Vec2 kShadowSize{1.05f};
constexpr float kShadowLift = 0.02f;
/// Above the pitch's markings.
constexpr int kShadowOrder = 10;
constexpr Colour kStarColour = Rgb(0xFFD23F);

/// Shapes the skeleton to one build while its body variation is the one shown.
class Physique : public Component {
public:
    Physique(JointObjects joints, looks::Build build) : joints(std::move(joints)), build(build) {}

private:
    // Values are set from the model's constants, not multiplied onto the current ones, so
    // switching builds does not pile up. The limbs hang from the spine and hips, which are not
    // scaled, so their offsets are widened one by one: shoulders of 1.1 would move a shoulder from
    // 0.245 to about 0.27.
    void OnEnable() override {
        joints[kChest]->localScale = joints[kPelvis]->localScale = {build.shoulders, 1, build.shoulders};
        joints[kJaw]->localScale.x = build.jaw;
        for (const Side side : kSides) {
            for (const Joint limb : {kShoulder, kThigh}) {
                joints[On(side, limb)]->localPosition.x = BoneTo(limb, side).x * build.shoulders;
            }
        }
    }

    const JointObjects joints;
    const looks::Build build;
};

/// Flattens the hair while a hat covers it.
class HatHair : public Component {
public:
    Ref<MeshRenderer> hair;
    MeshPtr loose, tucked;
    std::vector<Ref<SceneObject>> hats;

private:
    // Checked on every late update, so hats may come and go in any order, and `loose` returns once
    // no listed hat is active.
    void LateUpdate() override {
        hair->mesh = std::ranges::any_of(hats, [](const auto& hat) { return hat->IsActive(); }) ? tucked : loose;
    }
};

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec3 position) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.localPosition = position;
    return child;
}

JointObjects AddJoints(SceneObject& object) {
    JointObjects joints;
    // `Lean` stays at the feet, so that turning it tilts the whole figure about the ground.
    joints[kHips] = AddChildAt(object.AddChild("Lean"), "Hips", kJointPlaces[kHips].position);
    for (const Side side : kSides) {
        // The right pass makes the middle joints too, so it must come first: the left limbs hang
        // from that same spine and hips. Within a pass a parent has a lower number than its child,
        // so it exists when needed.
        for (int i = side == Side::Right ? kPelvis : kShoulder; i <= kFoot; ++i) {
            const JointPlace& place = kJointPlaces[i];
            joints[On(side, Joint(i))] =
                AddChildAt(*joints[On(side, place.parent)], place.name, BoneTo(Joint(i), side));
        }
    }
    Skeleton& skeleton = object.Add<Skeleton>();
    // Added in the order of `Joint`, whose values the meshes use to name their joints.
    for (const Ref<SceneObject>& joint : joints) skeleton.AddJoint(*joint);
    return joints;
}

MeshRenderer& AddSkinned(SceneObject& parent, std::string name, MeshPtr mesh, Material material) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.skeleton = parent.GetInParents<Skeleton>();
    return renderer;
}

void AddBody(SceneObject& parent, const Wardrobe& wardrobe, const JointObjects& joints, looks::Build build) {
    MeshRenderer& renderer = AddSkinned(parent, "Body", wardrobe.body, {});
    renderer.materials = {wardrobe.uniforms[0], wardrobe.skins[0], wardrobe.shoes[0]};
    SceneObject& object = renderer.Object();
    // Turned off before it gets its `Physique`, since an active one would reshape the joints that
    // all builds share.
    object.SetActive(false);
    object.Add<Physique>(joints, build);

    BodyMesh& body = object.Add<BodyMesh>();
    body.uniforms = wardrobe.uniforms;
    body.skins = wardrobe.skins;
    body.shoes = wardrobe.shoes;
    body.eyes = wardrobe.eyes;
    body.mouths = wardrobe.mouths;
    body.numbers = wardrobe.numbers;
    body.currentEyes = wardrobe.eyes[0];
    body.eyeClosed = wardrobe.closedEyes;
    body.eyesMesh = AddSkinned(object, "Eyes", wardrobe.eyeBand, wardrobe.eyes[0]);
    body.mouthMesh = AddSkinned(object, "Mouth", wardrobe.mouthBand, wardrobe.mouths[0]);
    body.numbermesh = AddSkinned(object, "Number", wardrobe.numberPatch, wardrobe.numbers[0]);
}

// Both lists are indexed by their enum, so the wardrobe has to list hair and hats in that order;
// `at` throws if a list is too short. Long hair keeps its shape under a hat.
void TuckHairUnderHats(const std::vector<Ref<MeshRenderer>>& hairs, const std::vector<Ref<MeshRenderer>>& hats) {
    using looks::Hat, looks::HairStyle;
    const auto object = [&](Hat hat) { return Ref(hats.at(static_cast<size_t>(hat))->Object()); };
    const MeshPtr cropped = hairs.at(static_cast<size_t>(HairStyle::Crop))->mesh;
    for (const Ref<MeshRenderer>& hair : hairs) {
        if (hair == hairs.at(static_cast<size_t>(HairStyle::Long))) continue;
        HatHair& tuck = hair->Object().Add<HatHair>();
        tuck.hair = hair;
        tuck.loose = hair->mesh;
        tuck.tucked = cropped;
        tuck.hats = {object(Hat::Cap), object(Hat::Beanie)};
    }
}

void AddProps(SceneObject& parent, const Wardrobe& wardrobe) {
    std::map<SocketBody, std::vector<Ref<MeshRenderer>>> bySocket;
    for (const auto& [socket, mesh, variations] : wardrobe.props) {
        SceneObject& object = bySocket[socket].emplace_back(AddSkinned(parent, "Prop", mesh, {}))->Object();
        object.SetActive(false);
        const bool rigid =
            socket == SocketBody::glasses || socket == SocketBody::hat || socket == SocketBody::shirtprop;
        (rigid ? object.Add<PropMeshStatic>(socket) : object.Add<PropMesh>(socket)).variations = variations;
    }
    TuckHairUnderHats(bySocket[SocketBody::hair], bySocket[SocketBody::hat]);
}

void AddAttachments(Footballer& footballer, const Wardrobe& wardrobe) {
    footballer.heldBall = AddChildAt(*footballer.joints[kSpine], "HeldBall", kHeldBall);
    footballer.dizzyStars = AddChildAt(*footballer.joints[kHead], "DizzyStars", kAboveHead);
    footballer.dizzyStars->Add<MeshRenderer>(wardrobe.dizzyStars, Toon(kStarColour));
    footballer.dizzyStars->SetActive(false);

    // Hangs from the figure's object and not from `Lean`, so it stays flat while he tilts.
    footballer.shadow = AddChildAt(footballer.Object(), "Shadow", kUp * kShadowLift);
    footballer.shadow->localRotation = Euler({90, 0, 0});
    Material& shade = footballer.shadow->Add<SpriteRenderer>(wardrobe.shadow, kShadowSize).material;
    shade.blending = Blending::Decal;
    shade.order = kShadowOrder;
}

/// For a footballer who has no card.
CharacterGfx PlainLook() {
    return {.body{{1, 0}, {0, 2}, {0, 0}}, .hair{0, 1}, .eyebrows{0, 1}, .mouth{0, 1}, .number{0, 7}};
}

}  // namespace

Footballer& BuildFootballer(SceneObject& object, FootballerOptions options) {
    const Wardrobe& wardrobe = Static<Wardrobe>();
    Animator& animator = object.Add<Animator>();
    Footballer& footballer = object.Add<Footballer>();
    footballer.animator = animator;
    footballer.joints = AddJoints(object);
    for (const looks::Build& build : looks::kBuilds) AddBody(object, wardrobe, footballer.joints, build);
    AddProps(object, wardrobe);
    AddAttachments(footballer, wardrobe);

    footballer.customizer = object.Add<Customizer>();
    footballer.customizer->customization = PlainLook();
    // The bodies are all inactive at this point, so a search of active objects alone would miss
    // them.
    footballer.customizer->bmesh = object.GetInChildren<BodyMesh>(Inactive::Include);
    TeachRepertoire(footballer, Rig(animator, footballer.joints), options.keepsMood);
    return footballer;
}

}  // namespace vandoria
