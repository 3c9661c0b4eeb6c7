#pragma once

#include <map>

#include "platform/engine/graphics/Visual.h"

namespace vandoria::render {

/// What the driver has to be told between two draw calls.
struct DrawState {
    bool onTop = false;
    Blending blending = Blending::Opaque;
    int order = 0;
    TexturePtr texture;
    Shading shading = Shading::Unlit;

    bool operator==(const DrawState&) const = default;
};

/// Either a part of a rigid mesh, or a run of the list's own indices.
struct DrawCall {
    DrawState state;
    /// Among calls of one blending and order, the lowest rank is drawn first.
    float rank = 0;
    size_t first = 0;
    size_t count = 0;

    MeshPtr mesh;
    Mat4 world{1};
    Colour colour = kWhite;
    bool twoSided = true;
};

/// Turns what a camera sees into few draw calls. Bent and outlined meshes are posed here, and lose their back faces
/// here: a driver that draws in software does both far more slowly, and all figures can then share their calls.
class DrawList final : public Painter {
public:
    /// Empties the list. `pixelsHigh` is the height of the camera's picture.
    void Begin(const Viewpoint& viewpoint, const Mat4& viewProjection, int pixelsHigh);
    /// Sorts and merges the calls.
    void End();

    const Viewpoint& Eye() const override { return eye; }
    void AddMesh(const MeshPtr& mesh, std::span<const Material> materials, const Mat4& world,
                 const Skeleton* skeleton) override;
    void AddQuads(const Material& material, std::span<const Vertex> corners) override;

    /// These are in world space, with the materials' colours applied.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCall> calls;

private:
    enum class Faces { Front, Back, Both };

    DrawCall& Open(const Material& material, Vec3 position);
    void AddRigid(const MeshPtr& mesh, std::span<const Material> materials, const Mat4& world);
    void AddPosed(const Mesh& mesh, std::span<const Material> materials, std::span<const Mat4> palette);
    void AddSurface(const Material& material, std::span<const uint32_t> triangles, Faces faces, float swell);
    bool FacesEye(Vec3 a, Vec3 b, Vec3 c) const;
    bool IsOutOfSight(std::span<const Vertex> points) const;
    float PixelSizeAt(Vec3 position) const;

    Viewpoint eye{};
    Mat4 toClip{1};
    float pictureHeight = 1;

    std::map<const Skeleton*, std::vector<Mat4>> palettes;
    std::vector<Vertex> posed;
    std::vector<uint32_t> copies;
    std::vector<uint32_t> unsortedIndices;
};

}  // namespace vandoria::render
