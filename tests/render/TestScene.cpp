/*
 * Builds test scenes node by node and runs the offscreen drawing behind the render tests. The Add
 * functions return the component they attach, so a test can adjust it before drawing. The fixture
 * opens a hidden window for the API under test, then makes a renderer and a target in its context,
 * and `Draw` sends one frame through them into an image.
 */
#include "TestScene.h"

namespace render {
// Lives in `render` because GoogleTest finds PrintTo through the namespace of its argument's type.
void PrintTo(GlApi api, std::ostream* os) {
    *os << (api == GlApi::Es ? "Es" : "Desktop");
}
}  // namespace render

namespace rtest {

engine::Camera* AddCamera(engine::World& world, const Vec3& position, const Vec3& euler) {
    engine::Node* n = world.CreateNode("Main Camera");
    n->SetTag(std::string(engine::Camera::kMainCameraTag));
    n->SetPosition(position);
    n->SetEulerAngles(euler);
    auto* c = n->AddComponent<engine::Camera>();
    c->skyTopColor = kSkyTop;
    c->skyHorizonColor = kSkyHorizon;
    return c;
}

engine::Light* AddSun(engine::World& world) {
    engine::Node* n = world.CreateNode("Sun");
    n->SetEulerAngles(Vec3(50.f, 30.f, 0.f));
    auto* l = n->AddComponent<engine::Light>();
    l->ambientSkyColor = Vec3(0.5f);
    l->ambientGroundColor = Vec3(0.4f);
    return l;
}

engine::MeshRenderer* AddBox(engine::World& world, const Vec3& position, const Vec3& size, const Vec4& color,
                             const std::string& name) {
    // Each box gets a mesh of its own, so a test can recolour or break one without touching the
    // others.
    auto mesh = std::make_shared<engine::Mesh>(name);
    mesh->AddBox(engine::Mat4(1.f), size, Vec4(1.f));
    engine::Node* n = world.CreateNode(name);
    n->SetPosition(position);
    return n->AddComponent<engine::MeshRenderer>(mesh, color);
}

engine::MeshRenderer* AddGround(engine::World& world, float size, float y, const Vec4& color) {
    auto mesh = std::make_shared<engine::Mesh>("ground");
    mesh->AddPlane(engine::Mat4(1.f), engine::Vec2(size), 4, 4, Vec4(1.f));
    engine::Node* n = world.CreateNode("ground");
    n->SetPosition(Vec3(0.f, y, 0.f));
    return n->AddComponent<engine::MeshRenderer>(mesh, color);
}

Vec3 Channels(const render::Rgba& p) {
    return Vec3(p.r, p.g, p.b) / 255.f;
}

bool Near(const render::Rgba& p, const Vec3& expected, float tolerance) {
    // Alpha is not compared. A tolerance of 0.04 is 10.2 steps of 255, so a channel may be off by
    // 10 but not by 11.
    Vec3 d = glm::abs(Channels(p) - expected);
    return d.x <= tolerance && d.y <= tolerance && d.z <= tolerance;
}

// A derived fixture that wants another size must set `width` and `height` before calling this.
// When an assertion here fails, GoogleTest skips the test body but still runs TearDown, where
// resetting an empty pointer does nothing.
void RenderFixture::SetUp() {
    render::GlWindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    o.api = GetParam();
    std::string error;
    window = render::GlWindow::Create(o, &error);
    ASSERT_TRUE(window) << "No OpenGL context for the render tests (" << error
                        << "). They need Mesa's EGL and SDL_VIDEODRIVER=offscreen.";
    renderer = std::make_unique<render::Renderer>();
    ASSERT_TRUE(renderer->Init(window->isGles(), &error)) << error;
    target = std::make_unique<render::RenderTarget>();
    ASSERT_TRUE(target->Create(width, height, 0));
}

void RenderFixture::TearDown() {
    // The window goes last, since the other two were created in its context.
    target.reset();
    renderer.reset();
    window.reset();
}

render::Image RenderFixture::Draw(const engine::World& world) {
    target->Bind();
    renderer->Render(world, width, height);
    return target->Read();
}

std::string ApiName(const ::testing::TestParamInfo<render::GlApi>& info) {
    return info.param == render::GlApi::Es ? "Es" : "Desktop";
}

}  // namespace rtest
