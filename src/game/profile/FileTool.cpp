/*
 * Maps bare file names to paths under one root directory and hands the actual reading, writing and
 * renaming to engine::Files. Each operation asks RootPath for the prefix, so a missing platform
 * directory is handled in one place, through a stored setting. The class keeps no state of its
 * own; failures come back as empty optionals, false or the engine's read result.
 */
#include "game/profile/FileTool.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {

std::string FileTool::RootPath() {
    const std::string& dir = engine::Files::DataDirectory();
    if (dir.empty()) {
        engine::Log::Warning("the platform reports no persistent data directory; using the remembered one");
        return engine::Settings::GetString(kDataPathSetting) + "/";
    }
    // Only an empty setting is filled, so the first directory seen stays remembered even if the
    // platform later reports another.
    if (engine::Settings::GetString(kDataPathSetting).empty()) {
        engine::Settings::SetString(kDataPathSetting, dir);
    }
    return dir + "/";
}

bool FileTool::IsFileExists(const std::string& name) {
    return engine::Files::Exists(RootPath() + name);
}

std::optional<std::string> FileTool::ReadFile(const std::string& name, bool onlyreadline) {
    auto text = engine::Files::ReadText(RootPath() + name);
    if (!text) return std::nullopt;
    if (onlyreadline) {
        size_t end = text->find('\n');
        if (end != std::string::npos) text->resize(end);
        // Handles CRLF files: "ab\r\ncd" is cut to "ab\r" and then to "ab". The empty check must
        // come first, because back() on an empty string is undefined.
        if (!text->empty() && text->back() == '\r') text->pop_back();
    }
    return text;
}

engine::Files::ReadResult FileTool::Read(const std::string& name) {
    return engine::Files::Read(RootPath() + name);
}

bool FileTool::createORwriteFile(const std::string& name, const std::string& text, std::string* error) {
    return engine::Files::WriteTextAtomic(RootPath() + name, text, error);
}

std::optional<std::string> FileTool::MoveAside(const std::string& name, const std::string& suffix) {
    std::string root = RootPath();
    for (int n = 0; n < 1000; ++n) {
        std::string aside = name + suffix + (n == 0 ? "" : "." + std::to_string(n));
        if (engine::Files::Exists(root + aside)) continue;
        // A failed rename ends the search at once; only an occupied name leads on to the next
        // number, up to ".999".
        if (!engine::Files::Rename(root + name, root + aside)) return std::nullopt;
        return aside;
    }
    engine::Log::Error("too many files set aside beside " + name);
    return std::nullopt;
}

}  // namespace game
