#include "app/HeadlessApp.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "engine/Application.h"
#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/Files.h"
#include "engine/GameLoop.h"
#include "engine/HostBridge.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/data/PlatformSetting.h"

namespace app {
namespace {

// Hands the host's queued messages to their nodes once per frame, after every Update.
class HostMessagePump : public engine::Component {
  public:
    void LateUpdate() override { engine::HostBridge::DeliverQueued(*world()); }
};

}  // namespace

int RunHeadless(const Options& opts) {
    if (!opts.headless) {
        std::fprintf(stderr,
                     "mecharally: this build has no window yet; run it with --headless "
                     "(for example: mecharally --headless --frames 300)\n");
        return 2;
    }
    engine::Application::isEditor = opts.dev;
    engine::Log::SetConsole(opts.dev);
    if (!opts.dataDir.empty()) engine::Files::SetDataDirectory(opts.dataDir);
    if (opts.fps >= 0) engine::Application::targetFrameRate = opts.fps;
    engine::Random::InitState(opts.seedSet ? opts.seed : static_cast<uint32_t>(std::time(nullptr)));

    // No sound device headless: the null back-end keeps the same bookkeeping on the game clock.
    engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());

    engine::World world;
    if (!opts.leaderboardUrl.empty()) engine::Http::SetLeaderboardUrl(opts.leaderboardUrl);
    engine::Node* hostMessages = world.CreateNode("HostMessages");
    hostMessages->DontDestroyOnLoad();
    hostMessages->AddComponent<HostMessagePump>();
    // The build configuration hears the host's messages; it is made here so that the messages of
    // the command line have their receiver from the first frame.
    game::PlatformSetting::Instance();
    for (const auto& [method, argument] : opts.hostMessages)
        engine::HostBridge::QueueMessage(game::PlatformSetting::kNodeName, method, argument);
    engine::GameLoop loop(world, engine::GameLoop::Clock::Simulated);
    loop.SetUncapped(opts.uncapped);
    if (opts.frames >= 0) {
        loop.RunFrames(opts.frames);
    } else {
        loop.Run([] { return true; });
    }
    engine::Http::Shutdown();
    engine::AudioBackend::Shutdown();
    std::printf("{\"frames\":%d,\"time\":%.3f}\n", loop.framesRun(), static_cast<double>(engine::Time::time));
    return 0;
}

}  // namespace app
