/*
 * Passes each line to stderr and to the registered sinks, with switches and sinks held in one
 * function-local state. Info, Warning and Error all end in Write, where the two switches affect
 * only the console. LogCapture is a sink tied to an object's lifetime.
 */
#include "engine/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    bool enabled = true;
    bool console = false;
    int nextHandle = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::string line(text);
    if (s.enabled && s.console) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
    }
    // Copy first: a sink may remove itself.
    auto sinks = s.sinks;
    // Since this walks the copy, a sink added during a line first sees the next one, and a sink
    // removed during it may still get this one.
    for (auto& [handle, sink] : sinks) sink(level, line);
}

void Log::SetEnabled(bool enabled) {
    State().enabled = enabled;
}
bool Log::Enabled() {
    return State().enabled;
}
void Log::SetConsole(bool console) {
    State().console = console;
}
bool Log::Console() {
    return State().console;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    // Handles count up from 1 and are not reused, so removing an old handle cannot hit a newer
    // sink.
    int h = s.nextHandle++;
    s.sinks[h] = std::move(sink);
    return h;
}

void Log::RemoveSink(int handle) {
    State().sinks.erase(handle);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the destructor must remove it before the object goes.
    handle_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(handle_);
}

bool LogCapture::Contains(std::string_view needle) const {
    return Count(needle) > 0;
}

// Counts lines, not occurrences: a line holding the needle twice adds one.
int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
