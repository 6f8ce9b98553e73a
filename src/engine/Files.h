#pragma once
// The data directory and whole-file reads and writes. Writes replace a file atomically: the new
// text goes to a temporary file beside it, is flushed to disk, then renamed over the old one, so a
// crash leaves either the old or the new file, never a torn one.

#include <optional>
#include <string>

namespace engine {

class Files {
  public:
    // Where the player's files live: `--data-dir`, else $XDG_DATA_HOME/mecharally, else
    // ~/.local/share/mecharally. Created on first use.
    static const std::string& DataDirectory();
    // Overrides the data directory (the `--data-dir` option and tests).
    static void SetDataDirectory(const std::string& dir);
    // The game's read-only assets ("Data/…", …): `MR_ASSETS`, else next to the program, else the
    // source tree's assets.
    static const std::string& AssetDirectory();
    static void SetAssetDirectory(const std::string& dir);

    // Path of a file in the data directory.
    static std::string DataPath(const std::string& fileName);
    // Path of an asset.
    static std::string AssetPath(const std::string& relative);

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);
    // Replaces the file atomically; false (with a log line) on failure, the old file untouched.
    // The new file is flushed to the disk before it replaces the old one, unless writes were
    // made not durable (a throw-away profile that is deleted when the run ends).
    static bool WriteTextAtomic(const std::string& path, const std::string& text);
    static void SetDurable(bool durable);
    static bool durable();
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // Creates the directory and its parents.
    static bool MakeDirectories(const std::string& dir);
};

}  // namespace engine
