/*
 * Builds triangle meshes from simple shapes and keeps positions, normals and colours as parallel
 * arrays beside a list of triangle indices. Most shape builders fill a scratch mesh centred on the
 * origin and pass it to Append, which applies the transform; extrusions write straight into the
 * mesh because their path already places them. Flat faces go through AddFlatTriangle or
 * AddFlatQuad, which choose the winding from the normal, so builders need not track it. The shared
 * rule is that a front face has cross(b - a, c - a) along its normal, which is clockwise to the
 * viewer in this left-handed frame. Content changes raise a version number, and the cached bounds
 * depend on it.
 */
#include "engine/Mesh.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

// Atomic, so meshes constructed on different threads still get distinct ids. Scratch meshes inside
// the builders use up ids too, so the ids of kept meshes have gaps.
std::atomic<uint64_t> nextMeshId{1};

// Twice the signed area of an outline in x and y: positive when it winds counter-clockwise.
float SignedArea2(const std::vector<Vec2>& p) {
    float a = 0.f;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        // The modulo above closes the outline from the last point to the first. The unit square
        // (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, twice its area.
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

// Positive when b lies to the left of the line from o to a, zero when the three are in line: o
// (0,0), a (1,0), b (0,1) gives 1.
float Cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Works only for a counter-clockwise triangle, where an inside point is left of all three edges.
// Points on an edge count as inside, so a vertex touching a candidate ear blocks it.
bool InTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross2(a, b, p) >= 0.f && Cross2(b, c, p) >= 0.f && Cross2(c, a, p) >= 0.f;
}

