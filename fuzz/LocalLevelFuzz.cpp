// Feeds arbitrary text to the local level file's reader ("SelfLocalGameLevelData.csv") and asks
// every field of every row it holds (and of a few it does not), the way the race reads laps and
// time allowance from it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "game/data/ConvertTool.h"
#include "game/data/SelfLocalGameLevelData.h"
#include "game/data/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::SelfLocalGameLevelData& local = game::SelfLocalGameLevelData::Instance();
    local.FillFromText(text);
    if (local.GetDataRow() < 0) __builtin_trap();
    std::vector<int> ids{-1, 0, 1, 3, 2147483647};
    for (const std::string& row : game::TableReader::Read(text, "fuzz").rowIds) {
        int id = 0;
        if (game::ConvertTool::TryParseInt(row, id)) ids.push_back(id);
    }
    for (int id : ids) {
        local.IsIDExist(id);
        local.GetNode(id);
        local.GetContent(id);
        local.GetUseTime(id);
        local.GetCircleCount(id);
        local.GetStrOpponent(id);
        local.GetGameLevelModel(id);
        local.GetSceneType(id);
        local.GetRoadModelName(id);
        local.GetRoadPointID(id);
    }
    return 0;
}
