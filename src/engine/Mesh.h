#pragma once
// Mesh: triangles with per-vertex positions, normals and colours, built in code. Every model the
// game shows is assembled from the shape helpers here (boxes, cylinders, spheres, planes, prisms,
// extrusions along a path), each placed by a transform inside the model.
//
// Winding: a front face winds clockwise seen from the front in the world frame (left-handed), so
// cross(b − a, c − a) points out of it. The helpers wind every face that way and give it the
// outward normal; the renderer culls back faces by that rule.
//
// Every change bumps version(), which tells the renderer to upload the mesh again.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/OrientedBox.h"

namespace engine {

// One cross-section position along an extrusion path: where it is and which way its profile's
// x (right) and y (up) axes point in the world.
struct ExtrusionFrame {
    Vec3 position{0.f};
    Vec3 right{kRight};
    Vec3 up{kUp};
};

class Mesh {
  public:
    Mesh();
    explicit Mesh(std::string name);
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    // A name for logs and statistics.
    std::string name;

    // Unique for the life of the process; copies get their own.
    uint64_t id() const { return id_; }
    // Bumped by every change.
    uint32_t version() const { return version_; }

    const std::vector<Vec3>& positions() const { return positions_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    // RGBA, 0 … 1 each.
    const std::vector<Vec4>& colors() const { return colors_; }
    // Three per triangle.
    const std::vector<uint32_t>& indices() const { return indices_; }
    int vertexCount() const { return static_cast<int>(positions_.size()); }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    bool empty() const { return indices_.empty(); }
    // Bounds of the vertices in the mesh's own space (all zero for an empty mesh).
    Aabb bounds() const;

    // Direct access for code that edits vertices in place; each call counts as a change.
    std::vector<Vec3>& EditPositions();
    std::vector<Vec3>& EditNormals();
    std::vector<Vec4>& EditColors();
    // Marks the mesh changed after edits the accessors cannot see.
    void MarkChanged();

    void Clear();
    // Adds a vertex; returns its index.
    uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec4& color);
    // Adds a triangle of existing vertices, wound as given.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A flat-shaded triangle facing `normal` (wound to match whatever the order of the points).
    void AddFlatTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal, const Vec4& color);
    // A flat-shaded quad of four points in order around its edge, facing `normal`.
    void AddFlatQuad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal,
                     const Vec4& color);

    // Shapes. Each is built around the origin and placed by `transform` (the part's position,
    // rotation and scale inside the model); a mirroring transform keeps the faces outward.

    // A box of `size`, centred.
    void AddBox(const Mat4& transform, const Vec3& size, const Vec4& color);
    // A cylinder along y from −height/2 to +height/2; a zero top radius makes a cone. Flat sides
    // unless `smoothSides`; `segments` is at least 3.
    void AddCylinder(const Mat4& transform, float radiusBottom, float radiusTop, float height, int segments,
                     const Vec4& color, bool smoothSides = false, bool caps = true);
    // A sphere from an icosahedron split `subdivisions` times (0 … 4: 20, 80, 320, 1280, 5120
    // triangles), flat-shaded unless `smooth`.
    void AddSphere(const Mat4& transform, float radius, int subdivisions, const Vec4& color,
                   bool smooth = false);
    // A plane in x and z facing +y, of `size` (x, z), split into a grid of cells.
    void AddPlane(const Mat4& transform, const Vec2& size, int cellsX, int cellsZ, const Vec4& color);
    // A flat outline in x and y (a simple polygon, either winding) extruded along z by `depth`,
    // centred: a car's side silhouette, a fin, a letter.
    void AddPrism(const Mat4& transform, const std::vector<Vec2>& outline, float depth, const Vec4& color);
    // A profile (x across, y up) swept along `path`: a strip of quads between consecutive frames.
    // Each profile segment faces to the left of its direction, so a profile drawn from left to
    // right faces up. `closedPath` joins the last frame to the first. `colorOf(frame, segment)`
    // paints the quad from frame i to i + 1 along profile segment s (stripes, kerbs, lane marks).
    void AddExtrusion(const std::vector<ExtrusionFrame>& path, const std::vector<Vec2>& profile,
                      bool closedPath, const std::function<Vec4(int frame, int segment)>& colorOf);
    void AddExtrusion(const std::vector<ExtrusionFrame>& path, const std::vector<Vec2>& profile,
                      bool closedPath, const Vec4& color);

    // Adds another mesh's triangles, placed by `transform` and with colours multiplied by `tint`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.f), const Vec4& tint = Vec4(1.f));
    // Paints every vertex one colour.
    void SetColor(const Vec4& color);

  private:
    uint64_t id_;
    uint32_t version_ = 0;
    std::vector<Vec3> positions_;
    std::vector<Vec3> normals_;
    std::vector<Vec4> colors_;
    std::vector<uint32_t> indices_;
    mutable Aabb bounds_;
    mutable uint32_t boundsVersion_ = ~0u;
};

}  // namespace engine
