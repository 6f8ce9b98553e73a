// Feeds arbitrary text to the table reader alone, and every cell it reads to the cell parsers
// (lists, vectors, dictionaries). Every table's own getters have a target of their own
// (TableGettersFuzz), and so does the content check (ContentCheckFuzz).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/data/ConvertTool.h"
#include "game/data/TableReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    game::TableContent raw = game::TableReader::Read(text, "Data/Fuzz");
    for (const std::string& column : raw.columns) {
        for (const std::string& row : raw.rowIds) {
            const std::string& cell = raw.cells[column + "_" + row];
            game::ConvertTool::StringToAnyTypeArray<float>(cell, '|');
            game::ConvertTool::StringToVector3Array(cell, '|', ',');
            game::ConvertTool::ToDictionary(cell, ',', '{', '}');
        }
    }

    return 0;
}
