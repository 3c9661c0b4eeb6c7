#pragma once

#include "platform/render/TextureCache.h"
#include "platform/render/widgets/Atlas.h"
#include "platform/render/widgets/Batch.h"

namespace vandoria::render {

/// Convex.
using Polygon = std::vector<Vec2>;

Polygon PolygonOf(const Area& area);
/// The part whose points, projected on `normal`, reach at least `offset`.
Polygon Cut(const Polygon& polygon, Vec2 normal, float offset);

/// One of the nine cells between four lines each way.
inline Area GridCell(const Vec2 (&lines)[4], int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// Paints one graphic. Its points are in pixels, from the bottom left corner of the graphic's rectangle. At rest these
/// are the screen's own pixels; a graphic that is scaled is painted at the next of a few sizes, and shrunk.
struct Brush {
    Batch& batch;
    Atlas& atlas;
    TextureCache& textures;

    Affine toScreen;
    Vec2 size{0};
    float pixelsPerUnit = 1;
    /// Multiplies every colour.
    Colour tint = kWhite;

    /// Sets the mapping, the size and the scale. `restingScale` is the pixels in a unit of a canvas.
    void Aim(const Placement& placement, float restingScale);
    /// A length in units as whole pixels, of which there is at least one unless it is zero.
    float Pixels(float units) const;

    Batch::Vertex At(Vec2 point, Vec2 uv, Colour colour) const;
    void Quad(const Batch::Material& material, const Area& area, const Area& uv, Colour bottom, Colour top) const;

    /// `vertexAt` turns each point into a vertex.
    void Fill(const Batch::Material& material, const Polygon& polygon, auto vertexAt) const {
        std::vector<Batch::Vertex> vertices;
        for (const Vec2 point : polygon) vertices.push_back(vertexAt(point));
        batch.Add(material, vertices);
    }
};

}  // namespace vandoria::render
