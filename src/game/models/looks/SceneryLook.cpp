/*
 * Lays out the landscape round a road and turns it into nodes. Layout fixes a seed, the map's
 * middle and its size from the course and theme, then Run adds ground, water, landmark, props and
 * horizon in that order, since later props must avoid the circles earlier ones took. Geometry is
 * merged into a grid of tile meshes, with glowing parts in a parallel set that is drawn unlit.
 * Dress creates a node per mesh that has content and passes sky and haze values to a
 * SceneryAtmosphere on the root.
 */
#include "game/models/looks/SceneryLook.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/models/looks/LookRandom.h"
#include "game/models/looks/LookShapes.h"
#include "game/models/looks/RoadCourse.h"
#include "game/models/looks/SceneryAtmosphere.h"
#include "game/models/looks/SceneryTheme.h"
#include "game/models/looks/TerrainGrid.h"

namespace game::looks {

namespace {

// Nothing stands nearer the centre line than the road's skirt reaches, plus a little.
constexpr float kRoadClearance = 30.f;
// The horizon stands this far beyond the road's farthest reach from the middle of the map.
constexpr float kHorizonGap = 420.f;
// Spread round the full circle, this puts the items about 16.4 degrees apart.
constexpr int kHorizonItems = 22;

// Hashes the theme's name byte by byte and mixes in the road's length in tenths of a unit, so
// 1234.56 counts as 12345. The same theme and road thus start from the same seed, and a change
// here rearranges the scenery of existing maps.
uint32_t NameSeed(std::string_view name, float length) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return h ^ static_cast<uint32_t>(length * 10.f);
}

// How far the haze and the camera reach for a road: the horizon stands kHorizonGap beyond the
// road's farthest reach from the middle of the map.
struct Reach {
    // `reach` is half the diagonal of the road's bounds and `ring` the horizon's radius. Bounds of
    // 600 by 800 give 500 and 920.
    float reach;
    float ring;
};
Reach ReachOf(const RoadCourse& course) {
    const float reach = 0.5f * glm::length(Vec2(course.bounds().max.x - course.bounds().min.x,
                                                course.bounds().max.z - course.bounds().min.z));
    return {reach, reach + kHorizonGap};
}

// Circles already taken by props, in a coarse grid of cells.
class Occupancy {
  public:
    bool Free(const Vec2& p, float radius) const {
        // A stored circle may reach up to kLargest from its centre, so the search has to cover
        // that as well as the new radius. For a radius of 10 this is 74 / 32 rounded up, 3 cells
        // to each side.
        const int reach = static_cast<int>(std::ceil((radius + kLargest) / kCell));
        const auto c = Cell(p);
        for (int dz = -reach; dz <= reach; ++dz) {
            for (int dx = -reach; dx <= reach; ++dx) {
                auto it = cells_.find({c.first + dx, c.second + dz});
                if (it == cells_.end()) continue;
                // Circles that just touch do not count as overlapping.
                for (const auto& [q, r] : it->second)
                    if (glm::distance(p, q) < radius + r) return false;
            }
        }
        return true;
    }
    void Take(const Vec2& p, float radius) { cells_[Cell(p)].push_back({p, std::min(radius, kLargest)}); }

  private:
    static constexpr float kCell = 32.f;
    // Radii above this are counted as this (only the landmarks are bigger, and they go first).
    static constexpr float kLargest = 64.f;
    // Rounds down instead of towards zero, so x = -5 falls into cell -1 and does not share cell 0
    // with x = 5. The y of these points is the world's z.
    static std::pair<int, int> Cell(const Vec2& p) {
        return {static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.y / kCell))};
    }
    std::map<std::pair<int, int>, std::vector<std::pair<Vec2, float>>> cells_;
};

void SetHaze(SceneryLook::Batches& out, const Reach& r) {
    out.fogStart = 140.f;
    out.fogEnd = 2.f * r.ring + 300.f;
    // From a road corner the far side of the horizon is ring + reach away; the extra 500 leaves
    // room for the depth of what stands there. With the 500 and 920 above this gives 1920.
    out.farClip = r.ring + r.reach + 500.f;
}

