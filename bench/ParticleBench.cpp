// The particles and the speed-up blur: building the billboards of a busy race frame (twenty of
// the game's own effects playing at once, no GL), and what the radial blur adds to a 720p frame
// on this machine's OpenGL.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "game/models/EffectModels.h"
#include "render/GlWindow.h"
#include "render/ParticleBatch.h"
#include "render/RenderTarget.h"
#include "render/Renderer.h"

namespace {

using engine::Vec3;
using engine::Vec4;

// Effects along the road ahead of the camera: three cars with dust and sparks at every wheel and
// a shield, a speed-up or a magnet each, a fourth stunned by lightning, and a blast, a coin
// sparkle and a crash going off — twenty effects playing, each half a second into its play.
engine::Camera* BuildBusyRace(engine::World& world) {
    engine::Node* eye = world.CreateNode("Main Camera");
    eye->SetPosition(Vec3(0.f, 8.5f, -12.f));
    eye->SetEulerAngles(Vec3(20.f, 0.f, 0.f));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fog = true;
    const std::string_view perCar[] = {"FX_taihen01", "FX_huohua02", "FX_taihen01", "FX_huohua02"};
    const std::string_view extras[] = {"FX_hudun02", "FX_wudijiasu01_hg", "FX_citie01_hg", "FX_xuanyun01_hg"};
    int built = 0;
    auto place = [&](std::string_view name, const Vec3& at) {
        engine::Node* fx = game::EffectModels::Build(world, name);
        if (!fx) return;
        fx->SetPosition(at);
        fx->GetComponent<engine::ParticleSystem>()->Play(true);
        for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>()) ps->SetTime(0.5f);
        ++built;
    };
    for (int car = 0; car < 3; ++car) {
        const Vec3 at(static_cast<float>(car) * 5.f - 5.f, 0.f, 10.f + static_cast<float>(car) * 12.f);
        for (int i = 0; i < 4; ++i)
            place(perCar[i], at + Vec3(i % 2 ? 1.2f : -1.2f, 0.f, i < 2 ? 1.4f : -1.3f));
        place(extras[car], at);
    }
    place(extras[3], Vec3(4.f, 0.f, 50.f));
    place("FX_shandian01_hg", Vec3(4.f, 0.f, 50.f));
    place("FX_baozha02_hg", Vec3(-3.f, 0.f, 30.f));
    place("FX_jinbi01_hg", Vec3(2.f, 0.f, 14.f));
    place("explosion", Vec3(0.f, 1.f, 22.f));
    return built == 20 ? camera : nullptr;
}

// Walking the systems, simulating every particle and expanding the quads of both batches.
void BM_ParticleBatchBuildBusyRace(benchmark::State& state) {
    engine::World world;
    engine::Camera* camera = BuildBusyRace(world);
    if (!camera) {
        state.SkipWithError("the effects were not all built");
        return;
    }
    render::ParticleBatch batch;
    for (auto _ : state) {
        batch.Build(world, *camera);
        benchmark::DoNotOptimize(batch.additive.data());
        benchmark::DoNotOptimize(batch.blended.data());
    }
    state.counters["systems"] = batch.systems;
    state.counters["particles"] = batch.particles;
    state.counters["particles/s"] = benchmark::Counter(static_cast<double>(batch.particles),
                                                       benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ParticleBatchBuildBusyRace)->Unit(benchmark::kMicrosecond);

// A 720p frame of a simple race view with the busy effects, without (0) and with (1) the blur.
void BM_RenderEffectsFrame720p(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    render::GlWindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.hidden = true;
    o.vsync = false;
    std::string error;
    auto window = render::GlWindow::Create(o, &error);
    auto renderer = std::make_unique<render::Renderer>();
    render::RenderTarget target;
    if (!window || !renderer->Init(window->isGles(), &error) || !target.Create(1280, 720, 0)) {
        state.SkipWithError(error.empty() ? "no offscreen target" : error.c_str());
        return;
    }
    engine::World world;
    engine::Camera* camera = BuildBusyRace(world);
    if (!camera) {
        state.SkipWithError("the effects were not all built");
        return;
    }
    world.CreateNode("Sun")->AddComponent<engine::Light>();
    auto ground = std::make_shared<engine::Mesh>("ground");
    ground->AddPlane(engine::Mat4(1.f), engine::Vec2(400.f), 8, 8, Vec4(0.36f, 0.37f, 0.4f, 1.f));
    world.CreateNode("ground")->AddComponent<engine::MeshRenderer>(ground);
    camera->postEffect = state.range(0) != 0;
    render::FrameStats stats;
    for (auto _ : state) {
        target.Bind();
        stats = renderer->Render(world, 1280, 720);
        // Reading the picture back waits for the frame, as a swap would.
        benchmark::DoNotOptimize(target.Read().pixels.size());
    }
    state.counters["blur"] = static_cast<double>(state.range(0));
    state.counters["particles"] = stats.particles;
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["postCopies"] = stats.postCopies;
}
BENCHMARK(BM_RenderEffectsFrame720p)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
