#pragma once
// The engine's log: plain text lines at three levels. Lines reach the console only when console
// output is on (`--dev`, "in the editor"); sinks added by tests always see every line.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Whether the game's own logging is on; the game switches it off outside the editor.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Whether lines are printed to stderr.
    static void SetConsole(bool console);
    static bool Console();

    // Adds a sink that sees every line, even while logging is off; returns its handle.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);
};

// Collects every log line while it lives; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // True when some line contains `needle`.
    bool Contains(std::string_view needle) const;
    // Number of lines that contain `needle`.
    int Count(std::string_view needle) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    int handle_ = 0;
};

}  // namespace engine