class Layout {
  public:
    // Members are initialised in the order they are declared: Shape() reads the course, theme and
    // seed, and the grid needs the centre and half size, so those have to stay declared before
    // grid_.
    Layout(const RoadCourse& course, const SceneryTheme& theme)
        : course_(course),
          theme_(theme),
          seed_(NameSeed(theme.name, course.length())),
          center_(0.5f * (course.bounds().min.x + course.bounds().max.x),
                  0.5f * (course.bounds().min.z + course.bounds().max.z)),
          reach_(ReachOf(course).reach),
          ring_(ReachOf(course).ring),
          half_(ring_ + 140.f),
          grid_(course, Shape(), center_, half_, SceneryLook::kGroundCells),
          waterLevel_(course.minHeight() - theme.waterBelow),
          rnd_(seed_) {
        // Tiles are stored row by row along z, the order TileIndex and AddGround rely on.
        for (int i = 0; i < SceneryLook::kTiles * SceneryLook::kTiles; ++i) {
            out_.tiles.push_back(std::make_shared<Mesh>("Scenery" + std::to_string(i)));
            out_.glowTiles.push_back(std::make_shared<Mesh>("SceneryGlow" + std::to_string(i)));
        }
        out_.horizon = std::make_shared<Mesh>("Horizon");
        out_.horizonGlow = std::make_shared<Mesh>("HorizonGlow");
    }

    // The landmark goes before the props while the map is still free, and the rules follow in the
    // theme's order, so earlier rules get first choice of the space. They draw from one random
    // sequence, so changing a rule also shifts what comes after it. The result is moved out, which
    // makes this a call to make once per Layout.
    SceneryLook::Batches Run() {
        AddGround();
        AddWater();
        AddLandmark();
        for (const PropRule& rule : theme_.props) rule.roadside ? AddRoadside(rule) : Scatter(rule);
        AddHorizon();
        SetHaze(out_, {reach_, ring_});
        return std::move(out_);
    }

  private:
    TerrainShape Shape() const {
        TerrainShape s;
        s.baseline = course_.meanHeight() + theme_.baselineOffset;
        s.amplitude = theme_.amplitude;
        s.wavelength = theme_.wavelength;
        s.dropStart = theme_.dropStart;
        s.dropRate = theme_.dropRate;
        // A theme without water gets no lake basins, which would otherwise remain as dry pits.
        s.lakeDepth = theme_.water ? theme_.lakeDepth : 0.f;
        s.seed = seed_;
        return s;
    }

    // The clamp keeps points on or beyond the map's edge in the outermost tile.
    size_t TileIndex(float x, float z) const {
        const float size = 2.f * half_ / SceneryLook::kTiles;
        const int tx =
            std::clamp(static_cast<int>((x - center_.x + half_) / size), 0, SceneryLook::kTiles - 1);
        const int tz =
            std::clamp(static_cast<int>((z - center_.y + half_) / size), 0, SceneryLook::kTiles - 1);
        return static_cast<size_t>(tz * SceneryLook::kTiles + tx);
    }

    // Layers the colour of a facet: one of two tones per patch of 37 units, blended from the
    // roadside colour between 45 and 110 units from the road, so 77.5 gives an even mix. The shore
    // test comes last because it replaces the earlier result, steep banks included.
    Vec4 PaintGround(const Vec3& c, const Vec3& n, float road) const {
        const float tone = LookRandom::Hash01(seed_, static_cast<int>(std::floor(c.x / 37.f)),
                                              static_cast<int>(std::floor(c.z / 37.f)));
        Vec4 color = tone > 0.5f ? theme_.ground : theme_.groundAlt;
        color = glm::mix(theme_.groundNear, color, glm::smoothstep(45.f, 110.f, road));
        // An upward normal part below 0.82 means a slope steeper than about 35 degrees.
        if (n.y < 0.82f) color = glm::mix(color, theme_.high, 0.65f);
        if (theme_.water && c.y < waterLevel_ + 1.f) color = theme_.shore;
        // A touch of light and dark from facet to facet, the low-poly look.
        const float jitter =
            0.94f + 0.12f * LookRandom::Hash01(seed_ + 3u, static_cast<int>(c.x), static_cast<int>(c.z));
        return Shade(color, jitter);
    }

