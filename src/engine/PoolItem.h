#pragma once
// PoolItem: the tag a pool puts on every instance it builds, naming the prefab and the pool. It
// also carries the instance's delayed despawn, so the timer ends with the instance.

#include <string>

#include "engine/Component.h"

namespace engine {

class SpawnPool;

class PoolItem : public Component {
  public:
    PoolItem(SpawnPool* pool, std::string prefabName) : pool_(pool), prefabName_(std::move(prefabName)) {}

    // The prefab this instance was built from.
    const std::string& prefabName() const { return prefabName_; }
    // The pool that built it.
    SpawnPool* pool() const { return pool_; }

  private:
    SpawnPool* pool_;
    std::string prefabName_;
};

}  // namespace engine
