// Each hero car and robot form drawn alone from a three-quarter view: the picture is kept (set
// MR_LOOKS_DIR to look at it) and the hero's own colour must be what the model mostly shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LookScene.h"
#include "engine/Collider.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "game/data/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/RoadItemModels.h"
#include "game/models/looks/HeroKartBody.h"
#include "game/models/looks/TrafficCarLook.h"

namespace {

using engine::Vec3;

// Share of the picture within reach of `color` (each channel within 0.2 after lighting), which
// the lit paint lands in on the sunny and the shaded sides alike.
float ShareNear(const render::Image& image, const Vec3& color) {
    int near = 0;
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            const Vec3 c = looktest::Color(image, x, y);
            // Compare the hue, not the brightness: scale both to the same largest channel.
            const float m = glm::max(c.x, glm::max(c.y, c.z));
            const float mc = glm::max(color.x, glm::max(color.y, color.z));
            if (m < 0.15f) continue;
            const Vec3 d = glm::abs(c / m - color / mc);
            if (d.x < 0.2f && d.y < 0.2f && d.z < 0.2f) ++near;
        }
    }
    // The pixels of one quarter of the picture (whole pixels: an odd side leaves its middle out).
    const int quarter = (image.width / 2) * (image.height / 2);
    return static_cast<float>(near) / static_cast<float>(quarter);
}

// Returns nothing because the ASSERT macros leave the function with a bare return. A failed one
// ends this portrait, and the caller's loop still goes on to the next model.
void Portrait(std::string_view name, const Vec3& eye, const Vec3& target) {
    looktest::OffscreenView view(480, 360);
    ASSERT_TRUE(view.Ready()) << view.why();
    game::RaceModels::Register();
    engine::World world;
    engine::Node* model = engine::PrefabRegistry::Instance().Build(name, world);
    ASSERT_NE(model, nullptr);
    looktest::AddCameraLookingAt(world, eye, target);
    looktest::AddSun(world);
    looktest::AddFloor(world, 60.f);
    world.Step(0.02f);
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath(std::string(name))));
    const Vec3 paint(game::looks::HeroKartBody::Colors(name).paint);
    // The floor and background are part of the total, which is why the bar is low: 3% of 43200
    // samples is 1296.
    EXPECT_GT(ShareNear(image, paint), 0.03f) << "the hero's colour hardly shows on " << name;
}

TEST(PortraitRenderTest, EveryHeroCarShowsItsColourFromAThreeQuarterView) {
    for (std::string_view name : game::names::kHeroCars) {
        SCOPED_TRACE(std::string(name));
        Portrait(name, Vec3(5.5f, 3.2f, 6.5f), Vec3(0.f, 0.8f, 0.f));
    }
}

TEST(PortraitRenderTest, EveryRobotFormShowsItsColourFromAThreeQuarterView) {
    for (std::string_view name : game::names::kRobots) {
        SCOPED_TRACE(std::string(name));
        Portrait(name, Vec3(6.f, 4.f, 7.2f), Vec3(0.f, 2.3f, 0.f));
    }
}

TEST(PortraitRenderTest, TheTrafficAndObstaclesLineUpEachOneSeen) {
    looktest::OffscreenView view(1280, 480);
    ASSERT_TRUE(view.Ready()) << view.why();
    game::RaceModels::Register();
    engine::World world;
    std::vector<std::pair<std::string, Vec3>> placed;
    float x = 0.f;
    for (const auto& t : game::names::kItemTemplates) {
        if (!game::RoadItemModels::IsCar(t.name)) continue;
        engine::Node* root = game::RoadItemModels::Build(world, t.name);
        ASSERT_NE(root, nullptr);
        // The box's width spaces the row and its height sets where the picture is sampled, so the
        // collider must sit on the root itself.
        const Vec3 size = root->GetComponent<engine::BoxCollider>()->size;
        engine::Node* shell = root->Find(std::string(t.name) + "che");
        game::looks::TrafficCarLook::Dress(*shell, t.name, size);
        // Half the width plus 1.5 is added before and after placing, which leaves 3 units between
        // neighbours whatever their widths. Widths 2 and 3 give centres 2.5 and 8, with facing
        // edges at 3.5 and 6.5.
        x += size.x * 0.5f + 1.5f;
        root->SetPosition(Vec3(x, 0.f, 0.f));
        placed.emplace_back(std::string(t.name), Vec3(x, size.y * 0.7f, 0.f));
        x += size.x * 0.5f + 1.5f;
    }
    // By now x is the length of the whole row, so half of it aims the camera at the middle.
    engine::Camera* camera =
        looktest::AddCameraLookingAt(world, Vec3(x * 0.5f + 6.f, 15.f, 36.f), Vec3(x * 0.5f, 1.f, 0.f));
    looktest::AddSun(world);
    looktest::AddFloor(world, 200.f, engine::Vec4(0.3f, 0.31f, 0.34f, 1.f));
    world.Step(0.02f);
    const render::Image image = view.Draw(world);
    EXPECT_TRUE(image.WritePng(looktest::PicturePath("traffic")));
    const Vec3 floor = looktest::Color(image, 4, image.height - 4);
    for (const auto& [name, centre] : placed) {
        const Vec3 at = camera->WorldToScreenPoint(centre);
        // The screen point's y is flipped to get an image row: y = 100 in a picture 480 high reads
        // row 380.
        const Vec3 c = looktest::Color(image, static_cast<int>(at.x), image.height - static_cast<int>(at.y));
        EXPECT_GT(glm::length(c - floor), 0.08f) << name << " is not drawn where it stands";
    }
}

}  // namespace
