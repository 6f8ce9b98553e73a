#pragma once
// TempProfile: a fresh data directory for one headless run (a new profile, settings and stores),
// removed with everything in it when the run ends.

#include <string>

namespace app {

class TempProfile {
  public:
    // Makes the directory under the system's temporary directory; empty path() on failure.
    TempProfile();
    ~TempProfile();
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace app
