#include "game/models/looks/RoadLook.h"

#include <cmath>
#include <string>

#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/models/looks/LookShapes.h"
#include "game/models/looks/RoadCourse.h"

namespace game::looks {

namespace {

const RoadStyle kStyles[] = {
    {"RoadHarbour", Hex(0x4A4E57), Hex(0xF2F2EA), Hex(0xE0261E), Hex(0xF4F4F0), Hex(0x6E9F4E), Hex(0x7A6F62),
     Hex(0xFF8A3D)},
    {"RoadCanyon", Hex(0x6B5B55), Hex(0xF5E9C8), Hex(0xE07A22), Hex(0xF6EBD6), Hex(0xB07A4A), Hex(0x9A5E34),
     Hex(0x2F7FD8)},
    {"RoadSnow", Hex(0x4C5462), Hex(0xFFFFFF), Hex(0x2F6FD0), Hex(0xF6F8FF), Hex(0xC6D2E0), Hex(0x9AA6B4),
     Hex(0xE0261E)},
    {"RoadForest", Hex(0x474B50), Hex(0xF4F1DC), Hex(0xF2C230), Hex(0xF4F4F0), Hex(0x4E8436), Hex(0x6B5A40),
     Hex(0xE0261E)},
    {"RoadNeon", Hex(0x26252F), Hex(0x5FF4FF), Hex(0xFF3FB4), Hex(0x5FF4FF), Hex(0x2E2C3A), Hex(0x1E1C28),
     Hex(0xFF3FB4)},
    {"RoadVolcano", Hex(0x3A3336), Hex(0xFFC13A), Hex(0xE83A1E), Hex(0x2A2426), Hex(0x4A3A36), Hex(0x3A2C28),
     Hex(0xFFC13A)},
};

// What a strip of the road's cross-section is painted as.
enum class Strip { Skirt, Verge, Kerb, Asphalt, Edge };

// The cross-section from the left skirt to the right one (x across, y up from the centre line):
// each point and the strip from it to the next point. The kerb is a low ridge; the lane lines
// are laid on top separately, so a long straight needs few cross-sections.
struct ProfilePoint {
    Vec2 at;
    Strip next;
};

std::vector<ProfilePoint> Profile() {
    constexpr float h = RoadLook::kHalfWidth, k = RoadLook::kKerbOuter;
    std::vector<ProfilePoint> left = {
        {{-31.f, -14.f}, Strip::Skirt}, {{-29.f, -1.5f}, Strip::Verge}, {{-k, 0.f}, Strip::Kerb},
        {{-21.4f, 0.3f}, Strip::Kerb},  {{-h, 0.f}, Strip::Edge},       {{-19.4f, 0.f}, Strip::Asphalt},
    };
    std::vector<ProfilePoint> profile = left;
    // The right half mirrors the left; each strip keeps its kind on the way out.
    for (int i = static_cast<int>(left.size()) - 1; i >= 0; --i) {
        const Strip kind = i > 0 ? left[static_cast<size_t>(i - 1)].next : Strip::Skirt;
        profile.push_back({{-left[static_cast<size_t>(i)].at.x, left[static_cast<size_t>(i)].at.y}, kind});
    }
    return profile;
}

// Cross-sections kept for the surface: every sample round bends, fewer along straights.
std::vector<int> SurfaceFrames(const RoadCourse& course) {
    constexpr float kMaxGap = 20.f, kMaxTurn = 0.05f;
    const auto& samples = course.samples();
    std::vector<int> kept{0};
    float gap = 0.f, turn = 0.f;
    for (int i = 1; i < static_cast<int>(samples.size()); ++i) {
        const float step =
            samples[static_cast<size_t>(i)].length - samples[static_cast<size_t>(i - 1)].length;
        gap += step;
        turn += std::fabs(course.Curvature(i)) * step;
        // Look one step ahead so the next span never overshoots either limit.
        if (gap + step > kMaxGap + 0.01f || turn + std::fabs(course.Curvature(i + 1)) * step > kMaxTurn) {
            kept.push_back(i);
            gap = turn = 0.f;
        }
    }
    return kept;
}

engine::ExtrusionFrame Frame(const RoadCourse::Sample& s) {
    return {s.position, -s.left, engine::kUp};
}

// The level direction of travel at sample i.
Vec3 Forward(const RoadCourse& course, int i) {
    const auto& samples = course.samples();
    const int n = static_cast<int>(samples.size());
    const Vec3& left = samples[static_cast<size_t>((i % n + n) % n)].left;
    return Vec3(left.z, 0.f, -left.x);
}

// A placement at sample i, turned to face along the road, `offset` to the left.
Mat4 OnRoad(const RoadCourse& course, int i, float offset, float lift) {
    const auto& s = course.samples()[static_cast<size_t>(i)];
    const Vec3 f = Forward(course, i);
    const float yaw = std::atan2(f.x, f.z) * engine::math::kRad2Deg;
    return At(s.position + s.left * offset + Vec3(0.f, lift, 0.f), Vec3(0.f, yaw, 0.f));
}

void AddGate(Mesh& m, const RoadCourse& course, const RoadStyle& style) {
    const Mat4 at = OnRoad(course, 0, 0.f, 0.f);
    const Vec4 post = Hex(0x3A3D44), white = Hex(0xF4F4F0), black = Hex(0x202024);
    // High enough that the chase camera passes under it without the beam filling the picture.
    constexpr float kBeam = 13.f;
    for (float s : {-1.f, 1.f}) {
        m.AddBox(at * At(Vec3(s * 24.5f, kBeam * 0.5f - 2.f, 0.f)), Vec3(1.4f, kBeam + 4.f, 1.4f), post);
        m.AddBox(at * At(Vec3(s * 24.5f, kBeam + 0.8f, 0.f)), Vec3(1.8f, 0.6f, 1.8f), style.banner);
    }
    m.AddBox(at * At(Vec3(0.f, kBeam, 0.f)), Vec3(50.f, 1.2f, 1.f), post);
    m.AddBox(at * At(Vec3(0.f, kBeam + 1.6f, 0.f)), Vec3(30.f, 2.f, 0.6f), style.banner);
    // A chequered band on both faces of the banner.
    for (int i = 0; i < 16; ++i) {
        const float x = -15.f + 30.f / 16.f * (static_cast<float>(i) + 0.5f);
        for (int row = 0; row < 2; ++row)
            m.AddBox(at * At(Vec3(x, kBeam + 0.65f + static_cast<float>(row) * 0.5f, 0.f)),
                     Vec3(30.f / 16.f, 0.5f, 0.7f), (i + row) % 2 ? white : black);
    }
}

void AddChevron(Mesh& m, const Mat4& at, bool pointsRight, const RoadStyle& style) {
    const Vec4 post = Hex(0x3A3D44);
    m.AddBox(at * At(Vec3(0.f, 0.5f, 0.f)), Vec3(0.25f, 4.f, 0.25f), post);
    m.AddBox(at * At(Vec3(0.f, 2.6f, -0.2f)), Vec3(3.2f, 1.8f, 0.2f), style.kerbA);
    const float s = pointsRight ? 1.f : -1.f;
    // The arrow head, on the face the drivers see (towards −z of the placement).
    m.AddPrism(at * At(Vec3(0.f, 2.6f, -0.34f)),
               {{-0.8f * s, 0.7f}, {0.9f * s, 0.f}, {-0.8f * s, -0.7f}, {-0.3f * s, 0.f}}, 0.1f, style.kerbB);
}

// The dashed lines between the lanes (halfway between lanes 0, ±9 and ±18), laid just above
// the asphalt from sample `from` to sample `to`: ten units of line, ten of gap.
// How far the start line reaches either side of length 0.
constexpr float kStartLineReach = 1.6f;

void AddLaneDashes(Mesh& m, const RoadCourse& course, int from, int to, const Vec4& color) {
    constexpr float kLines[] = {-13.5f, -4.5f, 4.5f, 13.5f};
    constexpr float kHalf = 0.25f, kLift = 0.05f, kPeriod = 20.f, kDash = 10.f;
    const auto& samples = course.samples();
    const int n = static_cast<int>(samples.size());
    for (int i = from; i < to; ++i) {
        const RoadCourse::Sample& a = samples[static_cast<size_t>(i % n)];
        // A dash starts on the first sample of each period and runs to the sample a dash later.
        const float phase = std::fmod(a.length, kPeriod);
        const float step = course.length() / static_cast<float>(n);
        if (phase >= step - 1e-3f) continue;
        const int span = std::max(1, static_cast<int>(std::lround(kDash / step)));
        // The chequered start line lies at the same height: no dash runs into it.
        const float end = a.length + step * static_cast<float>(span);
        if (a.length < kStartLineReach || end > course.length() - kStartLineReach) continue;
        const RoadCourse::Sample& b = samples[static_cast<size_t>((i + span) % n)];
        for (float x : kLines) {
            const Vec3 lift(0.f, kLift, 0.f);
            m.AddFlatQuad(a.position - a.left * (x - kHalf) + lift, a.position - a.left * (x + kHalf) + lift,
                          b.position - b.left * (x + kHalf) + lift, b.position - b.left * (x - kHalf) + lift,
                          engine::kUp, color);
        }
    }
}

// Chevron boards every 20 units round bends tighter than 90 units, from sample `from` to
// sample `to`, on the outside of the bend, facing the drivers coming up to them.
void AddChevrons(Mesh& m, const RoadCourse& course, int from, int to, const RoadStyle& style) {
    constexpr float kTight = 1.f / 90.f;
    constexpr int kEvery = 4;
    const int n = static_cast<int>(course.samples().size());
    for (int i = from + (kEvery - from % kEvery) % kEvery; i < to && i < n; i += kEvery) {
        const float k = course.Curvature(i);
        if (std::fabs(k) < kTight) continue;
        const bool right = k > 0.f;
        Mesh sign;
        AddChevron(sign, Mat4(1.f), right, style);
        m.Append(sign, OnRoad(course, i, right ? 26.f : -26.f, -1.2f));
    }
}

}  // namespace

const RoadStyle& RoadLook::Style(std::string_view name) {
    for (const RoadStyle& s : kStyles)
        if (s.name == name) return s;
    return kStyles[0];
}

std::vector<std::shared_ptr<engine::Mesh>> RoadLook::BuildSurface(const RoadCourse& course,
                                                                  const RoadStyle& style) {
    std::vector<std::shared_ptr<engine::Mesh>> pieces;
    if (course.empty()) return pieces;
    const std::vector<ProfilePoint> points = Profile();
    std::vector<Vec2> profile;
    profile.reserve(points.size());
    for (const ProfilePoint& p : points) profile.push_back(p.at);
    const auto& samples = course.samples();
    const int n = static_cast<int>(samples.size());
    std::vector<int> frames = SurfaceFrames(course);
    // The lap closes on the start line.
    frames.push_back(n);
    size_t first = 0;
    while (first + 1 < frames.size()) {
        // A piece runs about kPieceLength units and ends on the next piece's first frame.
        size_t last = first + 1;
        const float from = samples[static_cast<size_t>(frames[first])].length;
        while (last + 1 < frames.size() &&
               samples[static_cast<size_t>(frames[last] % n)].length - from < kPieceLength &&
               frames[last] < n)
            ++last;
        std::vector<engine::ExtrusionFrame> path;
        for (size_t f = first; f <= last; ++f)
            path.push_back(Frame(samples[static_cast<size_t>(frames[f] % n)]));
        auto mesh = std::make_shared<engine::Mesh>("RoadPiece" + std::to_string(pieces.size()));
        mesh->AddExtrusion(path, profile, false, [&](int frame, int segment) {
            const size_t span = first + static_cast<size_t>(frame);
            switch (points[static_cast<size_t>(segment)].next) {
                case Strip::Skirt:
                    return style.skirt;
                case Strip::Verge:
                    return style.verge;
                case Strip::Kerb:
                    return span % 2 ? style.kerbB : style.kerbA;
                case Strip::Edge:
                    return style.line;
                case Strip::Asphalt:
                    break;
            }
            return style.asphalt;
        });
        AddLaneDashes(*mesh, course, frames[first], frames[last], style.line);
        AddChevrons(*mesh, course, frames[first], frames[last], style);
        pieces.push_back(std::move(mesh));
        first = last;
    }
    return pieces;
}

std::shared_ptr<engine::Mesh> RoadLook::BuildStartLine(const RoadCourse& course) {
    auto mesh = std::make_shared<engine::Mesh>("StartLine");
    if (course.empty()) return mesh;
    const Vec4 white = Hex(0xF8F8F4), black = Hex(0x1C1C20);
    const Mat4 at = OnRoad(course, 0, 0.f, 0.04f);
    constexpr int kColumns = 20, kRows = 3;
    const float w = 2.f * kHalfWidth / kColumns, d = 1.f;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const float x = -kHalfWidth + w * static_cast<float>(col),
                        z = d * (static_cast<float>(row) - 1.5f);
            const Vec3 a(at * Vec4(x, 0.f, z, 1.f)), b(at * Vec4(x + w, 0.f, z, 1.f));
            const Vec3 c(at * Vec4(x + w, 0.f, z + d, 1.f)), e(at * Vec4(x, 0.f, z + d, 1.f));
            mesh->AddFlatQuad(a, b, c, e, engine::kUp, (row + col) % 2 ? white : black);
        }
    }
    return mesh;
}

std::shared_ptr<engine::Mesh> RoadLook::BuildFurniture(const RoadCourse& course, const RoadStyle& style) {
    auto mesh = std::make_shared<engine::Mesh>("StartGate");
    if (!course.empty()) AddGate(*mesh, course, style);
    return mesh;
}

void RoadLook::Dress(engine::Node& root, const RoadCourse& course, const RoadStyle& style) {
    engine::World* world = root.world();
    if (!world) return;
    auto put = [&](const std::shared_ptr<engine::Mesh>& mesh) {
        if (!mesh || mesh->empty()) return;
        world->CreateNode(mesh->name, &root)->AddComponent<engine::MeshRenderer>(mesh);
    };
    for (const auto& piece : BuildSurface(course, style)) put(piece);
    put(BuildStartLine(course));
    put(BuildFurniture(course, style));
}

}  // namespace game::looks
