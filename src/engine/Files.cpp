#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Whether WriteTextAtomic flushes to the disk.
bool gDurable = true;

struct Dirs {
    std::string data;
    std::string assets;
};

Dirs& State() {
    static Dirs d;
    return d;
}

std::string ProgramDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

}  // namespace

const std::string& Files::DataDirectory() {
    Dirs& d = State();
    if (d.data.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg) {
            d.data = std::string(xdg) + "/mecharally";
        } else if (home && *home) {
            d.data = std::string(home) + "/.local/share/mecharally";
        } else {
            d.data = "mecharally-data";
        }
        MakeDirectories(d.data);
    }
    return d.data;
}

void Files::SetDataDirectory(const std::string& dir) {
    State().data = dir;
    MakeDirectories(dir);
}

const std::string& Files::AssetDirectory() {
    Dirs& d = State();
    if (d.assets.empty()) {
        const char* env = std::getenv("MR_ASSETS");
        std::string beside = ProgramDirectory() + "/assets";
        if (env && *env) {
            d.assets = env;
        } else if (fs::is_directory(beside + "/Data")) {
            d.assets = beside;
        } else {
            d.assets = MR_SOURCE_ASSETS;
        }
    }
    return d.assets;
}

void Files::SetAssetDirectory(const std::string& dir) {
    State().assets = dir;
}

std::string Files::DataPath(const std::string& fileName) {
    return DataDirectory() + "/" + fileName;
}

std::string Files::AssetPath(const std::string& relative) {
    return AssetDirectory() + "/" + relative;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

void Files::SetDurable(bool durable) {
    gDurable = durable;
}

bool Files::durable() {
    return gDurable;
}

bool Files::WriteTextAtomic(const std::string& path, const std::string& text) {
    fs::path target(path);
    if (target.has_parent_path()) MakeDirectories(target.parent_path().string());
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("cannot write " + tmp + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if ((gDurable && ::fsync(fd) != 0) || ::close(fd) != 0) {
        Log::Error("cannot flush " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (!gDurable) return true;
    // Make the rename itself durable.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::Remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Log::Error("cannot rename " + from + " to " + to + ": " + ec.message());
    return !ec;
}

bool Files::MakeDirectories(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("cannot create " + dir + ": " + ec.message());
    return !ec;
}

}  // namespace engine
