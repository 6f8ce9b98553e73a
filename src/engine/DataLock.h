#pragma once
// DataLock: one game at a time on a data folder. The process that plays on a folder holds an
// exclusive lock on the file "mecharally.lock" in it for as long as it runs (the system drops the
// lock when the process ends, however it ends), so a second game started on the same folder
// can tell and leave the player's files alone.

#include <string>

namespace engine {

class DataLock {
  public:
    static constexpr const char* kFileName = "mecharally.lock";
    enum class Outcome {
        // This process now holds the folder's lock.
        Held,
        // Another live process holds it.
        Busy,
        // The lock file could not be made or locked (the reason says why).
        Failed,
    };

    // Takes the lock of `dir` for the rest of the process (or until Release). Taking the folder
    // this process already holds again is Held.
    static Outcome Acquire(const std::string& dir, std::string* why = nullptr);
    // Lets go of the lock this process holds (tests; a temporary folder about to be removed).
    static void Release();
    // The folder whose lock this process holds ("" for none).
    static const std::string& HeldDirectory();
    // Whether a live process (this one included) holds the lock of `dir`; false when the folder
    // has no lock file.
    static bool HeldByAnyone(const std::string& dir);
};

}  // namespace engine
