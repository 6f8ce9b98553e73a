// Each hero car and robot form drawn alone from a three-quarter view: the picture is kept (set
// MR_LOOKS_DIR to look at it) and the hero's own colour must be what the model mostly shows.
#include <gtest/gtest.h>

#include <string>

#include "LookScene.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "game/models/Names.h"
#include "game/models/RaceModels.h"
#include "game/models/looks/HeroKartBody.h"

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
    return static_cast<float>(near) / static_cast<float>((image.width / 2) * (image.height / 2));
}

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

}  // namespace
