// Feeds arbitrary words to the command line (NUL bytes split the input into arguments), and the
// `--host-message` arguments it accepts to the build configuration, as the host's messages reach
// it. Options it accepts fit together; a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"

namespace {

// The world the build configuration lives in, with a profile held in memory.
engine::World& Game() {
    static engine::World* world = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
        game::PlayerData::ResetInstance(
            std::make_unique<game::PlayerData>(game::JsonValue::MakeObject(), game::JsonValue::MakeObject()));
        auto* w = new engine::World();
        w->MakeCurrent();
        game::PlatformSetting::Instance();
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::World& world = Game();
    std::vector<std::string> words{"mecharally"};
    std::string word;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    app::Options opts;
    std::string error;
    if (!app::ParseCommandLine(static_cast<int>(words.size()), argv.data(), opts, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!app::CheckCombination(opts, error)) __builtin_trap();
    for (const auto& [method, argument] : opts.hostMessages)
        engine::HostBridge::SendMessage(world, game::PlatformSetting::kNodeName, method, argument);
    return 0;
}
