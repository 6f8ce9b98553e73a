/*
 * Opens a hidden window for its graphics context, draws a World into a fixed-size render target
 * and reads the pixels back as an image. The constructor makes the window, the renderer and the
 * target in that order, and Draw uses the last two unchecked, so a caller asks Ready() first. The
 * free functions supply what a test scene needs around its subject: camera, sun, floor, picture
 * path and a pixel reader.
 */
#include "LookScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "TestOutput.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"

namespace looktest {

OffscreenView::OffscreenView(int width, int height) : width_(width), height_(height) {
    render::GlWindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    window_ = render::GlWindow::Create(o, &why_);
    // Each failed step returns early, leaving ready_ false and the reason in why_.
    if (!window_) return;
    renderer_ = std::make_unique<render::Renderer>();
    if (!renderer_->Init(window_->isGles(), &why_)) return;
    target_ = std::make_unique<render::RenderTarget>();
    if (!target_->Create(width, height, 0)) {
        why_ = "no offscreen render target";
        return;
    }
    ready_ = true;
}

render::Image OffscreenView::Draw(const engine::World& world) {
    target_->Bind();
    stats_ = renderer_->Render(world, width_, height_);
    return target_->Read();
}

std::string PicturePath(const std::string& name) {
    const char* dir = std::getenv("MR_LOOKS_DIR");
    // An empty variable counts as unset. With MR_LOOKS_DIR=/tmp/p the name "ink" gives
    // /tmp/p/looks-ink.png.
    std::filesystem::path base = dir && *dir ? std::filesystem::path(dir) : testoutput::PictureDirectory();
    return (base / ("looks-" + name + ".png")).string();
}

engine::Camera* AddCameraLookingAt(engine::World& world, const engine::Vec3& position,
                                   const engine::Vec3& target) {
    engine::Node* n = world.CreateNode("Main Camera");
    n->SetTag(std::string(engine::Camera::kMainCameraTag));
    n->SetPosition(position);
    n->LookAt(target);
    auto* camera = n->AddComponent<engine::Camera>();
    camera->fieldOfView = 40.f;
    return camera;
}

engine::Light* AddSun(engine::World& world) {
    engine::Node* n = world.CreateNode("Sun");
    n->SetEulerAngles(engine::Vec3(50.f, 150.f, 0.f));
    return n->AddComponent<engine::Light>();
}

void AddFloor(engine::World& world, float size, const engine::Vec4& color) {
    auto mesh = std::make_shared<engine::Mesh>("floor");
    mesh->AddPlane(engine::Mat4(1.f), engine::Vec2(size), 2, 2, color);
    world.CreateNode("floor")->AddComponent<engine::MeshRenderer>(mesh);
}

engine::Vec3 Color(const render::Image& image, int x, int y) {
    const render::Rgba p = image.At(x, y);
    // A channel of 51 becomes 0.2. The length of white is therefore about 1.73, not 1, which
    // matters when choosing a brightness threshold.
    return engine::Vec3(p.r, p.g, p.b) / 255.f;
}

}  // namespace looktest