    void AddGround() {
        const int cells = SceneryLook::kGroundCells, per = cells / SceneryLook::kTiles;
        for (int tz = 0; tz < SceneryLook::kTiles; ++tz) {
            for (int tx = 0; tx < SceneryLook::kTiles; ++tx) {
                const int x0 = tx * per, z0 = tz * per;
                // The last tile in each direction also takes the cells left over by the division.
                // With 50 cells and 4 tiles, for example, three tiles would get 12 and the last
                // one 14.
                const int x1 = tx == SceneryLook::kTiles - 1 ? cells : x0 + per;
                const int z1 = tz == SceneryLook::kTiles - 1 ? cells : z0 + per;
                grid_.AddCells(
                    *out_.tiles[static_cast<size_t>(tz * SceneryLook::kTiles + tx)], x0, z0, x1, z1,
                    [this](const Vec3& c, const Vec3& n, float road) { return PaintGround(c, n, road); });
            }
        }
    }

    void AddWater() {
        if (!theme_.water) return;
        out_.water = std::make_shared<Mesh>("Water");
        // One flat sheet covers the whole map; it shows where the ground dips below waterLevel_.
        out_.water->AddPlane(At(Vec3(center_.x, waterLevel_, center_.y)), Vec2(2.f * half_), 4, 4,
                             theme_.waterColor);
        out_.waterGlows = theme_.waterGlows;
    }

    // True when a prop of `radius` may stand at p, which lies `road` units from the road.
    bool Fits(const Vec2& p, float radius, float road) const {
        // Measured from the prop's edge: a radius of 10 needs its centre at least 36 units from
        // the centre line. The next test likewise keeps the edge 60 units inside the horizon.
        if (road - radius < kRoadClearance - 4.f) return false;
        if (glm::distance(p, center_) + radius > ring_ - 60.f) return false;
        if (theme_.water && grid_.Height(p.x, p.y) < waterLevel_ + 0.6f) return false;
        return occupancy_.Free(p, radius);
    }

    // Does no checks of its own, so callers test the spot first. The whole prop goes into the tile
    // under its centre, even if it overhangs the border, and its circle is taken so that later
    // props keep away.
    void Place(PropKind kind, const PropColors& colors, const Vec2& p, float yaw, float scale, float radius) {
        // Sinks the base a little, in step with the scale, so that no gap shows on sloping ground.
        const float y = grid_.Height(p.x, p.y) - 0.3f * scale;
        const Mat4 at = At(Vec3(p.x, y, p.y), Vec3(0.f, yaw, 0.f), Vec3(scale));
        const size_t tile = TileIndex(p.x, p.y);
        SceneryProps::Add(kind, at, colors, rnd_.Next(), *out_.tiles[tile], *out_.glowTiles[tile]);
        occupancy_.Take(p, radius);
        ++out_.props;
    }

    void AddLandmark() {
        const PropKind kind = theme_.landmark;
        const float radius = SceneryProps::Footprint(kind);
        if (radius > 100.f) {
            // Too big for the infield: it rises on the horizon ahead of the start line.
            const auto& start = course_.samples().front();
            // Turns the left direction a quarter round on the ground plane: left (-1, 0, 0) gives
            // ahead (0, 1), which is +z. The spot is then measured from the map's middle, not from
            // the start line.
            const Vec2 ahead = glm::normalize(Vec2(start.left.z, -start.left.x));
            const Vec2 p = center_ + ahead * (ring_ + 60.f);
            const Mat4 at = At(Vec3(p.x, grid_.Height(p.x, p.y) - 12.f, p.y));
            SceneryProps::Add(kind, at, theme_.landmarkColors, seed_, *out_.horizon, *out_.horizonGlow);
            out_.landmark = Vec3(p.x, 0.f, p.y);
            ++out_.props;
            return;
        }
        // The infield spot farthest from the road (within reason), where it is seen from much of the lap.
        Vec2 best = center_;
        // Starts below any real distance, so if the whole infield is under water the test after
        // the loops fails and the map gets no landmark.
        float bestRoad = -1.f;
        const auto& b = course_.bounds();
        for (float z = b.min.z; z <= b.max.z; z += 20.f) {
            for (float x = b.min.x; x <= b.max.x; x += 20.f) {
                // Spots beyond 260 units count as equally good; the comparison is strict, so the
                // first one found is kept.
                const float road = std::min(course_.DistanceTo(x, z), 260.f);
                if (theme_.water && grid_.Height(x, z) < waterLevel_ + 1.f) continue;
                if (road > bestRoad) {
                    bestRoad = road;
                    best = Vec2(x, z);
                }
            }
        }
        // A landmark of radius 40 needs a spot at least 70 units from the road; without one it is
        // left out.
        if (bestRoad < radius + kRoadClearance) return;
        const float yaw = LookRandom::Hash01(seed_, 1, 2) * 360.f;
        Place(kind, theme_.landmarkColors, best, yaw, 1.f, radius);
        out_.landmark = Vec3(best.x, grid_.Height(best.x, best.y), best.y);
    }

