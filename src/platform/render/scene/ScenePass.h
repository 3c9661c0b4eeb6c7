#pragma once

#include <map>
#include <optional>

#include "platform/render/Frame.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Shader.h"
#include "platform/render/scene/DrawList.h"
#include "platform/render/scene/SmoothSurface.h"

namespace vandoria {
class Camera;
class Stage;
struct Lighting;
}  // namespace vandoria

namespace vandoria::render {

/// Draws what the cameras see: into their targets first, then into the window.
class ScenePass {
public:
    ScenePass();

    void Draw(const Frame& frame);

private:
    struct StagedVisual {
        const Visual* visual;
        const Stage* stage;
    };

    struct StoredMesh {
        std::weak_ptr<const Mesh> source;
        Geometry geometry;
    };

    std::vector<const Camera*> Gather();
    void DrawToTarget(const Camera& camera, const Frame& frame);
    void DrawToWindow(const Camera& camera, const Frame& frame);
    /// Into the bound framebuffer. Textures keep their top row first, so for them the picture is drawn upside down.
    void DrawView(const Camera& camera, int width, int height, const Frame& frame);
    void Submit(const DrawCall& call, const Mat4& viewProjection, const Lighting& lighting, const Frame& frame);
    const Shader& ShaderFor(const DrawState& state);
    const Geometry& GeometryOf(const MeshPtr& mesh);

    std::vector<StagedVisual> visuals;
    DrawList list;
    Geometry streamed;
    std::map<const Mesh*, StoredMesh> meshes;
    std::map<std::vector<std::string>, Shader> shaders;

    GlFramebuffer resolved;
    /// By size; one serves all targets of its size in turn.
    std::map<std::pair<int, int>, SmoothSurface> targetSurfaces;
    std::optional<SmoothSurface> windowSurface;
    const bool inSoftware;
};

}  // namespace vandoria::render
