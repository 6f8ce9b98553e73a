#pragma once
// The data directory and whole-file reads and writes. Writes replace a file atomically: the new
// text goes to a temporary file of its own beside it (a fresh name created exclusively, so a
// link planted there is never followed and two writers never share one), is flushed to disk,
// then renamed over the old one, so a crash leaves either the old or the new file, never a torn
// one. Reads tell a missing file from one that could not be read.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Files {
  public:
    // The steps of a read or a write, for the fault hook.
    enum class Step { Open, Read, Write, Sync, Close, Rename };
    // Tests make a step fail: the hook returns the errno value to fail `step` on `path` with,
    // or 0 to let it run.
    using FaultHook = std::function<int(Step step, const std::string& path)>;

    // How a whole-file read went.
    struct ReadResult {
        enum class Status { Ok, Missing, Failed };
        Status status = Status::Missing;
        // The file's bytes (Ok only).
        std::string text;
        // Why it failed ("" unless Failed).
        std::string error;
        bool ok() const { return status == Status::Ok; }
        bool missing() const { return status == Status::Missing; }
        bool failed() const { return status == Status::Failed; }
    };

    // Where the player's files live: `--data-dir`, else $XDG_DATA_HOME/mecharally, else
    // ~/.local/share/mecharally. Created on first use.
    static const std::string& DataDirectory();
    // Overrides the data directory (the `--data-dir` option and tests).
    static void SetDataDirectory(const std::string& dir);
    // Whether the data directory is a folder the game can write in; false with the reason.
    static bool CheckDataDirectory(std::string* why);
    // The game's read-only assets ("Data/…", …): `MR_ASSETS`, else next to the program, else the
    // source tree's assets.
    static const std::string& AssetDirectory();
    static void SetAssetDirectory(const std::string& dir);

    // Path of a file in the data directory.
    static std::string DataPath(const std::string& fileName);
    // Path of an asset.
    static std::string AssetPath(const std::string& relative);

    // The whole file: its text, Missing when there is no such file, or Failed with the reason
    // when it exists (or may exist) but could not be read to its end.
    static ReadResult Read(const std::string& path);
    // The whole file, or nothing when it is missing or cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);
    // Replaces the file atomically; false (with a log line, and the reason in `error`) on
    // failure, the old file untouched and no temporary file left behind.
    // The new file is flushed to the disk before it replaces the old one, unless writes were made
    // not durable (a throw-away profile that is deleted when the run ends).
    static bool WriteTextAtomic(const std::string& path, const std::string& text,
                                std::string* error = nullptr);
    static void SetDurable(bool durable);
    static bool durable();
    // Removes the temporary files that writes in `dir` left when the process died in the middle
    // of one (only call it while no other process can be writing there); returns how many.
    static int RemoveStaleTemporaries(const std::string& dir);
    // Whether `fileName` is the name of such a temporary file.
    static bool IsTemporaryName(const std::string& fileName);
    static bool Exists(const std::string& path);
    static bool Remove(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // Creates the directory and its parents.
    static bool MakeDirectories(const std::string& dir);

    // Installs (or, with nullptr, removes) the fault hook.
    static void SetFaultHook(FaultHook hook);
};

}  // namespace engine
