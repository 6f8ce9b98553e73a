#pragma once
// PoolManager: the world's named object pools ("ItemPool", "CharactersPool", ...), each created
// on first use, all building their instances from the prefab registry.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Node;
class World;
class SpawnPool;

class PoolManager {
  public:
    // The pools of `world`, none yet.
    explicit PoolManager(World& world);
    ~PoolManager();
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // The pool of this name, created (with its root node) on first use. The reference stays
    // valid for the life of the world, across scene loads.
    SpawnPool& Get(const std::string& name);
    // The pool of this name, or null when nothing has asked for it yet.
    SpawnPool* Find(std::string_view name) const;
    // The pool that built `node` (spawned or idle), or null.
    SpawnPool* PoolOf(const Node* node) const;
    // Returns `node` to whichever pool built it; anything else is warned about and left alone.
    bool Despawn(Node* node);
    // Returns every spawned instance of every pool.
    void DespawnAll();

    // Forgets a node that the world is destroying.
    void ForgetNode(Node* node);

  private:
    World& world_;
    std::map<std::string, std::unique_ptr<SpawnPool>, std::less<>> pools_;
};

}  // namespace engine
