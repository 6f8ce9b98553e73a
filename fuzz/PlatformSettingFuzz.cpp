// Feeds arbitrary text to the reader of the configuration resource "UIScene/PlatformSetting.json"
// and sends the same text to every host message as its argument.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/AudioBackend.h"
#include "engine/AudioNullBackend.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"

namespace {

// The world and the setting are created on the first call only, so every later input works on the
// same setting object rather than on a new one.
game::PlatformSetting& Setting() {
    static game::PlatformSetting* setting = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        engine::AudioBackend::Install(std::make_unique<engine::AudioNullBackend>());
        game::PlayerData::ResetInstance(
            std::make_unique<game::PlayerData>(game::JsonValue::MakeObject(), game::JsonValue::MakeObject()));
        (new engine::World())->MakeCurrent();
        return game::PlatformSetting::Instance();
    }();
    return *setting;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::PlatformSetting& setting = Setting();
    // The fuzzer's buffer has no terminating NUL, so the length is passed along; NUL bytes inside
    // the input stay part of the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    setting.LoadResourceText(text, "UIScene/PlatformSetting.json");
    for (const char* method :
         {"SetPlayBreathingEffectState", "SetPlayFingerGuideState", "SetPlatformType", "SetChannelType",
          "SetPayVersionType", "SetShowMoreGame", "SetShowAboutInfo", "SetTelephoneNumber",
          "SetGameMusicEnable", "SetOpenActivity", "SetOpenExchangeActivity", "SetOpenSmashEgg",
          "SetOpenLuckyNumbersActivity", "SetOpenClearanceRedPaper", "SetOpenGamePlayingActivity",
          "SetIsShowComplainBtn"}) {
        // A false return stops the run, so each name in the list has to be accepted with whatever
        // text comes as its argument, empty or malformed text included. A message renamed in the
        // setting has to be renamed here too, or this trap fires on the first input.
        if (!setting.OnHostMessage(method, text)) __builtin_trap();
    }
    // The profile's build values as Init reads them back.
    setting.Init();
    return 0;
}