// Ear clipping of a simple polygon wound counter-clockwise; triangles come out counter-clockwise.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& poly) {
    std::vector<std::array<int, 3>> out;
    std::vector<int> idx(poly.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    size_t guard = 0;
    // Each pass removes exactly one corner, by clipping or by dropping, so n corners need n - 3
    // passes and the guard is only a backstop. A square takes one pass and leaves one last
    // triangle, two in all.
    while (idx.size() > 3 && guard < poly.size() * poly.size()) {
        ++guard;
        bool clipped = false;
        for (size_t i = 0, n = idx.size(); i < n; ++i) {
            int ia = idx[(i + n - 1) % n], ib = idx[i], ic = idx[(i + 1) % n];
            const Vec2 &a = poly[ia], &b = poly[ib], &c = poly[ic];
            if (Cross2(a, b, c) <= 0.f) continue;  // reflex or degenerate corner
            bool blocked = false;
            // Only corners still in the outline can block an ear; those already clipped no longer
            // bound the remaining area.
            for (int j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (InTriangle(poly[j], a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            out.push_back({ia, ib, ic});
            // Removing the tip joins its two neighbours. The scan must restart after this, since i
            // and n describe the old list.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        // A self-touching outline has no ear left: drop a corner rather than loop for ever.
        if (!clipped) idx.erase(idx.begin());
    }
    if (idx.size() == 3) out.push_back({idx[0], idx[1], idx[2]});
    return out;
}

}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

Mesh::Mesh(std::string meshName) : name(std::move(meshName)), id_(nextMeshId++) {}

// A copy is a mesh of its own and takes a fresh id. The version and the cached bounds are not
// copied.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      id_(nextMeshId++),
      positions_(other.positions_),
      normals_(other.normals_),
      colors_(other.colors_),
      indices_(other.indices_) {}

// The target keeps its id, unlike in copy construction, so the raised version is what tells its
// new content from the old.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    positions_ = other.positions_;
    normals_ = other.normals_;
    colors_ = other.colors_;
    indices_ = other.indices_;
    MarkChanged();
    return *this;
}

// Recomputes only when the version has moved since the last call. Every vertex counts, even one
// that no triangle uses, and a mesh without vertices gives a default Aabb.
Aabb Mesh::bounds() const {
    if (boundsVersion_ == version_) return bounds_;
    Aabb b;
    if (!positions_.empty()) {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        b.min = b.max = positions_[0];
        for (const Vec3& p : positions_) {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    bounds_ = b;
    boundsVersion_ = version_;
    return b;
}

// The version rises when the reference is handed out, not when it is written through. Call this
// again for each round of edits: writes through a kept reference after bounds() has run leave the
// cached box stale. Keep the length equal to that of the normals and colours, which Append reads
// at the same index.
std::vector<Vec3>& Mesh::EditPositions() {
    MarkChanged();
    return positions_;
}

std::vector<Vec3>& Mesh::EditNormals() {
    MarkChanged();
    return normals_;
}

std::vector<Vec4>& Mesh::EditColors() {
    MarkChanged();
    return colors_;
}

void Mesh::MarkChanged() {
    ++version_;
}

void Mesh::Clear() {
    positions_.clear();
    normals_.clear();
    colors_.clear();
    indices_.clear();
    MarkChanged();
}

// Pushes to all three arrays together, which keeps them parallel, and returns the index that
// AddTriangle expects.
uint32_t Mesh::AddVertex(const Vec3& position, const Vec3& normal, const Vec4& color) {
    positions_.push_back(position);
    normals_.push_back(normal);
    colors_.push_back(color);
    MarkChanged();
    return static_cast<uint32_t>(positions_.size() - 1);
}

// Indices are stored as given, without a range check, and their order decides which side is the
// front.
void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
    MarkChanged();
}

// Adds three vertices of its own rather than sharing any, so the face keeps one normal and shades
// flat. The corners may come in either order: the last two are swapped when the winding disagrees
// with the normal. A zero normal leaves the order as given.
void Mesh::AddFlatTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& normal,
                           const Vec4& color) {
    Vec3 n = math::Normalized(normal);
    uint32_t ia = AddVertex(a, n, color);
    uint32_t ib = AddVertex(b, n, color);
    uint32_t ic = AddVertex(c, n, color);
    if (glm::dot(glm::cross(b - a, c - a), n) >= 0.f) {
        AddTriangle(ia, ib, ic);
    } else {
        AddTriangle(ia, ic, ib);
    }
}

// The corners must go round the edge, in either direction, because the quad is split along p0 to
// p2. Summing the cross products of both halves lets the winding be decided even when one half has
// collapsed to a line.
void Mesh::AddFlatQuad(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal,
                       const Vec4& color) {
    Vec3 n = math::Normalized(normal);
    uint32_t i0 = AddVertex(p0, n, color);
    uint32_t i1 = AddVertex(p1, n, color);
    uint32_t i2 = AddVertex(p2, n, color);
    uint32_t i3 = AddVertex(p3, n, color);
    // The points go round the edge; which way round decides the winding.
    Vec3 turn = glm::cross(p1 - p0, p2 - p0) + glm::cross(p2 - p0, p3 - p0);
    if (glm::dot(turn, n) >= 0.f) {
        AddTriangle(i0, i1, i2);
        AddTriangle(i0, i2, i3);
    } else {
        AddTriangle(i0, i2, i1);
        AddTriangle(i0, i3, i2);
    }
}

void Mesh::AddBox(const Mat4& transform, const Vec3& size, const Vec4& color) {
    Mesh local;
    Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face, taken cyclically. For size (2, 4, 6) the half extents
        // are (1, 2, 3), so the +x face lies at x = 1 with corners at y ±2 and z ±3.
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.f, 1.f}) {
            Vec3 n(0.f);
            n[axis] = s;
            Vec3 c(0.f);
            c[axis] = s * h[axis];
            Vec3 du(0.f), dv(0.f);
            du[u] = h[u];
            dv[v] = h[v];
            local.AddFlatQuad(c - du - dv, c + du - dv, c + du + dv, c - du + dv, n, color);
        }
    }
    Append(local, transform);
}