    void AddRoadside(const PropRule& rule) {
        const auto& samples = course_.samples();
        const float spacing = course_.length() / static_cast<float>(samples.size());
        // For roadside rules the density is a distance along the road. A course of 3000 units with
        // 600 samples has a spacing of 5, so a density of 40 uses every 8th sample; the lower
        // limit of 1 keeps the loop moving.
        const int step = std::max(1, static_cast<int>(std::lround(rule.density / spacing)));
        int side = 0;
        for (size_t i = 0; i < samples.size(); i += static_cast<size_t>(step), ++side) {
            // The side changes at each step even if the spot is then skipped, so a gap does not
            // flip the pattern after it.
            const float s = side % 2 ? 1.f : -1.f;
            const Vec3 p3 = samples[i].position + samples[i].left * (s * rule.nearest);
            const Vec2 p(p3.x, p3.z);
            // Only where no other stretch of road passes close by.
            if (course_.DistanceTo(p.x, p.y) < rule.nearest - 1.f) continue;
            if (!occupancy_.Free(p, 1.f)) continue;
            const Vec3 toRoad = -samples[i].left * s;
            // Turns the prop's +z towards the road: a direction along +z gives 0 degrees and one
            // along +x gives 90.
            const float yaw = std::atan2(toRoad.x, toRoad.z) * engine::math::kRad2Deg;
            Place(rule.kind, rule.colors, p, yaw, 1.f, 1.f);
        }
    }

    // Tries one random spot per square cell. Here the density counts tries per 10000 square units,
    // so 4 gives cells of 50 by 50; it is an upper limit, as the tests below drop many of them.
    void Scatter(const PropRule& rule) {
        if (!(rule.density > 0.f)) return;
        const float cell = std::sqrt(10000.f / rule.density);
        // At least 1, so a rule whose nearest and farthest are equal does not divide by zero.
        const float band = std::max(rule.farthest - rule.nearest, 1.f);
        for (float z = center_.y - half_; z < center_.y + half_; z += cell) {
            for (float x = center_.x - half_; x < center_.x + half_; x += cell) {
                const Vec2 p(x + rnd_.Range(0.f, cell), z + rnd_.Range(0.f, cell));
                const float scale = rnd_.Range(rule.minScale, rule.maxScale);
                const float keep = rnd_.Value();
                const float road = course_.DistanceTo(p.x, p.y);
                if (road < rule.nearest || road > rule.farthest) continue;
                // Thins the props with distance from the road: with a band from 30 to 230, a spot
                // at 130 is kept with a chance of about 0.67, and one at the far edge with 0.33.
                if (keep > glm::mix(1.f, 0.33f, (road - rule.nearest) / band)) continue;
                const float radius = SceneryProps::Footprint(rule.kind) * scale;
                if (!Fits(p, radius, road)) continue;
                Place(rule.kind, rule.colors, p, rnd_.Range(0.f, 360.f), scale, radius);
            }
        }
    }

