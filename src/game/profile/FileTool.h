#pragma once
// Files in the root data directory, addressed by bare file name. Writes replace the whole file
// atomically, so a crash mid-write leaves the old or the new file, never a torn one.

#include <optional>
#include <string>

#include "engine/Files.h"

namespace game {

class FileTool {
  public:
    // Stored setting remembering the first data directory seen.
    static constexpr const char* kDataPathSetting = "DataPath";

    // The data directory followed by "/"; the remembered "DataPath" when the platform has none.
    static std::string RootPath();
    static bool IsFileExists(const std::string& name);
    // The first line (without its line end) when `onlyreadline`, else the whole text; nothing
    // when the file cannot be read.
    static std::optional<std::string> ReadFile(const std::string& name, bool onlyreadline);
    // The whole file, telling a missing file from one that could not be read.
    static engine::Files::ReadResult Read(const std::string& name);
    // Creates or replaces the whole file; false (with a log line, and the reason in `error`)
    // when it could not be written.
    static bool createORwriteFile(const std::string& name, const std::string& text,
                                  std::string* error = nullptr);
    // Moves the file aside to the first free name of `name + suffix`, `name + suffix + ".1"`, …;
    // returns the name used, or nothing when it could not be moved.
    static std::optional<std::string> MoveAside(const std::string& name, const std::string& suffix);
};

}  // namespace game