// Stands along y, centred on the origin. Fewer than three segments are raised to three, and a zero
// radius at one end makes a cone.
void Mesh::AddCylinder(const Mat4& transform, float radiusBottom, float radiusTop, float height, int segments,
                       const Vec4& color, bool smoothSides, bool caps) {
    segments = glm::max(segments, 3);
    Mesh local;
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    // The side's slope tilts its normals towards the narrow end.
    float slope = height != 0.f ? (radiusBottom - radiusTop) / height : 0.f;
    auto ring = [&](int i) {
        // The modulo makes the last ring point identical to the first, so the seam closes without
        // a rounding gap. The ring starts at +z and turns towards +x.
        float a = 2.f * glm::pi<float>() * static_cast<float>(i % segments) / static_cast<float>(segments);
        return Vec3(std::sin(a), 0.f, std::cos(a));
    };
    for (int i = 0; i < segments; ++i) {
        Vec3 d0 = ring(i), d1 = ring(i + 1);
        Vec3 b0 = d0 * radiusBottom + Vec3(0, y0, 0), b1 = d1 * radiusBottom + Vec3(0, y0, 0);
        Vec3 t0 = d0 * radiusTop + Vec3(0, y1, 0), t1 = d1 * radiusTop + Vec3(0, y1, 0);
        if (smoothSides) {
            // With bottom radius 1, top radius 0 and height 2 the slope is 0.5, so the normal is
            // the outward direction plus half a unit of up. Neighbouring segments have separate
            // vertices but equal normals at the shared edge, which keeps the shading smooth.
            Vec3 n0 = math::Normalized(d0 + Vec3(0, slope, 0)), n1 = math::Normalized(d1 + Vec3(0, slope, 0));
            uint32_t ib0 = local.AddVertex(b0, n0, color), ib1 = local.AddVertex(b1, n1, color);
            uint32_t it0 = local.AddVertex(t0, n0, color), it1 = local.AddVertex(t1, n1, color);
            Vec3 outward = d0 + d1;
            // Wind each side triangle outward, whichever way the ring runs.
            bool keep = glm::dot(glm::cross(b1 - b0, t0 - b0), outward) >= 0.f;
            // At a zero radius the two ring points coincide, so the triangle with its edge on that
            // ring has no area and is left out. With a zero bottom radius the product above is 0
            // and keep stays true, the right order for a positive height.
            if (radiusBottom > 0.f)
                keep ? local.AddTriangle(ib0, ib1, it0) : local.AddTriangle(ib0, it0, ib1);
            if (radiusTop > 0.f) keep ? local.AddTriangle(ib1, it1, it0) : local.AddTriangle(ib1, it0, it1);
        } else {
            // The sum of two unit directions is nearly 2 long when segments are many, hence the
            // doubled slope.
            Vec3 n = math::Normalized(d0 + d1 + Vec3(0, 2.f * slope, 0));
            if (radiusTop <= 0.f) {
                local.AddFlatTriangle(b0, b1, t0, n, color);
            } else if (radiusBottom <= 0.f) {
                local.AddFlatTriangle(b0, t1, t0, n, color);
            } else {
                local.AddFlatQuad(b0, b1, t1, t0, n, color);
            }
        }
        if (caps && radiusBottom > 0.f) local.AddFlatTriangle(Vec3(0, y0, 0), b1, b0, -kUp, color);
        if (caps && radiusTop > 0.f) local.AddFlatTriangle(Vec3(0, y1, 0), t0, t1, kUp, color);
    }
    Append(local, transform);
}

