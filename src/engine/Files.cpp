/*
 * Locates the data and asset folders and reads and writes whole files under them. Both folders are
 * worked out on first use and cached in one static state, which the setters override and which
 * also holds the fault hook. The hook is asked before the open, read, write, sync, close and
 * rename steps of Read and WriteTextAtomic, so their failure paths can be exercised without a real
 * disk error. WriteTextAtomic builds a temporary file beside the target and renames it into place,
 * and RemoveStaleTemporaries clears such files when a write was cut short.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Dirs {
    std::string data;
    std::string assets;
    Files::FaultHook fault;
};

Dirs& State() {
    static Dirs d;
    return d;
}

// Follows the link Linux keeps to the running executable; empty when it cannot be read.
std::string ProgramDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

std::string Reason(int error) {
    return std::strerror(error);
}

// The errno value the fault hook asks `step` on `path` to fail with, or 0.
int Fault(Files::Step step, const std::string& path) {
    const Files::FaultHook& hook = State().fault;
    return hook ? hook(step, path) : 0;
}

// Closes a descriptor; the errno value of a failed close, or 0.
int CloseChecked(int fd, const std::string& path) {
    // The descriptor is closed even when a failure is injected, so an injected fault leaks
    // nothing.
    int injected = Fault(Files::Step::Close, path);
    int rc = ::close(fd);
    if (injected != 0) return injected;
    // On Linux an interrupted close has already released the descriptor, so it counts as closed
    // and must not be retried.
    return rc == 0 || errno == EINTR ? 0 : errno;
}

// Writes all of `text` to `fd`; the errno value of a failed write, or 0.
int WriteAll(int fd, const std::string& text, const std::string& path) {
    const char* p = text.data();
    size_t left = text.size();
    // A write may take only part of the text, so the loop moves on by what was accepted and
    // repeats an interrupted call.
    while (left > 0) {
        if (int injected = Fault(Files::Step::Write, path)) return injected;
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // No progress and no error would otherwise loop forever.
        if (n == 0) return EIO;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

constexpr const char* kTempMark = ".tmp-";
// The length of the random part that mkostemp fills in; WriteTextAtomic and IsTemporaryName must
// agree on it.
constexpr size_t kTempRandom = 6;

}  // namespace

// Picks XDG_DATA_HOME, then HOME, then a folder relative to the working directory, treating an
// empty variable as unset. The choice is made and the folder created once; later changes to the
// environment have no effect.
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

// Tells whether the folder can really be used, with the system's reason in `why` if not. A failed
// creation is only logged by DataDirectory, so this is where a caller learns of it.
bool Files::CheckDataDirectory(std::string* why) {
    const std::string& dir = DataDirectory();
    struct stat info {};
    if (::stat(dir.c_str(), &info) != 0) {
        if (why) *why = Reason(errno);
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        if (why) *why = Reason(ENOTDIR);
        return false;
    }
    // Search permission is needed as well as read and write, since files are opened by paths that
    // pass through the folder.
    if (::access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        if (why) *why = Reason(errno);
        return false;
    }
    return true;
}

// MR_ASSETS wins, then an assets folder beside the program if it contains Data, then the path
// built into the program. The answer is cached until SetAssetDirectory replaces it.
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

// Returns the whole file, or keeps "no such file" apart from other failures, so a caller need not
// mistake an unreadable file for an absent one. Text read before a failure is discarded.
Files::ReadResult Files::Read(const std::string& path) {
    ReadResult result;
    auto fail = [&](int error) {
        result.status = ReadResult::Status::Failed;
        result.text.clear();
        result.error = Reason(error);
        return result;
    };
    int fd = -1;
    if (int injected = Fault(Step::Open, path)) {
        // Injected errors go through errno, so the checks below treat them exactly like real ones.
        errno = injected;
    } else {
        do {
            fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        } while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) {
        // Only "no such file" means there is nothing; any other refusal may hide a file.
        if (errno == ENOENT) return result;
        return fail(errno);
    }
    struct stat info {};
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    char buffer[1 << 16];
    while (true) {
        ssize_t n = -1;
        if (int injected = Fault(Step::Read, path)) {
            errno = injected;
        } else {
            n = ::read(fd, buffer, sizeof buffer);
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept before close, which may change errno.
            int error = errno;
            ::close(fd);
            return fail(error);
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    result.status = ReadResult::Status::Ok;
    return result;
}

std::optional<std::string> Files::ReadText(const std::string& path) {
    // Here an absent file and a failed read look the same; callers that must tell them apart use
    // Read.
    ReadResult r = Read(path);
    if (!r.ok()) return std::nullopt;
    return std::move(r.text);
}

bool Files::IsTemporaryName(const std::string& fileName) {
    size_t at = fileName.rfind(kTempMark);
    // Both the mark and the exact length must fit: in "save.json.tmp-a1B2c3" the mark is at 9, and
    // 9 + 5 + 6 is the full 20. A name that is nothing but the mark and the random part is not
    // matched.
    if (at != std::string::npos && at > 0 && fileName.size() == at + std::strlen(kTempMark) + kTempRandom)
        return true;
    // The single shared name that earlier versions of the game wrote through.
    return fileName.size() > 4 && fileName.compare(fileName.size() - 4, 4, ".tmp") == 0;
}

int Files::RemoveStaleTemporaries(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    // A folder that cannot be opened ends the loop at once and gives 0.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Kept apart from `ec`, so trouble with one entry does not end the scan.
        std::error_code typeError;
        if (!IsTemporaryName(name) || !it->is_regular_file(typeError)) continue;
        if (fs::remove(it->path(), typeError)) {
            ++removed;
            Log::Warning("removed " + it->path().string() + ", left by a write that never finished");
        }
    }
    return removed;
}

namespace {
// Whether WriteTextAtomic flushes to the disk.
bool gDurable = true;
}  // namespace

void Files::SetDurable(bool durable) {
    gDurable = durable;
}

bool Files::durable() {
    return gDurable;
}

// Replaces the file as a whole: until the rename, `path` keeps its old content, and each failure
// before that removes the temporary file. The order matters: the data is flushed before the
// rename, so that after a power cut the name does not lead to half-written content. The log gets
// the full message, `error` only the system's reason.
bool Files::WriteTextAtomic(const std::string& path, const std::string& text, std::string* error) {
    auto fail = [&](const std::string& what, int code) {
        std::string why = what + ": " + Reason(code);
        Log::Error(why);
        if (error) *error = Reason(code);
        return false;
    };
    fs::path target(path);
    if (target.has_parent_path()) MakeDirectories(target.parent_path().string());
    // A name of this write's own, created exclusively: an existing file or link is never reused.
    std::string pattern = path + kTempMark + std::string(kTempRandom, 'X');
    // mkostemp writes the chosen name over the X's, so it needs a writable buffer ending in a null
    // character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = -1;
    if (int injected = Fault(Step::Open, path)) {
        errno = injected;
    } else {
        fd = ::mkostemp(name.data(), O_CLOEXEC);
    }
    if (fd < 0) return fail("cannot write " + path, errno);
    const std::string tmp = name.data();
    if (int code = WriteAll(fd, text, path)) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("cannot write " + tmp, code);
    }
    // Read once, so the file and its folder are flushed under the same setting.
    const bool durableWrite = durable();
    int code = durableWrite ? Fault(Step::Sync, path) : 0;
    if (code == 0 && durableWrite && ::fsync(fd) != 0) code = errno;
    if (code != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail("cannot flush " + tmp, code);
    }
    // Some file systems report a failed write only at close, so this is checked before the old
    // file is replaced.
    if (int closed = CloseChecked(fd, path)) {
        ::unlink(tmp.c_str());
        return fail("cannot flush " + tmp, closed);
    }
    code = Fault(Step::Rename, path);
    if (code == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) code = errno;
    if (code != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot replace " + path, code);
    }
    if (!durableWrite) return true;
    // Make the rename itself durable.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so a folder that cannot be opened does not turn the
    // write into a failure.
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
    // False both when there was nothing to remove and when removing failed.
    return fs::remove(path, ec);
}

bool Files::Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) Log::Error("cannot rename " + from + " to " + to + ": " + ec.message());
    return !ec;
}

void Files::SetFaultHook(FaultHook hook) {
    State().fault = std::move(hook);
}

bool Files::MakeDirectories(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("cannot create " + dir + ": " + ec.message());
    // A folder that already exists is a success, because only `ec` is looked at, not whether
    // anything was created.
    return !ec;
}

}  // namespace engine
