#pragma once
// Notices: problems with the player's data that the player must hear about whatever the log's
// settings (a save that failed, a profile that could not be read or was set aside, a data folder
// that cannot be used). Each distinct text reaches stderr once as one line, the log as an error,
// and waits in a queue for the window to show it.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Notices {
  public:
    // Reports a problem; a text already reported this run is not repeated.
    static void Report(const std::string& text);
    // Reports that something the game meant to store was not stored (a save failed or was
    // refused); counted every time.
    static void ReportNotStored(const std::string& text);
    // Stores that failed or were refused so far.
    static int NotStored();
    // Distinct problems reported so far.
    static int Count();
    // Every text reported so far, in order.
    static std::vector<std::string> All();
    // Texts the window has not shown yet.
    static int Unshown();
    // The oldest text the window has not shown yet (and marks it shown).
    static std::optional<std::string> TakeNext();
    // Forgets everything (tests).
    static void Reset();
};

}  // namespace engine
