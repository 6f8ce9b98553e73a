/*
 * Hands out node instances and takes them back, with one record for each node it holds and lists
 * of the spawned and the idle ones. A spawn goes through Prepare, which takes an idle node or
 * builds one and resets it, and then MarkSpawned, which activates it and notifies its components.
 * Despawn undoes this and lists the node as idle last. Activation and notifications can call back
 * into the pool, so the records are updated before them and looked up again afterwards. The pool
 * holds plain pointers, so ForgetNode has to be told of nodes being destroyed.
 */
#include "engine/SpawnPool.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolItem.h"
#include "engine/Poolable.h"
#include "engine/PrefabRegistry.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace engine {
namespace {

// Delayed despawns are scheduled and cancelled under this one name on the node's PoolItem.
constexpr const char* kDespawnInvoke = "PoolDespawn";

// True when the node or an ancestor is waiting to be destroyed at the end of the frame.
bool Doomed(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (n->IsDestroyed()) return true;
    return false;
}

// Worked out once when an instance is built, so that Reset knows whether a single layer can be put
// back on the whole tree.
bool SameLayerThroughout(const Node* node, int layer) {
    if (node->layer() != layer) return false;
    for (int i = 0; i < node->childCount(); ++i)
        if (!SameLayerThroughout(node->GetChild(i), layer)) return false;
    return true;
}

// Calls `fn` on the node and its descendants, depth first, leaving out other pooled instances
// parented inside it: they are not being spawned or returned.
template <class F>
void ForOwnSubtree(Node* node, F&& fn) {
    std::vector<Node*> stack{node};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // The starting node carries a PoolItem itself, so it is exempt from the test. Any other
        // tagged node is skipped together with everything below it.
        if (n != node && n->GetComponent<PoolItem>()) continue;
        fn(n);
        // Pushed last to first, so that the first child is popped first.
        for (int i = n->childCount() - 1; i >= 0; --i) stack.push_back(n->GetChild(i));
    }
}

void Erase(std::vector<Node*>& list, const Node* node) {
    auto it = std::find(list.begin(), list.end(), node);
    if (it != list.end()) list.erase(it);
}

}  // namespace

SpawnPool::SpawnPool(World& world, std::string name) : world_(world), name_(std::move(name)) {}

Node* SpawnPool::root() {
    // The old root may still be in the world until the end of the frame; a new one takes over.
    if (!root_ || root_->IsDestroyed()) root_ = world_.CreateNode(name_);
    return root_;
}

// Removes the node from the idle list. A doomed one is dropped from the list too, but its record
// stays until ForgetNode.
Node* SpawnPool::TakeIdle(std::string_view prefab) {
    auto it = idle_.find(prefab);
    if (it == idle_.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        Node* node = list.back();
        list.pop_back();
        // One going down with its old root is left for the world to forget.
        if (!Doomed(node)) return node;
    }
    return nullptr;
}

// Gives the new node its record and PoolItem but puts it in neither list; that is left to the
// caller.
Node* SpawnPool::BuildInstance(std::string_view prefab) {
    Node* node = PrefabRegistry::Instance().Build(prefab, world_);
    if (!node) return nullptr;
    // Accepting a node already on record could hand the same node to two users.
    if (records_.count(node)) {
        Log::Error(name_ + ": prefab \"" + std::string(prefab) + "\" returned a node the pool already holds");
        return nullptr;
    }
    // Done before the name is recorded, so Reset restores the prefab's name rather than an empty
    // one.
    if (node->name().empty()) node->SetName(std::string(prefab));
    Record rec;
    rec.prefab = std::string(prefab);
    rec.builtName = node->name();
    rec.builtPosition = node->localPosition();
    rec.builtRotation = node->localRotation();
    rec.builtScale = node->localScale();
    rec.builtLayer = node->layer();
    rec.uniformLayer = SameLayerThroughout(node, rec.builtLayer);
    records_.emplace(node, std::move(rec));
    node->AddComponent<PoolItem>(this, std::string(prefab));
    return node;
}

