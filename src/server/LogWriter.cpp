#include "server/LogWriter.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>

namespace leaderboard {
namespace {

// Most lines queued before a writer waits for the log to catch up (a stalled terminal must
// not make the queue grow without end).
constexpr size_t kMaxQueued = 100000;

std::string Stamp() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return stamp;
}

void WriteAll(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // nowhere to write: the lines are dropped, the server goes on
        done += static_cast<size_t>(n);
    }
}

}  // namespace

LogWriter::LogWriter() : thread_([this] { Run(); }) {}

LogWriter::~LogWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LogWriter::Write(const std::string& line) {
    std::string stamped = Stamp() + ' ' + line + '\n';
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [&] { return queue_.size() < kMaxQueued || stopping_; });
    queue_.push_back(std::move(stamped));
    if (queue_.size() == 1) wake_.notify_all();
}

void LogWriter::Run() {
    std::vector<std::string> batch;
    std::string text;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return !queue_.empty() || stopping_; });
        if (queue_.empty() && stopping_) return;
        batch.swap(queue_);
        lock.unlock();
        wake_.notify_all();
        text.clear();
        for (const std::string& line : batch) text += line;
        batch.clear();
        WriteAll(text);
        lock.lock();
    }
}

}  // namespace leaderboard
