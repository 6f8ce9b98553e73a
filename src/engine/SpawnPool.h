#pragma once
// SpawnPool: one named pool of reusable instances. Spawning takes an idle instance of the prefab
// (or builds one through the prefab registry), places and activates it; despawning deactivates it
// and parks it under the pool's root node, ready for the next spawn. Nothing is destroyed.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Node;
class World;

class SpawnPool {
  public:
    // An empty pool named `name` in `world`; PoolManager::Get makes them.
    SpawnPool(World& world, std::string name);
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    // The pool's name, also the name of its root node.
    const std::string& name() const { return name_; }
    // The node the idle instances wait under, named after the pool; a scene load destroys it and
    // the next call here makes a new one.
    Node* root();

    // Spawns `prefab` at a world position and rotation under `parent` (null: under the pool's
    // root). Returns null when the prefab is unknown or fails to build.
    Node* Spawn(std::string_view prefab, const Vec3& position, const Quat& rotation, Node* parent = nullptr);
    // Spawns `prefab` under `parent` (null: the pool's root) with the prefab's own local transform.
    Node* Spawn(std::string_view prefab, Node* parent = nullptr);

    // Returns a spawned instance to the pool; a node this pool did not spawn is only warned about.
    bool Despawn(Node* node);
    // Returns it after `delaySeconds` of game time; a later call replaces the pending one.
    bool Despawn(Node* node, float delaySeconds);
    // Returns every spawned instance, in spawn order.
    void DespawnAll();

    // True while `node` is out of this pool.
    bool IsSpawned(const Node* node) const;
    // True when this pool built `node` (spawned or idle).
    bool Owns(const Node* node) const;
    // The prefab `node` was built from ("" when not ours).
    std::string PrefabOf(const Node* node) const;

    // Builds idle instances until `prefab` has `count` instances in all; returns how many it built.
    int Preload(std::string_view prefab, int count);

    // Instances out of the pool / waiting in it, for one prefab or in all.
    int SpawnedCount(std::string_view prefab) const;
    int IdleCount(std::string_view prefab) const;
    int SpawnedCount() const { return static_cast<int>(spawned_.size()); }
    int IdleCount() const;

    // Drops every record of `node`, which the world is destroying.
    void ForgetNode(const Node* node);

  private:
    // What an instance looked like when built, restored on every reuse.
    struct Record {
        std::string prefab;
        bool spawned = false;
        std::string builtName;
        Vec3 builtPosition{0.f};
        Quat builtRotation{1.f, 0.f, 0.f, 0.f};
        Vec3 builtScale{1.f};
        int builtLayer = 0;
        bool uniformLayer = true;
    };

    Node* TakeIdle(std::string_view prefab);
    Node* BuildInstance(std::string_view prefab);
    void Reset(Node* node, const Record& record);
    // An idle instance of `prefab` (or a new one) under `parent` (null: the pool's root), reset to
    // how it was built and not yet spawned; nulls when the prefab is unknown.
    std::pair<Node*, Record*> Prepare(std::string_view prefab, Node* parent);
    void MarkSpawned(Node* node, Record& record);
    void Notify(Node* node, bool spawned);

    World& world_;
    std::string name_;
    Node* root_ = nullptr;
    std::unordered_map<const Node*, Record> records_;
    // Spawned instances in spawn order, so that DespawnAll and reuse stay repeatable.
    std::vector<Node*> spawned_;
    // Idle instances per prefab; the most recently returned one is reused first.
    std::map<std::string, std::vector<Node*>, std::less<>> idle_;
};

}  // namespace engine