void SpawnPool::Reset(Node* node, const Record& record) {
    node->SetName(record.builtName);
    node->SetLocalPosition(record.builtPosition);
    node->SetLocalRotation(record.builtRotation);
    node->SetLocalScale(record.builtScale);
    // A caller that moved the whole tree to another layer (a menu's model view) is undone here;
    // trees built with mixed layers only get their root's back.
    if (record.uniformLayer) {
        node->SetLayerRecursively(record.builtLayer);
    } else {
        node->SetLayer(record.builtLayer);
    }
}

std::pair<Node*, SpawnPool::Record*> SpawnPool::Prepare(std::string_view prefab, Node* parent) {
    Node* node = TakeIdle(prefab);
    if (!node) node = BuildInstance(prefab);
    if (!node) return {nullptr, nullptr};
    Node* target = parent ? parent : root();
    // Parenting comes before Reset, so the built local transform is what the node ends up with
    // under its new parent.
    if (node->parent() != target) node->SetParent(target, false);
    Record& rec = records_.at(node);
    Reset(node, rec);
    // The pointer stays valid when other nodes are added, since unordered_map does not move its
    // elements; erasing this record ends it.
    return {node, &rec};
}

Node* SpawnPool::Spawn(std::string_view prefab, Node* parent) {
    auto [node, rec] = Prepare(prefab, parent);
    if (!node) return nullptr;
    MarkSpawned(node, *rec);
    return node;
}

Node* SpawnPool::Spawn(std::string_view prefab, const Vec3& position, const Quat& rotation, Node* parent) {
    auto [node, rec] = Prepare(prefab, parent);
    if (!node) return nullptr;
    // Placed after Reset, which would overwrite the position, and before activation, so that
    // OnEnable already sees the final place.
    node->SetPositionAndRotation(position, rotation);
    MarkSpawned(node, *rec);
    return node;
}

void SpawnPool::MarkSpawned(Node* node, Record& record) {
    // Marked and listed before activation, so that a Despawn called from OnEnable is accepted. The
    // record may be gone once SetActive returns, which is why the check below looks the node up
    // again.
    record.spawned = true;
    spawned_.push_back(node);
    if (auto* item = node->GetComponent<PoolItem>()) item->CancelInvoke(kDespawnInvoke);
    node->SetActive(true);
    // OnEnable may already have sent it back, or torn it down.
    if (IsSpawned(node)) Notify(node, true);
}

bool SpawnPool::Despawn(Node* node) {
    if (!node) {
        Log::Warning(name_ + ": despawn of a null node");
        return false;
    }
    auto it = records_.find(node);
    if (it == records_.end() || !it->second.spawned) {
        Log::Warning(name_ + ": \"" + node->name() + "\" was not spawned by this pool; not despawned");
        return false;
    }
    Record& rec = it->second;
    // Cleared before any callback runs, so a nested Despawn of the same node is turned away with a
    // warning instead of returning it twice.
    rec.spawned = false;
    Erase(spawned_, node);
    if (auto* item = node->GetComponent<PoolItem>()) item->CancelInvoke(kDespawnInvoke);
    // Going down with its parent: rescuing it now would leave its components half destroyed.
    if (Doomed(node)) return true;
    // Copied because the callbacks below may lead to the record being erased.
    std::string prefab = rec.prefab;
    node->SetActive(false);
    // Deactivation ends its routines; its tweens would go on moving it into its next life.
    ForOwnSubtree(node, [this](Node* n) { world_.tweens().KillTweensOf(n); });
    Node* r = root();
    if (node->parent() != r) node->SetParent(r, false);
    Notify(node, false);
    // Only now is it free for the next spawn; the callbacks above may have taken it out again.
    auto again = records_.find(node);
    if (again != records_.end() && !again->second.spawned && !Doomed(node)) idle_[prefab].push_back(node);
    return true;
}

