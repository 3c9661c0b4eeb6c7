/*
 * Keeps one scene object per seen face. `Update` makes the tracker once the camera is allowed and
 * hands its faces to `Track`, which matches them by id with those it holds, adds new ones, moves
 * known ones and destroys the rest. With `usesCamera` off, another caller feeds `Track` instead.
 */
#include "media/filters/ARFaceManager.h"

#include "platform/engine/Engine.h"
#include "platform/rtc/capture/AwaitLeave.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/Rect.h"

namespace vandoria {
namespace {

ARFace& BareFace(SceneObject& object) {
    RectOf(object);
    ARFace& face = object.Add<ARFace>();
    Image& image = AddRect(object, "Mesh").Object().Add<Image>();
    image.keepAspect = true;
    object.Add<FaceMeshRenderer>().image = image;
    return face;
}

/// Lays the face's object, and its renderer's picture, over the face's box.
void Place(ARFace& face, const rtc::Face& seen) {
    // The tracker measures y from the top and the layout from the bottom. A face at y 0.2 with
    // height 0.3 reaches from 0.5 to 0.8.
    const Vec2 from(seen.x, 1 - seen.y - seen.height);
    const Vec2 to(seen.x + seen.width, 1 - seen.y);
    RectOf(face.Object()).Stretch({}, from, to);
}

void PlacePicture(const FaceMeshRenderer& renderer) {
    if (!renderer.image || !renderer.material()) return;
    RectOf(renderer.image->Object()).Stretch({}, renderer.material()->place.min, renderer.material()->place.max);
}

}  // namespace

void FaceMeshRenderer::SetMaterial(const FaceMaterial& material) {
    current = material;
    if (!image) return;
    image->texture = material.picture;
    image->colour = material.colour;
    PlacePicture(*this);
}

FaceMeshRenderer* ARFace::meshRenderer() const {
    return Object().Get<FaceMeshRenderer>();
}

std::vector<Ref<ARFace>> ARFaceManager::trackables() const {
    std::vector<Ref<ARFace>> all;
    for (const auto& [id, face] : faces) {
        if (face) all.push_back(face);
    }
    return all;
}

// Holding 1 and 2 and seeing 2 and 3, it moves 2, adds 3 and destroys 1. An empty list removes
// every face.
void ARFaceManager::Track(const std::vector<rtc::Face>& seen) {
    std::map<int, Ref<ARFace>> kept;
    for (const rtc::Face& each : seen) {
        const auto known = faces.find(each.id);
        ARFace& face = known != faces.end() && known->second ? *known->second : Add(each.id);
        Place(face, each);
        kept[each.id] = &face;
    }
    for (const auto& [id, face] : faces) {
        if (face && !kept.contains(id)) face->Object().Destroy();
    }
    faces = std::move(kept);
}

ARFace& ARFaceManager::Add(int id) {
    const auto build = facePrefab ? facePrefab.build : std::function<ARFace&(SceneObject&)>(BareFace);
    ARFace* made = nullptr;
    Instantiate("Face", &Object(), [&](SceneObject& object) { made = &build(object); });
    // The id is set before listeners hear of the face, but `Track` places it and enters it in
    // `faces` only afterwards, so a listener does not find it in `trackables` yet.
    made->trackableId = id;
    faceAdded(*made);
    return *made;
}

void ARFaceManager::OnEnable() {
    rtc::MediaSystem* const media = FindService<rtc::MediaSystem>();
    if (usesCamera && media) asking = Run(rtc::AwaitLeave(*media, rtc::Medium::Camera));
}

void ARFaceManager::Update() {
    rtc::MediaSystem* const media = FindService<rtc::MediaSystem>();
    // It looks once the player allows the camera, be it only later on the settings page.
    if (usesCamera && !tracker && media && media->Allows(rtc::Medium::Camera))
        tracker = std::make_unique<rtc::FaceTracker>(*media);
    if (tracker) Track(tracker->Faces());
}

void ARFaceManager::OnDisable() {
    asking.Stop();
    tracker.reset();
    // Nothing updates the camera's faces from here on, so they are removed; faces fed by another
    // caller stay.
    if (usesCamera) Track({});
}

}  // namespace vandoria
