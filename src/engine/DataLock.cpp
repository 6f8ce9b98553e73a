/*
 * Holds at most one folder lock per process, as an open descriptor with an flock on it, kept in a
 * single static state. Acquire fills that state, Release empties it, and the queries read it
 * first.
 */
#include "engine/DataLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

struct LockState {
    int fd = -1;
    std::string dir;
};

LockState& State() {
    static LockState state;
    return state;
}

std::string LockPath(const std::string& dir) {
    return dir + "/" + DataLock::kFileName;
}

}  // namespace

DataLock::Outcome DataLock::Acquire(const std::string& dir, std::string* why) {
    LockState& s = State();
    // An flock belongs to the open file, so opening it again here would collide with this
    // process's own lock and report Busy.
    if (s.fd >= 0 && s.dir == dir) return Outcome::Held;
    // A link planted under the lock's name is not followed.
    int fd = ::open(LockPath(dir).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return Outcome::Failed;
    }
    int rc = 0;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return Outcome::Busy;
        if (why) *why = std::strerror(error);
        return Outcome::Failed;
    }
    // The previous folder is let go only once the new lock is won, so a failed attempt keeps the
    // old one.
    Release();
    // The holder's process id, for a person who looks.
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Truncated first, so a shorter id leaves no old digits behind.
    if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
        // Only informative: the lock itself is held.
    }
    s.fd = fd;
    s.dir = dir;
    return Outcome::Held;
}

void DataLock::Release() {
    LockState& s = State();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
    s.dir.clear();
}

const std::string& DataLock::HeldDirectory() {
    return State().dir;
}

bool DataLock::HeldByAnyone(const std::string& dir) {
    LockState& s = State();
    if (s.fd >= 0 && s.dir == dir) return true;
    int fd = ::open(LockPath(dir).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    // Probes by trying to take the lock; if that succeeds, the close below gives it back.
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

}  // namespace engine
