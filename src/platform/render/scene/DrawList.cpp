/*
 * Collects painted meshes and quads as draw calls, then sorts and joins them. Begin sets the view
 * and has to come before any painting, because culling, ranks and outline widths depend on it.
 * Quads and posed meshes put world-space vertices into one shared list and their indices into
 * unsortedIndices; End copies those runs into `indices` in drawing order. Calls that carry a mesh
 * keep pointing into that mesh's own indices and are never joined.
 */
#include "platform/render/scene/DrawList.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_access.hpp>

#include "platform/engine/graphics/Skeleton.h"

namespace vandoria::render {
namespace {

constexpr uint32_t kNotCopied = UINT32_MAX;
constexpr float kThinnestOutlinePixels = 1.3f;

// Figures hide some of their outlines and of the scenery, so drawing them first saves shading those pixels.
constexpr float kOutlineRank = 1;
constexpr float kRigidRank = 2;

bool SortsByDistance(Blending blending) {
    return blending == Blending::Alpha;
}

// Texture and shading only bring equal states together, so they count last, and not at all where
// distance matters. Alpha calls of equal rank compare as equal, and the stable sort keeps them in
// the order they were painted.
bool DrawsBefore(const DrawCall& a, const DrawCall& b) {
    const auto key = [](const DrawCall& call) {
        return std::tie(call.state.onTop, call.state.blending, call.state.order, call.rank);
    };
    if (key(a) != key(b)) return key(a) < key(b);
    return !SortsByDistance(a.state.blending) &&
           std::tie(a.state.texture, a.state.shading) < std::tie(b.state.texture, b.state.shading);
}

// Blends two joints' matrices: a share of 0.25 takes three quarters of `joint` and one quarter of
// `other`. Joints past the end use the last matrix, so a palette of one moves the whole mesh
// rigidly. The palette must not be empty.
Vertex Posed(Vertex vertex, std::span<const Mat4> palette) {
    const auto [joint, other, share] = vertex.weights;
    Mat4 matrix = palette[std::min<size_t>(joint, palette.size() - 1)];
    if (share > 0) matrix += (palette[std::min<size_t>(other, palette.size() - 1)] - matrix) * share;
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = matrix * Vec4(vertex.normal, 0);
    return vertex;
}

}  // namespace

void DrawList::Begin(const Viewpoint& viewpoint, const Mat4& viewProjection, int pixelsHigh) {
    eye = viewpoint;
    toClip = viewProjection;
    pictureHeight = static_cast<float>(pixelsHigh);
    vertices.clear();
    indices.clear();
    calls.clear();
    palettes.clear();
    unsortedIndices.clear();
}

void DrawList::End() {
    std::vector<DrawCall> unsorted = std::exchange(calls, {});
    // A call that culling left empty could stand between two that would otherwise merge.
    std::erase_if(unsorted, [](const DrawCall& call) { return call.count == 0; });
    std::ranges::stable_sort(unsorted, DrawsBefore);
    for (DrawCall& call : unsorted) {
        if (!call.mesh) {
            // The exchange yields the run's old start and sets `first` to where the run lands in
            // `indices`.
            const auto run = std::span(unsortedIndices).subspan(std::exchange(call.first, indices.size()), call.count);
            indices.insert(indices.end(), run.begin(), run.end());
        }
        // Runs are appended in drawing order, so this one starts where the previous one ends: 6
        // indices from 0 and 12 from 6 become 18 from 0.
        if (!call.mesh && !calls.empty() && !calls.back().mesh && calls.back().state == call.state) {
            calls.back().count += call.count;
        } else {
            calls.push_back(std::move(call));
        }
    }
}

// For alpha, the rank is the negated distance along the view: with a unit `forward`, 10 units
// ahead gives -10 and is drawn before 3 units ahead at -3. The reference holds only until the next
// call is opened, as `calls` may then move.
DrawCall& DrawList::Open(const Material& material, Vec3 position) {
    return calls.emplace_back(DrawCall{
        .state = {material.onTop, material.blending, material.order, material.texture, material.shading},
        .rank = SortsByDistance(material.blending) ? glm::dot(eye.position - position, eye.forward) : 0,
        .first = unsortedIndices.size(),
    });
}

// All quads given together share one rank, taken from the middle of the first. One to three
// corners left over at the end are ignored.
void DrawList::AddQuads(const Material& material, std::span<const Vertex> corners) {
    if (corners.size() < 4) return;
    DrawCall& call = Open(material, (corners[0].position + corners[2].position) / 2.0f);
    for (; corners.size() >= 4; corners = corners.subspan(4)) {
        if (IsOutOfSight(corners.first(4))) continue;
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vertex& corner : corners.first(4)) vertices.emplace_back(corner).colour *= material.colour;
        // Corners run round the edge: with `first` at 8, the triangles are 8, 9, 10 and 8, 10, 11.
        unsortedIndices.insert(unsortedIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    call.count = unsortedIndices.size() - call.first;
}

// A skeleton's palette is worked out once per Begin and shared by its meshes; it alone places
// them, and `world` is not used. With an empty palette the mesh is treated as having no skeleton.
// Outlines need posed vertices, so an outlined mesh goes the same way with `world` as its only
// joint.
void DrawList::AddMesh(const MeshPtr& mesh, std::span<const Material> materials, const Mat4& world,
                       const Skeleton* skeleton) {
    materials = materials.first(std::min(materials.size(), mesh->parts.size()));
    if (skeleton) {
        std::vector<Mat4>& palette = palettes[skeleton];
        if (palette.empty()) palette = skeleton->Palette();
        if (!palette.empty()) return AddPosed(*mesh, materials, palette);
    }
    const bool outlined = std::ranges::any_of(materials, [](const Material& each) { return each.outline > 0; });
    outlined ? AddPosed(*mesh, materials, {&world, 1}) : AddRigid(mesh, materials, world);
}

void DrawList::AddRigid(const MeshPtr& mesh, std::span<const Material> materials, const Mat4& world) {
    // `first` adds up the lengths of earlier parts, as ScenePass stores them end to end: parts of
    // 30 and 12 indices start at 0 and 30.
    for (size_t part = 0, first = 0; part < materials.size(); first += mesh->parts[part++].size()) {
        DrawCall& call = Open(materials[part], world[3]);
        if (!SortsByDistance(call.state.blending)) call.rank = kRigidRank;
        call.first = first;
        call.count = mesh->parts[part].size();
        call.mesh = mesh;
        call.world = world;
        call.colour = materials[part].colour;
        call.twoSided = materials[part].twoSided;
    }
}

void DrawList::AddPosed(const Mesh& mesh, std::span<const Material> materials, std::span<const Mat4> palette) {
    posed.clear();
    for (const Vertex& vertex : mesh.vertices) posed.push_back(Posed(vertex, palette));
    // A mesh without vertices also counts as out of sight, so `posed.front()` below exists.
    if (IsOutOfSight(posed)) return;

    const float thinnestOutline = kThinnestOutlinePixels * PixelSizeAt(posed.front().position);
    for (size_t part = 0; part < materials.size(); ++part) {
        const Material& material = materials[part];
        AddSurface(material, mesh.parts[part], material.twoSided ? Faces::Both : Faces::Front, 0);
        if (material.outline <= 0) continue;
        const Material ink{.colour = material.outlineColour, .order = material.order, .onTop = material.onTop};
        // The outline is the same part swollen along its normals, showing only faces turned away
        // from the eye, so it appears just around the silhouette.
        AddSurface(ink, mesh.parts[part], Faces::Back, std::max(material.outline, thinnestOutline));
        calls.back().rank = kOutlineRank;
    }
}

// Copies a posed vertex when a triangle first uses it; `copies` maps its index to the one in
// `vertices`. The map is reset for each surface because colour and swelling differ.
void DrawList::AddSurface(const Material& material, std::span<const uint32_t> triangles, Faces faces, float swell) {
    DrawCall& call = Open(material, posed.front().position);
    copies.assign(posed.size(), kNotCopied);
    const auto copy = [&](uint32_t index) {
        if (copies[index] != kNotCopied) return copies[index];
        Vertex& vertex = vertices.emplace_back(posed[index]);
        vertex.position += vertex.normal * swell;
        vertex.colour = swell > 0 ? material.colour : vertex.colour * material.colour;
        return copies[index] = static_cast<uint32_t>(vertices.size() - 1);
    };

    for (; triangles.size() >= 3; triangles = triangles.subspan(3)) {
        const uint32_t a = copy(triangles[0]), b = copy(triangles[1]), c = copy(triangles[2]);
        const bool front = FacesEye(vertices[a].position, vertices[b].position, vertices[c].position);
        // Both equals neither value compared here, so it keeps triangles of either side.
        if (faces != (front ? Faces::Back : Faces::Front)) unsortedIndices.insert(unsortedIndices.end(), {a, b, c});
    }
    call.count = unsortedIndices.size() - call.first;
}

// Without perspective, w does not depend on the position and every line of sight runs along
// `forward`. Corners (0,0,0), (1,0,0), (0,1,0) seen in perspective from (0,0,5) give a product of
// -5, so they face the eye.
bool DrawList::FacesEye(Vec3 a, Vec3 b, Vec3 c) const {
    const bool perspective = toClip[0].w != 0 || toClip[1].w != 0 || toClip[2].w != 0;
    return glm::dot(glm::cross(b - a, c - a), perspective ? a - eye.position : eye.forward) < 0;
}

// True only if one edge has all the points beyond it. A point off the left (0001) and one off the
// top (1000) leave no common bit, so the shape is kept.
bool DrawList::IsOutOfSight(std::span<const Vertex> points) const {
    // A bit for each edge of the picture that all points so far are beyond.
    int beyond = 0b1111;
    for (const Vertex& point : points) {
        const Vec4 clip = toClip * Vec4(point.position, 1);
        beyond &= (clip.x < -clip.w) | (clip.x > clip.w) << 1 | (clip.y < -clip.w) << 2 | (clip.y > clip.w) << 3;
        if (!beyond) return false;
    }
    return true;
}

// The picture's height spans 2w clip units. With w 10, 2 clip units per world unit and 1000
// pixels, a pixel covers 20 / 2000 = 0.01 units.
float DrawList::PixelSizeAt(Vec3 position) const {
    const float clipUnitsPerUnit = glm::length(Vec3(glm::row(toClip, 1)));
    return 2 * std::abs((toClip * Vec4(position, 1)).w) / (clipUnitsPerUnit * pictureHeight);
}

}  // namespace vandoria::render
