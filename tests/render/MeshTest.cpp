#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "engine/Mesh.h"

using engine::Mat4;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// Every triangle winds clockwise seen from the side its normals point to, and that side faces
// away from `inside` (a point within the closed shape).
void ExpectOutwardAndWoundToMatch(const Mesh& m, const Vec3& inside, const std::string& what) {
    const auto& p = m.positions();
    const auto& n = m.normals();
    const auto& idx = m.indices();
    ASSERT_EQ(idx.size() % 3, 0u) << what;
    for (size_t i = 0; i < idx.size(); i += 3) {
        Vec3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        Vec3 face = glm::cross(b - a, c - a);
        if (glm::length(face) < 1e-6f) continue;
        Vec3 centroid = (a + b + c) / 3.f;
        Vec3 normal = n[idx[i]] + n[idx[i + 1]] + n[idx[i + 2]];
        EXPECT_GT(glm::dot(face, normal), 0.f)
            << what << ": triangle " << i / 3 << " winds against its normal";
        EXPECT_GT(glm::dot(face, centroid - inside), 0.f)
            << what << ": triangle " << i / 3 << " faces inwards";
    }
}

}  // namespace

TEST(MeshShapes, ClosedShapesFaceOutwardWithMatchingWinding) {
    struct Case {
        std::string name;
        std::function<void(Mesh&)> build;
        int triangles;
    };
    Mat4 moved = glm::translate(Mat4(1.f), Vec3(3.f, -2.f, 5.f));
    Mat4 turned = glm::rotate(moved, 0.7f, glm::normalize(Vec3(1.f, 2.f, 0.5f)));
    Mat4 squashed = glm::scale(turned, Vec3(2.f, 0.5f, 1.5f));
    Mat4 mirrored = glm::scale(moved, Vec3(-1.f, 1.f, 1.f));
    const Case cases[] = {
        {"box", [&](Mesh& m) { m.AddBox(moved, Vec3(1.f, 2.f, 3.f), Vec4(1.f)); }, 12},
        {"squashed box", [&](Mesh& m) { m.AddBox(squashed, Vec3(1.f), Vec4(1.f)); }, 12},
        {"mirrored box", [&](Mesh& m) { m.AddBox(mirrored, Vec3(1.f), Vec4(1.f)); }, 12},
        {"cylinder", [&](Mesh& m) { m.AddCylinder(turned, 1.f, 1.f, 2.f, 8, Vec4(1.f)); }, 8 * 4},
        {"smooth cylinder", [&](Mesh& m) { m.AddCylinder(moved, 1.f, 0.5f, 2.f, 6, Vec4(1.f), true); },
         6 * 4},
        {"cone", [&](Mesh& m) { m.AddCylinder(moved, 1.f, 0.f, 2.f, 5, Vec4(1.f)); }, 5 * 2},
        {"sphere", [&](Mesh& m) { m.AddSphere(squashed, 1.f, 1, Vec4(1.f)); }, 80},
        {"smooth sphere", [&](Mesh& m) { m.AddSphere(moved, 2.f, 2, Vec4(1.f), true); }, 320},
        {"concave prism",
         [&](Mesh& m) {
             // An L shape, given clockwise.
             m.AddPrism(turned, {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1.f, Vec4(1.f));
         },
         2 * 4 + 6 * 2},
    };
    for (const Case& c : cases) {
        Mesh m(c.name);
        c.build(m);
        EXPECT_EQ(m.triangleCount(), c.triangles) << c.name;
        EXPECT_EQ(m.normals().size(), m.positions().size()) << c.name;
        EXPECT_EQ(m.colors().size(), m.positions().size()) << c.name;
        // Convex shapes: any interior point will do; the L prism is seen from a point inside its
        // corner square, which has every face of the L in front of it.
        Vec3 inside = (m.bounds().min + m.bounds().max) * 0.5f;
        if (c.name == "concave prism") inside = Vec3(turned * Vec4(0.5f, 0.5f, 0.f, 1.f));
        ExpectOutwardAndWoundToMatch(m, inside, c.name);
        for (const Vec3& n : m.normals()) EXPECT_NEAR(glm::length(n), 1.f, 1e-4f) << c.name;
    }
}

TEST(MeshShapes, ConcavePrismCoversItsOutlineExactly) {
    Mesh m;
    m.AddPrism(Mat4(1.f), {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1.f, Vec4(1.f));
    // The front cap's triangles add up to the L's area (3), none outside it.
    float area = 0.f;
    const auto& p = m.positions();
    const auto& idx = m.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        Vec3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        Vec3 face = glm::cross(b - a, c - a);
        if (glm::abs(face.z) > 1e-6f && a.z < 0.f) {
            area += glm::length(face) * 0.5f;
            Vec3 centroid = (a + b + c) / 3.f;
            EXPECT_FALSE(centroid.x > 1.f && centroid.y > 1.f) << "a cap triangle fills the L's notch";
        }
        // Front cap faces −z, back cap +z.
        if (glm::abs(face.z) > 1e-6f) {
            EXPECT_EQ(face.z > 0.f, a.z > 0.f);
        }
    }
    EXPECT_NEAR(area, 3.f, 1e-4f);
}

TEST(MeshShapes, PlaneFacesUpAndSplitsIntoCells) {
    Mesh m;
    m.AddPlane(Mat4(1.f), Vec2(10.f, 4.f), 5, 2, Vec4(1.f));
    EXPECT_EQ(m.vertexCount(), 6 * 3);
    EXPECT_EQ(m.triangleCount(), 5 * 2 * 2);
    EXPECT_EQ(m.bounds().min, Vec3(-5.f, 0.f, -2.f));
    EXPECT_EQ(m.bounds().max, Vec3(5.f, 0.f, 2.f));
    ExpectOutwardAndWoundToMatch(m, Vec3(0.f, -1.f, 0.f), "plane");
}

TEST(MeshShapes, ExtrusionPaintsEachQuadAndFacesLeftOfTheProfile) {
    // A straight road along z: a flat top from x −2 to 2, swept over three frames.
    std::vector<engine::ExtrusionFrame> path = {{Vec3(0, 0, 0)}, {Vec3(0, 0, 5)}, {Vec3(0, 0, 10)}};
    std::vector<Vec2> profile = {{-2.f, 0.f}, {0.f, 0.f}, {2.f, 0.f}};
    Mesh m;
    m.AddExtrusion(path, profile, false, [](int frame, int segment) {
        return Vec4(static_cast<float>(frame), static_cast<float>(segment), 0.f, 1.f);
    });
    EXPECT_EQ(m.triangleCount(), 2 * 2 * 2);
    ExpectOutwardAndWoundToMatch(m, Vec3(0.f, -1.f, 5.f), "road");
    // Quad (frame 1, segment 0) sits at x < 0, z from 5 to 10.
    for (size_t v = 0; v < m.positions().size(); ++v) {
        const Vec4& c = m.colors()[v];
        if (c.x == 1.f && c.y == 0.f) {
            EXPECT_LE(m.positions()[v].x, 0.f);
            EXPECT_GE(m.positions()[v].z, 5.f);
        }
    }
    // Closing the path adds the span from the last frame back to the first.
    Mesh loop;
    loop.AddExtrusion(path, profile, true, Vec4(1.f));
    EXPECT_EQ(loop.triangleCount(), 3 * 2 * 2);
}

TEST(MeshChanges, EveryChangeBumpsTheVersionAndCopiesGetTheirOwnId) {
    Mesh m;
    uint32_t v0 = m.version();
    m.AddBox(Mat4(1.f), Vec3(1.f), Vec4(1.f));
    uint32_t v1 = m.version();
    EXPECT_GT(v1, v0);
    m.SetColor(Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_GT(m.version(), v1);
    uint32_t v2 = m.version();
    m.EditPositions()[0].x = 3.f;
    EXPECT_GT(m.version(), v2);
    EXPECT_EQ(m.bounds().max.x, 3.f);

    Mesh copy(m);
    EXPECT_NE(copy.id(), m.id());
    EXPECT_EQ(copy.triangleCount(), m.triangleCount());
}

TEST(MeshChanges, AppendPlacesNormalsAndTintsColours) {
    Mesh part;
    part.AddBox(Mat4(1.f), Vec3(1.f), Vec4(1.f, 1.f, 1.f, 1.f));
    Mesh model;
    // Stretched 4× along x and turned 90° about y: the +x face ends up facing −z.
    Mat4 t = glm::rotate(Mat4(1.f), glm::radians(90.f), Vec3(0.f, 1.f, 0.f));
    t = glm::scale(t, Vec3(4.f, 1.f, 1.f));
    model.Append(part, t, Vec4(0.5f, 1.f, 1.f, 1.f));
    model.Append(model, glm::translate(Mat4(1.f), Vec3(0.f, 10.f, 0.f)));
    EXPECT_EQ(model.triangleCount(), 24);
    EXPECT_NEAR(model.bounds().max.y, 10.5f, 1e-5f);
    EXPECT_NEAR(model.bounds().max.z, 2.f, 1e-5f);
    for (const Vec3& n : model.normals()) EXPECT_NEAR(glm::length(n), 1.f, 1e-5f);
    EXPECT_EQ(model.colors()[0], Vec4(0.5f, 1.f, 1.f, 1.f));

    Mesh single;
    single.Append(part, t);
    EXPECT_NEAR(single.bounds().max.z, 2.f, 1e-5f);
    EXPECT_NEAR(single.bounds().max.x, 0.5f, 1e-5f);
    ExpectOutwardAndWoundToMatch(single, Vec3(0.f), "stretched and turned box");
}
