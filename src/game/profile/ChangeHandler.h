#pragma once
// A multicast callback with one value: listeners add themselves (keeping the handle) and remove
// themselves by that handle. Listeners may add or remove listeners while being called.

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace game {

template <typename T>
class ChangeHandler {
  public:
    using Listener = std::function<void(const T&)>;

    // Adds a listener; returns the handle that removes it.
    int Add(Listener listener) {
        int handle = nextHandle_++;
        listeners_.emplace_back(handle, std::move(listener));
        return handle;
    }
    // Removes the listener with this handle (no effect when it is gone already).
    void Remove(int handle) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == handle) {
                listeners_.erase(it);
                return;
            }
        }
    }
    // Drops every listener.
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }

    // Calls every listener with the value, in the order they were added. A listener that throws
    // is logged and the others still run.
    void Invoke(const T& value) const {
        auto listeners = listeners_;
        for (auto& [handle, listener] : listeners) {
            if (!listener) continue;
            try {
                listener(value);
            } catch (const std::exception& ex) {
                engine::Log::Error(std::string("a change listener failed: ") + ex.what());
            }
        }
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextHandle_ = 1;
};

}  // namespace game
