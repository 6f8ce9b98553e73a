#pragma once
// TempProfile: a fresh data directory for one headless run (a new profile, settings and stores),
// removed with everything in it when the run ends. The folders of runs that were killed before
// they could remove theirs are removed when the next one starts: a folder with our prefix, not
// changed for a while, whose lock no live process holds.

#include <string>

namespace game {

class TempProfile {
  public:
    // Makes the directory under the system's temporary directory; empty path() on failure.
    TempProfile();
    ~TempProfile();
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    const std::string& path() const { return path_; }
    // Removes the stale folders in `base`; returns how many.
    static int RemoveStale(const std::string& base);

  private:
    std::string path_;
};

}  // namespace game
