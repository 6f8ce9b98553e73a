/*
 * Keeps two views of the same components: the node tree owns them, while a flat registry of raw
 * pointers drives the per-frame passes. Step advances the shared Time values and walks the
 * registry by index, so callbacks can add or remove components during a pass. Removal only empties
 * a slot, and Compact closes the gaps later. Destroy requests queue until FlushDestroys, whereas
 * teardown and scene replacement go straight to DestroyNow.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/PhysicsWorld.h"
#include "engine/PoolManager.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
// A long stall (a debugger, a slow load) never runs more than this much game time in one frame.
constexpr float kMaxFrameDelta = 1.f / 3.f;
}  // namespace

World::World()
    : physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<TweenManager>()),
      pools_(std::make_unique<PoolManager>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {
    previous_ = gCurrent;
    gCurrent = this;
    Time::Reset();
}

// Each turn reads roots_ afresh, so a root created by a destroy callback is torn down too. This
// runs in the body because DestroyNow still needs the tween and pool services.
World::~World() {
    // Tear down every node, persistent ones included, with their destroy callbacks.
    while (!roots_.empty()) DestroyNow(roots_.back().get());
    tweens_->KillAll(false);
    if (gCurrent == this) gCurrent = previous_;
}

World* World::Current() {
    return gCurrent;
}

void World::MakeCurrent() {
    gCurrent = this;
}

Node* World::CreateNode(std::string name, Node* parent) {
    auto owned = std::unique_ptr<Node>(new Node(this, std::move(name)));
    Node* n = owned.get();
    if (parent) {
        n->parent_ = parent;
        parent->children_.push_back(std::move(owned));
        n->activeInHierarchy_ = parent->activeInHierarchy_ && n->activeSelf_;
    } else {
        roots_.push_back(std::move(owned));
        n->activeInHierarchy_ = n->activeSelf_;
    }
    return n;
}

// Marks and queues only; nothing is freed until FlushDestroys. The flag also turns a second
// request for the same node into a no-op.
void World::Destroy(Node* node) {
    if (!node || node->pendingDestroy_) return;
    node->pendingDestroy_ = true;
    std::vector<Component*> all;
    node->CollectComponents(all);
    // Flagged components are skipped by the remaining passes of this frame, so they get no further
    // Update or LateUpdate.
    for (Component* c : all) c->pendingDestroy_ = true;
    destroyNodes_.push_back(node);
}

void World::Destroy(Component* component) {
    if (!component || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    destroyComponents_.push_back(component);
}

void World::DestroyImmediate(Node* node) {
    if (node) DestroyNow(node);
}

std::unique_ptr<Node> World::Detach(Node* node) {
    auto& list = node->parent_ ? node->parent_->children_ : roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == node) {
            std::unique_ptr<Node> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    Log::Error("node " + node->name_ + " not found under its parent");
    return nullptr;
}

void World::DestroyNow(Node* node) {
    // Disable first (OnDisable), then OnDestroy on every awake component, then free.
    node->pendingDestroy_ = true;
    if (node->activeInHierarchy_) node->UpdateActiveInHierarchy(false);
    std::vector<Component*> all;
    node->CollectComponents(all);
    for (Component* c : all) {
        c->pendingDestroy_ = true;
        // A component that never awoke gets no OnDestroy. Setting destroyed_ before the callback
        // stops a nested destroy from calling it twice.
        if (c->awakened_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->StopAllRoutines();
            c->CancelInvoke();
            c->OnDestroy();
        }
        c->destroyed_ = true;
        Unregister(c);
    }
    // The list grows while it is read, hence the index. A node A with children B and C, and D
    // under B, gives A, B, C, D.
    std::vector<Node*> subtree{node};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (auto& k : subtree[i]->children_) subtree.push_back(k.get());
    for (Node* n : subtree) {
        tweens_->KillTarget(n);
        pools_->ForgetNode(n);
    }
    std::unique_ptr<Node> owned = Detach(node);
    // `owned` goes out of scope here and frees the subtree.
}

// Follows the order of DestroyNow for one component whose node lives on. Unregister and the read
// of node_ come before the erase, which gives up the owning pointer.
void World::DestroyComponentNow(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->StopAllRoutines();
        c->OnDisable();
    }
    if (c->awakened_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->StopAllRoutines();
        c->CancelInvoke();
        c->OnDestroy();
    }
    c->destroyed_ = true;
    Unregister(c);
    Node* n = c->node_;
    auto& list = n->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            list.erase(it);
            break;
        }
    }
}

void World::FlushDestroys() {
    // Destroy callbacks may destroy more; a few rounds settle it.
    for (int round = 0; round < 8 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++round) {
        // The queues are emptied first, so requests made by callbacks land in the next round; what
        // is left after eight rounds waits for the next frame.
        auto nodes = std::move(destroyNodes_);
        auto comps = std::move(destroyComponents_);
        destroyNodes_.clear();
        destroyComponents_.clear();
        auto ancestorPending = [](const Node* n) {
            for (const Node* p = n->parent_; p; p = p->parent_)
                if (p->pendingDestroy_) return true;
            return false;
        };
        // Both filters run before anything is destroyed, since they follow parent pointers. If a
        // parent and its child are both queued, only the parent is kept and the child goes with
        // it.
        std::vector<Component*> compsNow;
        for (Component* c : comps)
            if (!c->node_->pendingDestroy_ && !ancestorPending(c->node_)) compsNow.push_back(c);
        std::vector<Node*> nodesNow;
        for (Node* n : nodes)
            if (!ancestorPending(n)) nodesNow.push_back(n);
        for (Component* c : compsNow) DestroyComponentNow(c);
        for (Node* n : nodesNow) DestroyNow(n);
    }
}

// Works from a copy of the list because DestroyNow erases from roots_.
void World::DestroySceneNodes() {
    std::vector<Node*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.push_back(r.get());
    for (Node* n : doomed) DestroyNow(n);
}

void World::Register(Component* c) {
    c->registryIndex_ = static_cast<int>(registry_.size());
    registry_.push_back(c);
}

// The slot is set to null, not erased, so a pass in progress keeps its indexes. An index of -1
// means not registered, which makes a repeated call harmless.
void World::Unregister(Component* c) {
    if (c->registryIndex_ < 0) return;
    registry_[static_cast<size_t>(c->registryIndex_)] = nullptr;
    c->registryIndex_ = -1;
    needsCompact_ = true;
}

// Keeps the order: [A, null, B] becomes [A, B] and B's index goes from 2 to 1. It must not run
// during a pass, as components change slots.
void World::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        Component* c = registry_[r];
        if (!c) continue;
        c->registryIndex_ = static_cast<int>(w);
        registry_[w++] = c;
    }
    registry_.resize(w);
}

int World::ComponentCount() const {
    int n = 0;
    for (Component* c : registry_)
        if (c) ++n;
    return n;
}

template <class F>
void World::ForEachLive(F&& f) {
    // Components added during the pass wait for the next one.
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        // enableCalled_ is exactly "active and enabled" and needs no look at the node.
        if (!c || !c->enableCalled_ || c->pendingDestroy_ || !c->started_) continue;
        f(c);
    }
}

void World::RunPendingStarts() {
    if (!anyUnstarted_) return;
    // Cleared before the loop so that a note made during Start survives for the next run. An
    // inactive component is passed over until NoteUnstarted is called again.
    anyUnstarted_ = false;
    for (size_t i = 0; i < registry_.size(); ++i) {
        Component* c = registry_[i];
        if (!c || c->started_ || c->pendingDestroy_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::Step(float deltaTime, float realDelta) {
    MakeCurrent();
    // A negative delta becomes 0 and a 2-second stall becomes a third of a second; realDelta is
    // left as it is.
    float dt = std::clamp(deltaTime, 0.f, kMaxFrameDelta);
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDelta;
    Time::realtimeSinceStartup += realDelta;

    // Fixed steps up to the end of this frame.
    // Kept in double so that long runs do not drift; Time publishes floats.
    double frameEnd = time_ + dt;
    RunPendingStarts();
    const double fixed = Time::fixedDeltaTime;
    // With a fixed step of 0.02 and two frames of 0.05, the first runs 2 steps (to 0.04) and the
    // second 3 (to 0.10). The tolerance keeps rounding from pushing a step on the boundary into
    // the next frame.
    while (fixedTime_ + fixed <= frameEnd + 1e-7) {
        fixedTime_ += fixed;
        Time::fixedTime = static_cast<float>(fixedTime_);
        Time::time = Time::fixedTime;
        Time::deltaTime = static_cast<float>(fixed);
        Time::inFixedTimeStep = true;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        physics_->Step(static_cast<float>(fixed));
        Time::inFixedTimeStep = false;
        RunPendingStarts();
    }

    time_ = frameEnd;
    Time::time = static_cast<float>(frameEnd);
    Time::deltaTime = dt;
    // Zero means no history yet, so dt is taken whole; later it moves a fifth of the way, so 0.02
    // followed by 0.03 gives 0.022.
    smoothDelta_ = smoothDelta_ == 0.f ? dt : smoothDelta_ + (dt - smoothDelta_) * 0.2f;
    Time::smoothDeltaTime = smoothDelta_;

    RunPendingStarts();
    ForEachLive([](Component* c) { c->Update(); });
    {
        size_t n = registry_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = registry_[i];
            if (!c || c->pendingDestroy_ || (c->routines_.empty() && c->invokes_.empty())) continue;
            if (c->IsActiveAndEnabled()) c->StepRoutines(Routine::Phase::Update);
            // The slot is checked again because a routine may have destroyed the component.
            // Delayed calls run even when it is disabled, unlike routines.
            if (registry_[i] == c && !c->pendingDestroy_) c->StepInvokes();
        }
    }
    // Web answers arrive here, on the main thread, where routines can pick them up.
    Http::Poll();
    tweens_->Update(dt, realDelta);
    ForEachLive([](Component* c) { c->LateUpdate(); });
    scenes_->Update();
    if (draw_) draw_();
    {
        size_t n = registry_.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = registry_[i];
            if (c && !c->routines_.empty() && !c->pendingDestroy_ && c->IsActiveAndEnabled())
                c->StepRoutines(Routine::Phase::EndOfFrame);
        }
    }
    FlushDestroys();
    scenes_->EndOfFrame();
    Compact();
}

void World::SendApplicationPause(bool paused) {
    size_t n = registry_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = registry_[i];
        if (c && !c->pendingDestroy_ && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

Node* World::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& r : roots_)
            if (r->name_ == rootName && r->activeInHierarchy_)
                if (Node* n = r->Find(nameOrPath.substr(slash + 1))) return n;
        return nullptr;
    }
    // Children are pushed in reverse so that the first one is popped first. An inactive node hides
    // its whole subtree.
    std::vector<Node*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy_) continue;
        if (n->name_ == nameOrPath && !n->pendingDestroy_) return n;
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// Goes to the node's own world, even when another is current.
void Destroy(Node* node) {
    if (node && node->world()) node->world()->Destroy(node);
}

void Destroy(Component* component) {
    if (component && component->world()) component->world()->Destroy(component);
}

}  // namespace engine