// Starts from an icosahedron and splits each triangle into four per subdivision, pushing new
// points out to the unit sphere; the radius is applied only at the end.
void Mesh::AddSphere(const Mat4& transform, float radius, int subdivisions, const Vec4& color, bool smooth) {
    const float t = (1.f + std::sqrt(5.f)) * 0.5f;
    std::vector<Vec3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : v) p = glm::normalize(p);
    std::vector<std::array<uint32_t, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                              {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                              {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                              {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Faces grow fourfold each round, from 20 to 20 × 4⁴ = 5120 at the upper limit.
    subdivisions = math::Clamp(subdivisions, 0, 4);
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto middle = [&](uint32_t a, uint32_t b) {
            // Ordering the pair gives an edge the same key from both of its triangles, so they
            // share one midpoint. The first round turns 12 points and 30 edges into 42 points
            // instead of adding each midpoint twice.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(glm::normalize(v[a] + v[b]));
            uint32_t i = static_cast<uint32_t>(v.size() - 1);
            mid.emplace(key, i);
            return i;
        };
        std::vector<std::array<uint32_t, 3>> next;
        next.reserve(f.size() * 4);
        for (const auto& tri : f) {
            uint32_t ab = middle(tri[0], tri[1]), bc = middle(tri[1], tri[2]), ca = middle(tri[2], tri[0]);
            // Three corner triangles and the middle one, all wound like their parent.
            next.push_back({tri[0], ab, ca});
            next.push_back({tri[1], bc, ab});
            next.push_back({tri[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        f = std::move(next);
    }
    Mesh local;
    if (smooth) {
        // On a unit sphere centred on the origin a point is its own normal, so vertices can be
        // shared between faces.
        for (const Vec3& p : v) local.AddVertex(p * radius, p, color);
        for (const auto& tri : f) {
            const Vec3 &a = v[tri[0]], &b = v[tri[1]], &c = v[tri[2]];
            // The sum of the corners points outward from the centre and serves as the face's
            // normal for the winding test.
            if (glm::dot(glm::cross(b - a, c - a), a + b + c) >= 0.f) {
                local.AddTriangle(tri[0], tri[1], tri[2]);
            } else {
                local.AddTriangle(tri[0], tri[2], tri[1]);
            }
        }
    } else {
        for (const auto& tri : f) {
            const Vec3 &a = v[tri[0]], &b = v[tri[1]], &c = v[tri[2]];
            local.AddFlatTriangle(a * radius, b * radius, c * radius, a + b + c, color);
        }
    }
    Append(local, transform);
}

// Lies flat at y = 0 facing up, with size.y running along z. Cells share vertices: 2 by 1 cells
// make 3 × 2 = 6 vertices and 4 triangles.
void Mesh::AddPlane(const Mat4& transform, const Vec2& size, int cellsX, int cellsZ, const Vec4& color) {
    cellsX = glm::max(cellsX, 1);
    cellsZ = glm::max(cellsZ, 1);
    Mesh local;
    Vec2 cell(size.x / static_cast<float>(cellsX), size.y / static_cast<float>(cellsZ));
    std::vector<uint32_t> grid;
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            Vec3 p(-size.x * 0.5f + cell.x * static_cast<float>(x), 0.f,
                   -size.y * 0.5f + cell.y * static_cast<float>(z));
            grid.push_back(local.AddVertex(p, kUp, color));
        }
    }
    // Rows hold cellsX + 1 vertices, one more than the cells: with cellsX = 2, at(1, 1) is 1 × 3 +
    // 1 = 4.
    auto at = [&](int x, int z) { return grid[static_cast<size_t>(z * (cellsX + 1) + x)]; };
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            // Seen from above (+y) with z forward and x right, (x, z) → (x, z+1) → (x+1, z+1)
            // runs clockwise.
            local.AddTriangle(at(x, z), at(x, z + 1), at(x + 1, z + 1));
            local.AddTriangle(at(x, z), at(x + 1, z + 1), at(x + 1, z));
        }
    }
    Append(local, transform);
}

// The outline lies in x and y and is extruded along z, centred on z = 0. It may wind either way
// and must not repeat its first point to close. Fewer than three points add nothing.
void Mesh::AddPrism(const Mat4& transform, const std::vector<Vec2>& outlineIn, float depth,
                    const Vec4& color) {
    if (outlineIn.size() < 3) return;
    std::vector<Vec2> outline = outlineIn;
    // Both the ear clipping and the outward side normals below rely on a counter-clockwise
    // outline.
    if (SignedArea2(outline) < 0.f) std::reverse(outline.begin(), outline.end());
    Mesh local;
    float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    for (const auto& tri : Triangulate(outline)) {
        Vec2 a = outline[static_cast<size_t>(tri[0])], b = outline[static_cast<size_t>(tri[1])],
             c = outline[static_cast<size_t>(tri[2])];
        local.AddFlatTriangle(Vec3(a, z0), Vec3(b, z0), Vec3(c, z0), -kForward, color);
        local.AddFlatTriangle(Vec3(a, z1), Vec3(b, z1), Vec3(c, z1), kForward, color);
    }
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % n];
        Vec2 d = b - a;
        // An edge this short has no dependable direction to take a normal from.
        if (glm::length(d) < math::kEpsilon) continue;
        // Counter-clockwise outline: the outside lies to the right of each edge.
        Vec3 normal(d.y, -d.x, 0.f);
        local.AddFlatQuad(Vec3(a, z0), Vec3(b, z0), Vec3(b, z1), Vec3(a, z1), normal, color);
    }
    Append(local, transform);
}

