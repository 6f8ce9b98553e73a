#pragma once
// Writes the server's log lines to stderr from a thread of its own, time-stamped when they are
// handed over, so that no request waits for the log's file or terminal. Lines keep their order;
// everything handed over is written before the writer is destroyed.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace leaderboard {

class LogWriter {
  public:
    LogWriter();
    // Writes what is still queued, then ends the thread.
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Queues one line (without its newline).
    void Write(const std::string& line);

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace leaderboard
