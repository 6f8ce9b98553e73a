// The renderer on this machine's OpenGL (llvmpipe without a GPU): a race-sized scene drawn at
// 1280 × 720 offscreen, and the scene walk that gathers what a camera sees.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/World.h"
#include "render/DrawList.h"
#include "render/GlWindow.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace {

using engine::Mat4;
using engine::Mesh;
using engine::Vec3;
using engine::Vec4;

// Moves only, with no turn or scale. A rotation applied to the result, as the wheels do, turns the
// part about its own centre and leaves its place in the car alone.
Mat4 At(const Vec3& p) {
    return glm::translate(Mat4(1.f), p);
}

// All parts go into one mesh, so a car is a single MeshRenderer however many boxes and wheels it
// has. The origin lies on the ground: the wheels' centres sit at 0.45, the same as their radius,
// so they just touch y = 0.
std::shared_ptr<Mesh> Car() {
    auto m = std::make_shared<Mesh>("car");
    m->AddBox(At(Vec3(0.f, 0.9f, 0.f)), Vec3(2.4f, 0.8f, 4.4f), Vec4(0.9f, 0.2f, 0.1f, 1.f));
    m->AddBox(At(Vec3(0.f, 1.6f, -0.3f)), Vec3(2.f, 0.7f, 2.f), Vec4(0.6f, 0.8f, 0.9f, 1.f));
    // Four wheels, at x = ±1.25 and z = ±1.4. The quarter turn about Z (1.5708 radians) lays the
    // upright cylinder on its side, so that its axis runs across the car.
    for (float x : {-1.25f, 1.25f})
        for (float z : {-1.4f, 1.4f})
            m->AddCylinder(glm::rotate(At(Vec3(x, 0.45f, z)), 1.5708f, Vec3(0.f, 0.f, 1.f)), 0.45f, 0.45f,
                           0.5f, 12, Vec4(0.1f, 0.1f, 0.1f, 1.f));
    // A driver's head, the busiest part of a hero car.
    m->AddSphere(At(Vec3(0.f, 2.3f, 0.f)), 0.4f, 2, Vec4(1.f, 0.8f, 0.6f, 1.f));
    return m;
}

// A straight race view: road, five cars, ten traffic cars, thirty pickups, eighty trees.
void BuildRace(engine::World& world) {
    // Renderer::Render is given only the world, and the draw list benchmark looks the camera up by
    // type, so the scene has to hold one.
    engine::Node* cam = world.CreateNode("Main Camera");
    cam->SetPosition(Vec3(0.f, 8.5f, -12.f));
    cam->SetEulerAngles(Vec3(20.f, 0.f, 0.f));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fog = true;
    world.CreateNode("Sun")->AddComponent<engine::Light>()->node()->SetEulerAngles(Vec3(50.f, -30.f, 0.f));
    auto ground = std::make_shared<Mesh>("ground");
    ground->AddPlane(Mat4(1.f), engine::Vec2(1200.f), 8, 8, Vec4(0.4f, 0.7f, 0.3f, 1.f));
    world.CreateNode("ground")->AddComponent<engine::MeshRenderer>(ground);
    auto road = std::make_shared<Mesh>("road");
    std::vector<engine::ExtrusionFrame> path;
    // 120 frames, 4 units apart, from z = -20 to z = 456. The height of 0.02 keeps the road
    // surface from lying in the same plane as the ground, where the two would flicker through each
    // other.
    for (int i = 0; i < 120; ++i) path.push_back({Vec3(0.f, 0.02f, static_cast<float>(i) * 4.f - 20.f)});
    // The cross-section is a flat lane 40 units wide between two shoulders, each 2 wide and raised
    // by 0.3.
    road->AddExtrusion(path,
                       {{-22.f, 0.3f}, {-20.f, 0.3f}, {-20.f, 0.f}, {20.f, 0.f}, {20.f, 0.3f}, {22.f, 0.3f}},
                       false, [](int f, int) { return f % 2 ? Vec4(0.9f) : Vec4(0.3f, 0.3f, 0.35f, 1.f); });
    world.CreateNode("road")->AddComponent<engine::MeshRenderer>(road);
    auto car = Car();
    // Racing cars and traffic are the same here: 15 nodes sharing one mesh, in five columns from x
    // = -14 to 14, each 12 units further on. Car 7 stands at x = 2 * 7 - 14 = 0 and z = 7 * 12 + 6
    // = 90.
    for (int i = 0; i < 15; ++i) {
        engine::Node* n = world.CreateNode("car");
        n->SetPosition(Vec3(static_cast<float>(i % 5) * 7.f - 14.f, 0.f, static_cast<float>(i) * 12.f + 6.f));
        n->AddComponent<engine::MeshRenderer>(car)->castBlobShadow = true;
    }
    auto coin = std::make_shared<Mesh>("coin");
    coin->AddCylinder(glm::rotate(Mat4(1.f), 1.5708f, Vec3(1.f, 0.f, 0.f)), 0.8f, 0.8f, 0.2f, 16,
                      Vec4(1.f, 0.85f, 0.1f, 1.f));
    // Three columns at x = -6, 0 and 6, from z = 10 to z = 155. The mesh was turned about X, so
    // the coins stand on edge with their flat sides along the road.
    for (int i = 0; i < 30; ++i)
        world.CreateNode("coin")->AddComponent<engine::MeshRenderer>(coin)->node()->SetPosition(
            Vec3(static_cast<float>(i % 3) * 6.f - 6.f, 1.f, static_cast<float>(i) * 5.f + 10.f));
    auto tree = std::make_shared<Mesh>("tree");
    tree->AddCylinder(At(Vec3(0.f, 1.f, 0.f)), 0.35f, 0.3f, 2.f, 6, Vec4(0.45f, 0.3f, 0.2f, 1.f));
    tree->AddCylinder(At(Vec3(0.f, 3.5f, 0.f)), 2.f, 0.f, 3.5f, 7, Vec4(0.2f, 0.55f, 0.25f, 1.f));
    // Even trees stand on the left and odd ones on the right, 6 units apart in z, so neighbours on
    // one side are 12 apart. The last is at z = 474.
    for (int i = 0; i < 80; ++i)
        world.CreateNode("tree")->AddComponent<engine::MeshRenderer>(tree)->node()->SetPosition(
            Vec3(i % 2 ? 30.f : -30.f, 0.f, static_cast<float>(i) * 6.f));
}

