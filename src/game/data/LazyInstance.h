#pragma once
// The "created on first access" singleton of the tables: `T::Instance()` builds the object the
// first time it is asked for and keeps it for the rest of the process.

#include <memory>

namespace game {

template <typename T>
class LazyInstance {
  public:
    // The single instance, created (and its file loaded) on first access.
    static T& Instance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    // Replaces the single instance, for tests and tools that bring their own table; nullptr
    // makes the next Instance() load the shipped file again.
    static void ResetInstance(std::unique_ptr<T> replacement = nullptr) { Slot() = std::move(replacement); }

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace game
