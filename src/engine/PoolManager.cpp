/*
 * Looks up named pools for one world and routes a node to the pool that built it. The map holds
 * each pool through a unique_ptr, so references from Get stay valid as more pools are added. There
 * is no index from node to pool: PoolOf asks the pools in turn.
 */
#include "engine/PoolManager.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpawnPool.h"

namespace engine {

PoolManager::PoolManager(World& world) : world_(world) {}

PoolManager::~PoolManager() = default;

SpawnPool& PoolManager::Get(const std::string& name) {
    auto it = pools_.find(name);
    if (it == pools_.end()) it = pools_.emplace(name, std::make_unique<SpawnPool>(world_, name)).first;
    SpawnPool& pool = *it->second;
    // Runs for existing pools as well as new ones; the result is dropped, so the call is made for
    // its effect.
    pool.root();
    return pool;
}

SpawnPool* PoolManager::Find(std::string_view name) const {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

SpawnPool* PoolManager::PoolOf(const Node* node) const {
    for (const auto& [name, pool] : pools_)
        if (pool->Owns(node)) return pool.get();
    return nullptr;
}

bool PoolManager::Despawn(Node* node) {
    if (SpawnPool* pool = PoolOf(node)) return pool->Despawn(node);
    Log::Warning("\"" + (node ? node->name() : std::string("null")) + "\" belongs to no pool; not despawned");
    return false;
}

void PoolManager::DespawnAll() {
    for (auto& [name, pool] : pools_) pool->DespawnAll();
}

void PoolManager::ForgetNode(Node* node) {
    for (auto& [name, pool] : pools_) pool->ForgetNode(node);
}

}  // namespace engine
