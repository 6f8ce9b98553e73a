// Feeds arbitrary text to the reader of "settings.txt". Whatever it keeps, it writes back in a
// form that reads back to the same values: a round trip through the file changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Settings::LoadText(text);
    const std::string written = engine::Settings::Text();
    // The typed reads never fail, whatever a value holds.
    for (const char* key : {"KeyString", "DataPath", "HttpTimeoutSeconds", "Quality"}) {
        engine::Settings::GetString(key);
        engine::Settings::GetInt(key, 7);
        engine::Settings::GetFloat(key, 0.5f);
    }
    if (engine::Settings::LoadText(written) != 0) __builtin_trap();
    if (engine::Settings::Text() != written) __builtin_trap();
    return 0;
}
