/*
 * Gives a run its own uniquely named folder under the system's temporary directory and deletes it
 * on destruction. The constructor first clears out folders left by earlier runs, skipping those
 * that are recent or still locked through engine::DataLock.
 */
#include "game/front/TempProfile.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/DataLock.h"
#include "engine/Log.h"

namespace game {
namespace fs = std::filesystem;
namespace {

// Shared by the constructor and RemoveStale: folders are recognised for removal by this prefix
// alone.
constexpr const char* kPrefix = "mecharally-profile-";
// A folder changed this recently may belong to a game that is only now taking its lock.
constexpr auto kStaleAfter = std::chrono::seconds(30);

}  // namespace

int TempProfile::RemoveStale(const std::string& base) {
    int removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code e;
        // symlink_status does not follow links, so a link bearing the prefix is skipped.
        if (name.rfind(kPrefix, 0) != 0 || !fs::is_directory(fs::symlink_status(it->path(), e))) continue;
        // Only our own folders: one made by another user is theirs to remove.
        if (::access(it->path().c_str(), W_OK) != 0) continue;
        const auto changed = fs::last_write_time(it->path(), e);
        if (e || now - changed < kStaleAfter) continue;
        if (engine::DataLock::HeldByAnyone(it->path().string())) continue;
        if (fs::remove_all(it->path(), e) != static_cast<std::uintmax_t>(-1) && !e) {
            ++removed;
            engine::Log::Info("removed " + it->path().string() + ", left by a run that did not end");
        }
    }
    return removed;
}

TempProfile::TempProfile() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    RemoveStale(base.string());
    std::string pattern = (base / (std::string(kPrefix) + "XXXXXX")).string();
    // mkdtemp overwrites the six X characters in place, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data())) path_ = buffer.data();
}

TempProfile::~TempProfile() {
    if (path_.empty()) return;
    // The lock is let go before its folder is deleted, and only if it is this folder's.
    if (engine::DataLock::HeldDirectory() == path_) engine::DataLock::Release();
    std::error_code ec;
    fs::remove_all(path_, ec);
}

}  // namespace game
