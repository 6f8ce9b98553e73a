/*
 * Keeps one process-wide record of problem texts. Report adds a new text to both a lasting list
 * and a queue; TakeNext drains only the queue, so a text already taken still counts as reported.
 */
#include "engine/Notices.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "engine/Log.h"

namespace engine {
namespace {

struct NoticeState {
    std::vector<std::string> reported;
    std::deque<std::string> unshown;
    int notStored = 0;
};

NoticeState& State() {
    static NoticeState state;
    return state;
}

}  // namespace

void Notices::Report(const std::string& text) {
    NoticeState& s = State();
    // Searches the lasting list, so a repeat is dropped even after its first showing.
    if (std::find(s.reported.begin(), s.reported.end(), text) != s.reported.end()) return;
    s.reported.push_back(text);
    s.unshown.push_back(text);
    // The log's console already prints its errors; otherwise the line goes to stderr here.
    if (!(Log::Enabled() && Log::Console())) {
        std::fprintf(stderr, "mecharally: %s\n", text.c_str());
        std::fflush(stderr);
    }
    Log::Error(text);
}

void Notices::ReportNotStored(const std::string& text) {
    // Counted before Report drops repeats: the same text three times gives NotStored() 3 but
    // Count() 1.
    ++State().notStored;
    Report(text);
}

int Notices::NotStored() {
    return State().notStored;
}

int Notices::Count() {
    return static_cast<int>(State().reported.size());
}

std::vector<std::string> Notices::All() {
    return State().reported;
}

int Notices::Unshown() {
    return static_cast<int>(State().unshown.size());
}

std::optional<std::string> Notices::TakeNext() {
    NoticeState& s = State();
    if (s.unshown.empty()) return std::nullopt;
    std::string text = std::move(s.unshown.front());
    s.unshown.pop_front();
    return text;
}

void Notices::Reset() {
    State() = NoticeState{};
}

}  // namespace engine