// A delay of zero or less despawns at once. Otherwise the node stays spawned until the timer on
// its PoolItem calls the immediate overload.
bool SpawnPool::Despawn(Node* node, float delaySeconds) {
    if (delaySeconds <= 0.f) return Despawn(node);
    if (!IsSpawned(node)) {
        Log::Warning(name_ + ": \"" + (node ? node->name() : std::string("null")) +
                     "\" was not spawned by this pool; not despawned");
        return false;
    }
    auto* item = node->GetComponent<PoolItem>();
    if (!item) {
        Log::Warning(name_ + ": \"" + node->name() + "\" lost its pool tag; despawned at once");
        return Despawn(node);
    }
    // Dropping the pending call makes the latest delay count: 5 seconds followed by a call with 2
    // leaves just the 2.
    item->CancelInvoke(kDespawnInvoke);
    item->Invoke(kDespawnInvoke, delaySeconds, [this, node] { Despawn(node); });
    return true;
}

void SpawnPool::DespawnAll() {
    // Works on a copy, since Despawn removes entries from spawned_. A callback may also return or
    // destroy a node further down the list, so each is checked again; that check compares the
    // pointer without following it.
    std::vector<Node*> out = spawned_;
    for (Node* node : out)
        if (IsSpawned(node)) Despawn(node);
}

bool SpawnPool::IsSpawned(const Node* node) const {
    auto it = records_.find(node);
    return it != records_.end() && it->second.spawned;
}

bool SpawnPool::Owns(const Node* node) const {
    return records_.count(node) > 0;
}

std::string SpawnPool::PrefabOf(const Node* node) const {
    auto it = records_.find(node);
    return it == records_.end() ? std::string() : it->second.prefab;
}

// Spawned instances count towards the total: with a count of 5, two out and one idle, two are
// built. A failed build ends the loop, and the result is the number built so far.
int SpawnPool::Preload(std::string_view prefab, int count) {
    int built = 0;
    while (SpawnedCount(prefab) + IdleCount(prefab) < count) {
        Node* node = BuildInstance(prefab);
        if (!node) break;
        node->SetActive(false);
        Node* r = root();
        if (node->parent() != r) node->SetParent(r, false);
        idle_[std::string(prefab)].push_back(node);
        ++built;
    }
    return built;
}

int SpawnPool::SpawnedCount(std::string_view prefab) const {
    int n = 0;
    for (const Node* node : spawned_) {
        auto it = records_.find(node);
        if (it != records_.end() && it->second.prefab == prefab) ++n;
    }
    return n;
}

// Idle nodes that are going down with an old root are still counted until TakeIdle or ForgetNode
// removes them.
int SpawnPool::IdleCount(std::string_view prefab) const {
    auto it = idle_.find(prefab);
    return it == idle_.end() ? 0 : static_cast<int>(it->second.size());
}

int SpawnPool::IdleCount() const {
    int n = 0;
    for (const auto& [prefab, list] : idle_) n += static_cast<int>(list.size());
    return n;
}

void SpawnPool::ForgetNode(const Node* node) {
    // Cleared so that root() does not ask a destroyed node for its state.
    if (node == root_) root_ = nullptr;
    auto it = records_.find(node);
    if (it == records_.end()) return;
    if (it->second.spawned) {
        Erase(spawned_, node);
    } else {
        auto idle = idle_.find(it->second.prefab);
        if (idle != idle_.end()) Erase(idle->second, node);
    }
    // Erased last, because the record says which list holds the node.
    records_.erase(it);
}

void SpawnPool::Notify(Node* node, bool spawned) {
    // The targets are collected before any is called, so callbacks that change the tree or its
    // components do not disturb the walk.
    std::vector<Poolable*> targets;
    ForOwnSubtree(node, [&](Node* n) {
        for (const auto& c : n->components()) {
            if (c->IsDestroyed()) continue;
            if (auto* p = dynamic_cast<Poolable*>(c.get())) targets.push_back(p);
        }
    });
    for (Poolable* p : targets) {
        // Caught separately for each target, so one that throws a standard exception is logged and
        // the rest are still told.
        try {
            if (spawned) {
                p->OnSpawned();
            } else {
                p->OnDespawned();
            }
        } catch (const std::exception& e) {
            Log::Error(name_ + ": " + (spawned ? "OnSpawned" : "OnDespawned") + " of \"" + node->name() +
                       "\" failed: " + e.what());
        }
    }
}

}  // namespace engine