// Sweeps an open profile along the path: x follows each frame's right and y its up. Faces look to
// the left of the profile's direction, so a profile drawn from left to right faces up; reversing
// it turns the surface over. Fewer than two frames or points add nothing.
void Mesh::AddExtrusion(const std::vector<ExtrusionFrame>& path, const std::vector<Vec2>& profile,
                        bool closedPath, const std::function<Vec4(int frame, int segment)>& colorOf) {
    if (path.size() < 2 || profile.size() < 2) return;
    int frames = static_cast<int>(path.size());
    // A closed path gets one more span, from the last frame back to the first: four frames give 4
    // spans instead of 3.
    int spans = closedPath ? frames : frames - 1;
    auto place = [&](const ExtrusionFrame& f, const Vec2& p) {
        return f.position + f.right * p.x + f.up * p.y;
    };
    for (int i = 0; i < spans; ++i) {
        const ExtrusionFrame& f0 = path[static_cast<size_t>(i)];
        const ExtrusionFrame& f1 = path[static_cast<size_t>((i + 1) % frames)];
        for (size_t s = 0; s + 1 < profile.size(); ++s) {
            Vec2 a = profile[s], b = profile[s + 1];
            Vec2 d = b - a;
            if (glm::length(d) < math::kEpsilon) continue;
            Vec2 left(-d.y, d.x);
            // One normal per quad, taken from the average of its two frames, so bends look faceted
            // rather than favouring either end.
            ExtrusionFrame mid{(f0.position + f1.position) * 0.5f, math::Normalized(f0.right + f1.right),
                               math::Normalized(f0.up + f1.up)};
            Vec3 normal = mid.right * left.x + mid.up * left.y;
            // Called once for each quad added, with the span and profile segment; an empty
            // function gives white.
            Vec4 color = colorOf ? colorOf(i, static_cast<int>(s)) : Vec4(1.f);
            AddFlatQuad(place(f0, a), place(f0, b), place(f1, b), place(f1, a), normal, color);
        }
    }
}

void Mesh::AddExtrusion(const std::vector<ExtrusionFrame>& path, const std::vector<Vec2>& profile,
                        bool closedPath, const Vec4& color) {
    AddExtrusion(path, profile, closedPath, [color](int, int) { return color; });
}

void Mesh::Append(const Mesh& other, const Mat4& transform, const Vec4& tint) {
    // Without the copy, the loop below would read the array it is growing and never reach its end.
    if (&other == this) {
        Mesh copy(other);  // NOLINT(performance-unnecessary-copy-initialization): appends to itself
        Append(copy, transform, tint);
        return;
    }
    glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // turns normal (1, 1, 0) into (0.5, 1, 0) before normalizing. It needs an invertible
    // transform, so no axis may be scaled to zero.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    bool mirrored = glm::determinant(linear) < 0.f;
    // Taken before any vertex is added: the other mesh's indices count from 0 and must be shifted
    // past the vertices already here.
    uint32_t base = static_cast<uint32_t>(positions_.size());
    // Room for the new part, growing by half at least: batches are built from thousands of small
    // parts, and growing to the exact size each time would copy the batch over and over.
    auto room = [](auto& v, size_t extra) {
        if (v.size() + extra > v.capacity())
            v.reserve(std::max(v.size() + extra, v.capacity() + v.capacity() / 2));
    };
    room(positions_, other.positions_.size());
    room(normals_, other.positions_.size());
    room(colors_, other.positions_.size());
    room(indices_, other.indices_.size());
    for (size_t i = 0; i < other.positions_.size(); ++i) {
        positions_.push_back(Vec3(transform * Vec4(other.positions_[i], 1.f)));
        normals_.push_back(math::Normalized(normalMatrix * other.normals_[i]));
        colors_.push_back(other.colors_[i] * tint);
    }
    for (size_t i = 0; i + 2 < other.indices_.size(); i += 3) {
        uint32_t a = base + other.indices_[i], b = base + other.indices_[i + 1],
                 c = base + other.indices_[i + 2];
        // Mirroring reverses the winding, so two corners are swapped to keep the front on the
        // normal's side.
        if (mirrored) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }
    MarkChanged();
}

// Replaces the colours outright, alpha included, where the tint of Append multiplies them.
// Vertices added later keep their own colour.
void Mesh::SetColor(const Vec4& color) {
    for (Vec4& c : colors_) c = color;
    MarkChanged();
}

}  // namespace engine
