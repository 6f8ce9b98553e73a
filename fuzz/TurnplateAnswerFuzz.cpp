// Feeds arbitrary text to the lucky wheel as the prize service's answer to each of its requests,
// as a hostile or broken service could send it, then draws with whatever weights it left.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/activities/OnlineActivityData.h"
#include "game/activities/TurnplateControllor.h"
#include "game/activities/TurnplateDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        engine::Log::SetConsole(false);
        // The answers write the phone-credit balance into the profile: a throw-away one.
        static std::string dir = (std::filesystem::temp_directory_path() / "mr-fuzz-wheel-XXXXXX").string();
        if (mkdtemp(dir.data())) engine::Files::SetDataDirectory(dir);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return true;
    }();
    (void)once;
    const std::string text(reinterpret_cast<const char*>(data), size);
    using Url = game::OnlineActivityData::UrlType;
    game::TurnplateControllor wheel;
    for (Url type : {Url::PostPhoneInfoUrl, Url::GetDataStateInfoUrl, Url::GetUserStateUrl,
                     Url::PostAwardInfoUrl, Url::PostUserInfoUrl})
        wheel.AnalyzeJsonData(text, type);
    // Whatever the service sent, only the eight sectors can come up.
    game::TurnplateDraw draw;
    draw.SetWeights(wheel.iArrServerProbability);
    for (int r : {1, draw.Total() / 2, draw.Total()}) {
        const std::optional<int> sector = draw.SectorFor(r);
        if (sector && (*sector < 0 || *sector > 7)) __builtin_trap();
        if (draw.Total() > 0 && r >= 1 && !sector) __builtin_trap();
    }
    // The request bodies stay JSON objects whatever the answer held.
    const std::string merged = game::TurnplateControllor::CombineJsonData(text, wheel.activityTypeData);
    if (merged.empty() || merged.front() != '{' || merged.back() != '}') __builtin_trap();
    return 0;
}
