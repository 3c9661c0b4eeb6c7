/*
 * Gathers the live visuals and cameras, lets a camera paint the visuals of its own stage into the
 * draw list, and submits the resulting calls. Cameras with a target go first, in order of depth;
 * of the others, only the last in that order reaches the window. Posed vertices are streamed again
 * for each view, while rigid meshes, shaders and multisampled surfaces are kept between frames.
 * Draw resets the framebuffer, viewport, blending, depth test and culling before the window is
 * drawn and again at the end.
 */
#include "platform/render/scene/ScenePass.h"

#include <algorithm>
#include <thread>

#include <glm/ext/matrix_transform.hpp>

#include "platform/base/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/graphics/Stage.h"
#include "platform/engine/scene/World.h"

namespace vandoria::render {
namespace {

constexpr int kLayers = 32;
/// In software, smoothing more pixels than this for each processor core costs too much of a frame.
constexpr unsigned kSmoothPixelsPerCore = 120'000;

Geometry MakeGeometry() {
    return {sizeof(Vertex),
            {{3, offsetof(Vertex, position)},
             {3, offsetof(Vertex, normal)},
             {2, offsetof(Vertex, uv)},
             {4, offsetof(Vertex, colour)}}};
}

bool DrawsInSoftware() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return ContainsIgnoringCase(driver, "llvmpipe") || ContainsIgnoringCase(driver, "soft");
}

// Resolving a multisampled picture needs equal colour formats on both sides, so the window's
// surface has alpha only if the window does. The query answers for the bound framebuffer, hence
// the binding of 0.
GLenum WindowFormat() {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void Clear(Colour background) {
    const Vec3 premultiplied = Vec3(background) * background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    // Clearing obeys the depth mask, which a blended call may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ApplyState(const DrawCall& call, bool upsideDown) {
    // Relies on the order of Blending: values up to Cutout write depth and do not blend. Later
    // ones are still tested against depth but leave it unchanged, so they do not hide each other.
    const bool solid = call.state.blending <= Blending::Cutout;
    Switch(GL_BLEND, !solid);
    glDepthMask(solid);
    Switch(GL_DEPTH_TEST, !call.state.onTop);
    Switch(GL_CULL_FACE, !call.twoSided);
    // Clockwise is the front in an upright view of an unmirrored mesh. An upside-down picture
    // reverses that, and so does a world matrix with a negative determinant; both together cancel
    // out.
    glFrontFace((glm::determinant(call.world) < 0) == upsideDown ? GL_CW : GL_CCW);
}

void RestoreState(const Frame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.width, frame.height);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

bool Shows(const Camera& camera, int layer) {
    // The range is checked first because shifting by a negative or too large amount is undefined.
    return layer >= 0 && layer < kLayers && (camera.layerMask >> layer & 1);
}

}  // namespace

// Needs a current context, since the members generate OpenGL objects and the driver is asked for
// its name.
ScenePass::ScenePass() : streamed(MakeGeometry()), inSoftware(DrawsInSoftware()) {}

void ScenePass::Draw(const Frame& frame) {
    const Camera* deepest = nullptr;
    bool drewTarget = false;
    for (const Camera* camera : Gather()) {
        if (camera->target) DrawToTarget(*camera, frame);
        if (!camera->target) deepest = camera;
        drewTarget |= static_cast<bool>(camera->target);
    }
    // Drawing to targets leaves another framebuffer and viewport bound, and DrawToWindow may draw
    // straight into what is bound here.
    RestoreState(frame);
    if (deepest) DrawToWindow(*deepest, frame);
    RestoreState(frame);

    // Surfaces for targets are kept only while some camera has a target.
    if (!drewTarget) targetSurfaces.clear();
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

// The pointers are collected afresh for every Draw. Cameras of equal depth keep the order of their
// components.
std::vector<const Camera*> ScenePass::Gather() {
    visuals.clear();
    std::vector<const Camera*> cameras;
    for (const Component* component : Service<World>().LiveComponents()) {
        if (const auto* visual = dynamic_cast<const Visual*>(component)) {
            visuals.push_back({visual, visual->Object().GetInParents<Stage>()});
        } else if (const auto* camera = dynamic_cast<const Camera*>(component)) {
            cameras.push_back(camera);
        }
    }
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void ScenePass::DrawToTarget(const Camera& camera, const Frame& frame) {
    const int width = camera.target->width;
    const int height = camera.target->height;
    if (width <= 0 || height <= 0) return;
    const SmoothSurface& surface = targetSurfaces.try_emplace({width, height}, width, height, GL_RGBA8).first->second;
    surface.Bind();
    DrawView(camera, width, height, frame);

    // The target's own texture has one sample per pixel, so the view is drawn into the surface
    // first and then resolved into the texture through `resolved`.
    const GLuint texture = frame.textures.Get(camera.target);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    surface.ResolveInto(resolved);
}

void ScenePass::DrawToWindow(const Camera& camera, const Frame& frame) {
    const auto pixels = static_cast<unsigned>(frame.width * frame.height);
    // With 8 cores the limit is 960,000 pixels: 1280 by 720 (921,600) is smoothed, 1920 by 1080 is
    // not. If the number of cores is unknown it reads as 0, and no window with pixels is smoothed.
    if (inSoftware && pixels > kSmoothPixelsPerCore * std::thread::hardware_concurrency()) {
        return DrawView(camera, frame.width, frame.height, frame);
    }
    if (!windowSurface || windowSurface->width != frame.width || windowSurface->height != frame.height) {
        windowSurface.emplace(frame.width, frame.height, WindowFormat());
    }
    windowSurface->Bind();
    DrawView(camera, frame.width, frame.height, frame);
    windowSurface->ResolveInto(0);
}

void ScenePass::DrawView(const Camera& camera, int width, int height, const Frame& frame) {
    const bool upsideDown = camera.target != nullptr;
    const Mat4 viewProjection = glm::scale(Mat4(1), {1, upsideDown ? -1 : 1, 1}) *
                                camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height));
    const Stage* const stage = camera.Object().GetInParents<Stage>();

    list.Begin(camera.Eye(), viewProjection, height);
    for (const auto& [visual, itsStage] : visuals) {
        // A camera outside any stage sees just the visuals that are outside any stage.
        if (itsStage == stage && Shows(camera, visual->Object().layer)) visual->Paint(list);
    }
    list.End();
    // Has to follow End, which fills `indices`, and precede the calls that draw from them.
    streamed.Upload(std::as_bytes(std::span(list.vertices)), list.indices, GL_STREAM_DRAW);

    Clear(camera.background);
    glDepthFunc(GL_LEQUAL);
    for (const DrawCall& call : list.calls) {
        ApplyState(call, upsideDown);
        Submit(call, viewProjection, stage ? stage->lighting : Static<Lighting>(), frame);
    }
}

void ScenePass::Submit(const DrawCall& call, const Mat4& viewProjection, const Lighting& lighting, const Frame& frame) {
    const Shader& shader = ShaderFor(call.state);
    shader.Use();
    // Calls from the streamed geometry keep the identity as `world`, as their vertices are already
    // in world space.
    shader.Set("toClip", viewProjection * call.world);
    shader.Set("tint", call.colour);
    // No blend function is set per call, so this is what tells the shader that a call is additive.
    shader.Set("cover", call.state.blending == Blending::Additive ? 0.0f : 1.0f);
    if (call.state.shading == Shading::Toon) {
        // A vector on the left multiplies by the transpose, which undoes a rotation. The light is
        // thus turned into the mesh's space, where the stored normals are.
        shader.Set("towardLight", glm::normalize(Vec3(Vec4(-lighting.direction, 0) * call.world)));
        shader.Set("light", Vec3(lighting.light));
        shader.Set("ambient", Vec3(lighting.ambient));
    }
    if (call.state.texture) glBindTexture(GL_TEXTURE_2D, frame.textures.GetForWorld(call.state.texture));
    (call.mesh ? GeometryOf(call.mesh) : streamed).Draw(call.first, call.count, frame.statistics);
}

// The switches are added in a fixed order, so each combination has one key and is compiled once,
// when first needed.
const Shader& ScenePass::ShaderFor(const DrawState& state) {
    std::vector<std::string> switches;
    if (state.texture) switches.push_back("TEXTURED");
    if (state.shading == Shading::Toon) switches.push_back("TOON");
    if (state.blending == Blending::Cutout) switches.push_back("CUTOUT");
    return shaders.try_emplace(switches, "scene", switches).first->second;
}

const Geometry& ScenePass::GeometryOf(const MeshPtr& mesh) {
    auto stored = meshes.find(mesh.get());
    // A new mesh may get the address of one that is gone; the expired source shows that the stored
    // geometry is not its own. Changes to a living mesh are not uploaded again.
    if (stored != meshes.end() && !stored->second.source.expired()) return stored->second.geometry;

    std::vector<uint32_t> indices;
    for (const std::vector<uint32_t>& part : mesh->parts) indices.insert(indices.end(), part.begin(), part.end());
    stored = meshes.insert_or_assign(mesh.get(), StoredMesh{mesh, MakeGeometry()}).first;
    stored->second.geometry.Upload(std::as_bytes(std::span(mesh->vertices)), indices, GL_STATIC_DRAW);
    return stored->second.geometry;
}

}  // namespace vandoria::render