    void AddHorizon() {
        Mesh& m = *out_.horizon;
        const PropColors& c = theme_.horizonColors;
        for (int i = 0; i < kHorizonItems; ++i) {
            // The shift of up to 0.3 steps either way leaves neighbours at least 0.4 steps, about
            // 6.5 degrees, apart.
            const float angle = (static_cast<float>(i) + rnd_.Range(-0.3f, 0.3f)) * 2.f * glm::pi<float>() /
                                static_cast<float>(kHorizonItems);
            const float distance = ring_ + rnd_.Range(0.f, 100.f);
            const Vec2 p = center_ + Vec2(std::sin(angle), std::cos(angle)) * distance;
            // Lowered by 10 so the feet stay buried where the ground falls away.
            const float base = grid_.Height(p.x, p.y) - 10.f;
            const float yaw = rnd_.Range(0.f, 360.f);
            switch (theme_.horizon) {
                case HorizonKind::Hills: {
                    const float r = rnd_.Range(130.f, 240.f);
                    // A flattened ball centred near ground level, so just its upper half shows as
                    // a hill.
                    m.AddSphere(
                        At(Vec3(p.x, base, p.y), Vec3(0.f, yaw, 0.f), Vec3(r, r * rnd_.Range(0.3f, 0.5f), r)),
                        1.f, 1, i % 2 ? c.main : c.second);
                    break;
                }
                case HorizonKind::Mountains: {
                    const float r = rnd_.Range(140.f, 240.f), h = rnd_.Range(160.f, 300.f);
                    // The slope fills the lower 0.7 of the height and the cap the rest, meeting at
                    // radius 0.3 r. With h = 200 the slope ends at 140 and the cap runs from there
                    // to 200.
                    m.AddCylinder(At(Vec3(p.x, base + h * 0.35f, p.y), Vec3(0.f, yaw, 0.f)), r, r * 0.3f,
                                  h * 0.7f, 7, c.main, false, false);
                    m.AddCylinder(At(Vec3(p.x, base + h * 0.85f, p.y), Vec3(0.f, yaw, 0.f)), r * 0.3f, 0.f,
                                  h * 0.3f, 7, c.second, false, false);
                    break;
                }
                case HorizonKind::Mesas: {
                    SceneryProps::Add(
                        PropKind::Mesa,
                        At(Vec3(p.x, base, p.y), Vec3(0.f, yaw, 0.f), Vec3(rnd_.Range(3.f, 5.f))), c,
                        rnd_.Next(), m, *out_.horizonGlow);
                    break;
                }
                case HorizonKind::Skyline: {
                    for (int k = 0; k < 4; ++k) {
                        const float w = rnd_.Range(30.f, 70.f), h = rnd_.Range(60.f, 220.f);
                        const Vec2 q = p + Vec2(rnd_.Range(-60.f, 60.f), rnd_.Range(-60.f, 60.f));
                        m.AddBox(At(Vec3(q.x, base + h * 0.5f, q.y), Vec3(0.f, yaw, 0.f)), Vec3(w, h, w),
                                 k % 2 ? c.main : c.second);
                        // One tower in four gets a lit slab, 2 units high and centred 1 above the
                        // roof, so it rests right on it.
                        if (k == 0)
                            out_.horizonGlow->AddBox(At(Vec3(q.x, base + h + 1.f, q.y), Vec3(0.f, yaw, 0.f)),
                                                     Vec3(w * 0.8f, 2.f, w * 0.8f), c.accent);
                    }
                    break;
                }
            }
        }
    }

    // Held by reference, so the course and theme must outlive the Layout; Build keeps it for a
    // single expression.
    const RoadCourse& course_;
    const SceneryTheme& theme_;
    uint32_t seed_;
    Vec2 center_;
    float reach_;
    float ring_;
    float half_;
    TerrainGrid grid_;
    float waterLevel_;
    LookRandom rnd_;
    Occupancy occupancy_;
    SceneryLook::Batches out_;
};

}  // namespace

// An empty course has no samples or bounds to work from, so it gives empty batches before a Layout
// is made.
SceneryLook::Batches SceneryLook::Build(const RoadCourse& course, const SceneryTheme& theme) {
    if (course.empty()) return {};
    return Layout(course, theme).Run();
}

void SceneryLook::Dress(engine::Node& root, const RoadCourse& course, const SceneryTheme& theme) {
    engine::World* world = root.world();
    if (!world) return;
    if (course.empty()) return;
    Batches batches;
    if (engine::Application::drawsFrames) {
        batches = Build(course, theme);
    } else {
        // Nothing is drawn: the meshes would never be looked at, and the sky only needs the haze.
        SetHaze(batches, ReachOf(course));
    }
    // Skips meshes that are null, as the water is in a dry theme, or empty, as a glow tile without
    // lit props is, so no idle nodes are made.
    auto put = [&](const std::shared_ptr<Mesh>& mesh, bool unlit) {
        if (!mesh || mesh->empty()) return;
        auto* r = world->CreateNode(mesh->name, &root)->AddComponent<engine::MeshRenderer>(mesh);
        r->material.unlit = unlit;
    };
    for (const auto& tile : batches.tiles) put(tile, false);
    for (const auto& tile : batches.glowTiles) put(tile, true);
    put(batches.water, batches.waterGlows);
    put(batches.horizon, false);
    put(batches.horizonGlow, true);
    auto* sky = root.AddComponent<SceneryAtmosphere>();
    // The sky values are copied into the component, which therefore does not depend on the theme
    // afterwards.
    sky->look = theme.sky;
    sky->fogStart = batches.fogStart;
    sky->fogEnd = batches.fogEnd;
    sky->farClipPlane = batches.farClip;
}

}  // namespace game::looks