// Members are destroyed in reverse order, so the target and the renderer go before the window
// whose context they were made in. Keep the window declared first.
struct Gl {
    std::unique_ptr<render::GlWindow> window;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<render::RenderTarget> target;
    std::string error;

    // The window comes first because the renderer's Init asks it whether the context is GLES. A
    // failure returns at once and can leave the later pointers null, so callers must stop on
    // false. A video driver already set in the environment is kept, since setenv is told not to
    // overwrite.
    bool Open(int width, int height) {
        // No display is needed: EGL gives the context.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        render::GlWindowOptions o;
        o.width = width;
        o.height = height;
        o.hidden = true;
        // Waiting for a display refresh would be counted as render time.
        o.vsync = false;
        window = render::GlWindow::Create(o, &error);
        if (!window) return false;
        renderer = std::make_unique<render::Renderer>();
        if (!renderer->Init(window->isGles(), &error)) return false;
        target = std::make_unique<render::RenderTarget>();
        return target->Create(width, height, static_cast<int>(0));
    }
};

// One frame of the race view at 1280 × 720, waiting until the driver has finished it.
void BM_RenderRaceFrame720p(benchmark::State& state) {
    Gl gl;
    if (!gl.Open(1280, 720)) {
        state.SkipWithError(gl.error.c_str());
        return;
    }
    int samples = static_cast<int>(state.range(0));
    // Open made the target without multisampling; this sets it up again with the sample count of
    // the run, 0 or 4.
    gl.target->Create(1280, 720, samples);
    engine::World world;
    BuildRace(world);
    render::FrameStats stats;
    for (auto _ : state) {
        gl.target->Bind();
        stats = gl.renderer->Render(world, 1280, 720);
        // Reading one pixel waits for the frame, as a swap would.
        benchmark::DoNotOptimize(gl.target->Read().pixels.size());
    }
    // These come from the last frame. Nothing moves or steps the world between frames, so the
    // scene is the same in each.
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["samples"] = samples;
}
// Wall time is what counts: llvmpipe or a GPU works outside this thread, and its CPU time would
// miss that.
BENCHMARK(BM_RenderRaceFrame720p)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gathering, culling and sorting what the camera sees (no GL).
void BM_DrawListBuildRace(benchmark::State& state) {
    engine::World world;
    BuildRace(world);
    // Used without a null check, because BuildRace adds a camera unconditionally.
    auto* camera = world.FindObjectOfType<engine::Camera>();
    render::DrawList list;
    for (auto _ : state) {
        list.Build(world, *camera);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["drawn"] = static_cast<double>(list.opaque.size() + list.transparent.size());
    state.counters["culled"] = list.culled;
}
BENCHMARK(BM_DrawListBuildRace)->Unit(benchmark::kMicrosecond);

}  // namespace
