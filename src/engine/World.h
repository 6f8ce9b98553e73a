#pragma once
// World: the running game. It owns the root nodes and the engine services (physics, tweens,
// pools, scenes) and steps them in a fixed order each frame:
//   fixed steps (FixedUpdate, physics, trigger events) → Update → routines and delayed calls →
//   tweens → LateUpdate → scene loading → draw → end-of-frame routines → destroys → scene switch.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class PhysicsWorld;
class TweenManager;
class PoolManager;
class SceneManager;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code talks to; the most recently created one that is still alive.
    static World* Current();
    void MakeCurrent();

    // Creates a node under `parent`, or a root node when null.
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // Destroys the node (and its subtree) at the end of the frame.
    void Destroy(Node* node);
    // Destroys the component at the end of the frame.
    void Destroy(Component* component);
    // Destroys at once; only for teardown and scene replacement, never mid-iteration.
    void DestroyImmediate(Node* node);

    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    // The first node anywhere (roots first, then depth first) with this name and active in the
    // hierarchy; a "/"-separated path is looked up from a root.
    Node* Find(std::string_view nameOrPath) const;
    // Every active component of type T in the world, in the order of the hierarchy (roots first,
    // then depth first; a node's components in the order they were added). The world keeps a
    // list of each type asked for, updated as components come and go, so no search is made.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // The first of them, and the first for which `pred(T*)` holds.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T, class Pred>
    T* FindObjectOfType(Pred&& pred, bool includeInactive = false) const;

    // Runs one frame of `deltaTime` game seconds and `realDelta` real seconds.
    void Step(float deltaTime, float realDelta);
    void Step(float deltaTime) { Step(deltaTime, deltaTime); }
    // Called between LateUpdate and the end-of-frame routines (the front end draws there).
    void SetDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

    // Sends OnApplicationPause to every active component.
    void SendApplicationPause(bool paused);

    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    PoolManager& pools() { return *pools_; }
    SceneManager& scenes() { return *scenes_; }

    // Destroys every root node that is not marked to survive scene loads (scene replacement).
    void DestroySceneNodes();
    // Number of live components (for benchmarks and tests).
    int ComponentCount() const;

  private:
    friend class Node;
    friend class Component;

    // A list of every component of one type (the type's slot), in the order of the hierarchy
    // when `ordered`; removed components leave null holes until the list is next read.
    struct TypeList {
        bool (*matches)(const Component*) = nullptr;
        std::vector<Component*> members;
        size_t holes = 0;
        bool ordered = true;
    };
    // Which type lists hold the components of one class; `tested` counts the lists in use that
    // the class has been tested against so far.
    struct ClassLists {
        size_t tested = 0;
        std::vector<uint16_t> slots;
    };
    // Bits of registryFlags_.
    enum : uint8_t { kHasRoutines = 1, kHasInvokes = 2, kUnstarted = 4 };

    static int NextTypeSlot();
    template <class T>
    static int TypeSlot() {
        static const int slot = NextTypeSlot();
        return slot;
    }
    template <class T>
    static bool IsA(const Component* c) {
        return detail::As<T>(const_cast<Component*>(c)) != nullptr;
    }
    // The components of the slot's type in the order of the hierarchy (holes skipped by callers).
    const std::vector<Component*>& OrderedMembers(int slot, bool (*matches)(const Component*)) const;
    TypeList& ListFor(int slot, bool (*matches)(const Component*)) const;
    void OrderList(TypeList& list) const;
    void NumberNodes() const;
    ClassLists& TestClass(const Component* c) const;
    void AddToTypeLists(Component* c);
    void RemoveFromTypeLists(Component* c);
    // A node and its subtree moved: lists holding any of its components are put in order again.
    void NoteReparented(Node* node);
    void NoteNodeCreated() { ++structureVersion_; }

    void Register(Component* c);
    void Unregister(Component* c);
    void NoteUnstarted(Component* c);
    // The component's enableCalled_ changed: it joins or leaves the lists of per-frame hooks.
    void NoteEnabled(Component* c);
    void SetRoutineFlags(const Component* c, bool routines, bool invokes);
    // The first index from `i` below `n` whose flags have a bit of `mask`, or `n`.
    size_t NextFlagged(size_t i, size_t n, uint8_t mask) const;
    void RunPendingStarts();
    void FlushDestroys();
    void Compact();
    void Retire(Component* c);
    void DestroyNow(Node* node);
    void DestroyComponentNow(Component* c);
    std::unique_ptr<Node> Detach(Node* node);
    template <class F>
    void ForEachLive(int hook, F&& f);

    std::vector<std::unique_ptr<Node>> roots_;
    // Every live component in the order it was added (null holes where one left, closed up at the
    // end of a frame once they are a good share of the list),
    // with a byte of flags each: routines or delayed calls to step, Start yet to run.
    std::vector<Component*> registry_;
    std::vector<uint8_t> registryFlags_;
    // Bit i set when registryFlags_[i] has routines or delayed calls, and when it waits for its
    // Start, so a pass skips 64 idle components at a time.
    std::vector<uint64_t> stepWords_;
    std::vector<uint64_t> startWords_;
    void SetFlags(size_t index, uint8_t flags);
    // The enabled components whose class overrides each per-frame hook, in the order they were
    // registered (by serial); hooksVersion_ counts the changes, so a pass notices one.
    std::vector<Component*> hookLists_[detail::kHookCount];
    uint64_t hooksVersion_ = 0;
    uint64_t nextSerial_ = 1;
    bool anyUnstarted_ = false;
    // Holes in registry_ since it was last closed up.
    size_t holes_ = 0;
    std::vector<Node*> destroyNodes_;
    std::vector<Component*> destroyComponents_;
    std::function<void()> draw_;
    float smoothDelta_ = 0.f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;

    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PoolManager> pools_;
    std::unique_ptr<SceneManager> scenes_;
    World* previous_ = nullptr;

    // Lists of components by type, by the type's slot (null for types never asked for here).
    mutable std::vector<std::unique_ptr<TypeList>> typeLists_;
    mutable std::vector<int> slotsInUse_;
    // By component class id.
    mutable std::vector<ClassLists> classLists_;
    // Bumped when a node is made or moved; nodes carry their place in the hierarchy as numbered
    // at numberedVersion_.
    uint64_t structureVersion_ = 1;
    mutable uint64_t numberedVersion_ = 0;
    mutable std::vector<Node*> walkStack_;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : OrderedMembers(TypeSlot<T>(), &IsA<T>)) {
        if (!c || c->pendingDestroy_ || (!includeInactive && !c->node_->activeInHierarchy())) continue;
        out.push_back(static_cast<T*>(c));
    }
    return out;
}

template <class T, class Pred>
T* World::FindObjectOfType(Pred&& pred, bool includeInactive) const {
    for (Component* c : OrderedMembers(TypeSlot<T>(), &IsA<T>)) {
        if (!c || c->pendingDestroy_ || (!includeInactive && !c->node_->activeInHierarchy())) continue;
        if (pred(static_cast<T*>(c))) return static_cast<T*>(c);
    }
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    return FindObjectOfType<T>([](const T*) { return true; }, includeInactive);
}

// Destroys a node or component at the end of the frame, in the current world.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace engine
