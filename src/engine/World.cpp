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
int gTypeSlots = 0;
int gComponentClasses = 0;
// A long stall (a debugger, a slow load) never runs more than this much game time in one frame.
constexpr float kMaxFrameDelta = 1.f / 3.f;
// Holes in the component list are closed up once there are at least this many (and a quarter).
constexpr size_t kMinHolesToCompact = 256;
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

World::~World() {
    // Tear down every node, persistent ones included, with their destroy callbacks. The lists by
    // type are not read any more and go first.
    typeLists_.clear();
    slotsInUse_.clear();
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
    NoteNodeCreated();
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

// A component's end: OnDestroy once (only if it was awake), its routines and delayed calls
// stopped first, then it leaves the per-frame lists.
void World::Retire(Component* c) {
    if (c->awakened_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->StopAllRoutines();
        c->CancelInvoke();
        c->OnDestroy();
    }
    c->destroyed_ = true;
    Unregister(c);
}

void World::DestroyNow(Node* node) {
    // Disable first (OnDisable), then OnDestroy on every awake component, then free.
    node->pendingDestroy_ = true;
    if (node->activeInHierarchy_) node->UpdateActiveInHierarchy(false);
    std::vector<Component*> all;
    node->CollectComponents(all);
    for (Component* c : all) {
        c->pendingDestroy_ = true;
        Retire(c);
    }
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

void World::DestroyComponentNow(Component* c) {
    if (c->enableCalled_) {
        c->MarkEnabled(false);
        c->StopAllRoutines();
        c->OnDisable();
    }
    Retire(c);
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
    registryFlags_.push_back(0);
    if (stepWords_.size() * 64 < registryFlags_.size()) {
        stepWords_.push_back(0);
        startWords_.push_back(0);
    }
    c->serial_ = nextSerial_++;
    AddToTypeLists(c);
}

void World::Unregister(Component* c) {
    if (c->registryIndex_ < 0) return;
    registry_[static_cast<size_t>(c->registryIndex_)] = nullptr;
    SetFlags(static_cast<size_t>(c->registryIndex_), 0);
    c->registryIndex_ = -1;
    if (c->inHookLists_) NoteEnabled(c);
    RemoveFromTypeLists(c);
    ++holes_;
}

void World::NoteUnstarted(Component* c) {
    anyUnstarted_ = true;
    if (c->registryIndex_ < 0) return;
    const size_t i = static_cast<size_t>(c->registryIndex_);
    SetFlags(i, registryFlags_[i] | kUnstarted);
}

void World::SetRoutineFlags(const Component* c, bool routines, bool invokes) {
    if (c->registryIndex_ < 0) return;
    const size_t i = static_cast<size_t>(c->registryIndex_);
    SetFlags(i, static_cast<uint8_t>((registryFlags_[i] & ~(kHasRoutines | kHasInvokes)) |
                                     (routines ? kHasRoutines : 0) | (invokes ? kHasInvokes : 0)));
}

void World::SetFlags(size_t index, uint8_t flags) {
    registryFlags_[index] = flags;
    const uint64_t bit = uint64_t{1} << (index & 63);
    uint64_t& step = stepWords_[index >> 6];
    uint64_t& start = startWords_[index >> 6];
    step = flags & (kHasRoutines | kHasInvokes) ? step | bit : step & ~bit;
    start = flags & kUnstarted ? start | bit : start & ~bit;
}

void World::Compact() {
    // Every pass skips the holes, so closing them up only saves time once there are many: a
    // pooled effect leaving each frame would otherwise cost a walk of the whole list.
    if (holes_ < kMinHolesToCompact || holes_ * 4 < registry_.size()) return;
    holes_ = 0;
    size_t w = 0;
    for (size_t r = 0; r < registry_.size(); ++r) {
        Component* c = registry_[r];
        if (!c) continue;
        c->registryIndex_ = static_cast<int>(w);
        registryFlags_[w] = registryFlags_[r];
        registry_[w++] = c;
    }
    registry_.resize(w);
    registryFlags_.resize(w);
    stepWords_.assign((w + 63) / 64, 0);
    startWords_.assign((w + 63) / 64, 0);
    for (size_t i = 0; i < w; ++i) SetFlags(i, registryFlags_[i]);
}

void World::NoteEnabled(Component* c) {
    const bool want = c->enableCalled_ && c->hooks_ != 0 && c->registryIndex_ >= 0;
    if (want == c->inHookLists_) return;
    c->inHookLists_ = want;
    ++hooksVersion_;
    auto bySerial = [](const Component* a, uint64_t serial) { return a->serial_ < serial; };
    for (int k = 0; k < detail::kHookCount; ++k) {
        if (!(c->hooks_ & (1u << k))) continue;
        auto& list = hookLists_[k];
        auto at = std::lower_bound(list.begin(), list.end(), c->serial_, bySerial);
        if (want) {
            list.insert(at, c);
        } else if (at != list.end() && *at == c) {
            list.erase(at);
        }
    }
}

int World::NextTypeSlot() {
    return gTypeSlots++;
}

World::TypeList& World::ListFor(int slot, bool (*matches)(const Component*)) const {
    const size_t s = static_cast<size_t>(slot);
    if (s >= typeLists_.size()) typeLists_.resize(s + 1);
    if (typeLists_[s]) return *typeLists_[s];
    // First asked for in this world: every component there is now is tested once; classes
    // added later are tested as their first component comes.
    auto list = std::make_unique<TypeList>();
    list->matches = matches;
    list->ordered = false;
    for (Component* c : registry_) {
        if (!c || !matches(c)) continue;
        list->members.push_back(c);
        c->typeSlots_.push_back(static_cast<uint16_t>(slot));
    }
    typeLists_[s] = std::move(list);
    slotsInUse_.push_back(slot);
    // The classes here now learn their answer from one of their components; a class with none
    // learns it from its next.
    for (Component* c : registry_)
        if (c && c->classId_ >= 0) TestClass(c);
    return *typeLists_[s];
}

World::ClassLists& World::TestClass(const Component* c) const {
    const size_t id = static_cast<size_t>(c->classId_);
    if (id >= classLists_.size()) classLists_.resize(id + 1);
    ClassLists& cl = classLists_[id];
    // The answer is the same for every component of a class: each list tests a class once.
    for (; cl.tested < slotsInUse_.size(); ++cl.tested) {
        const int slot = slotsInUse_[cl.tested];
        if (typeLists_[static_cast<size_t>(slot)]->matches(c))
            cl.slots.push_back(static_cast<uint16_t>(slot));
    }
    return cl;
}

void World::AddToTypeLists(Component* c) {
    if (c->classId_ < 0 || slotsInUse_.empty()) return;
    for (uint16_t slot : TestClass(c).slots) {
        TypeList& list = *typeLists_[slot];
        list.members.push_back(c);
        list.ordered = false;
        c->typeSlots_.push_back(slot);
    }
}

void World::RemoveFromTypeLists(Component* c) {
    for (uint16_t slot : c->typeSlots_) {
        if (slot >= typeLists_.size() || !typeLists_[slot]) continue;
        TypeList& list = *typeLists_[slot];
        auto it = std::find(list.members.begin(), list.members.end(), c);
        if (it == list.members.end()) continue;
        *it = nullptr;
        ++list.holes;
    }
    c->typeSlots_.clear();
}

void World::NoteReparented(Node* node) {
    ++structureVersion_;
    if (slotsInUse_.empty()) return;
    // Only the lists holding a component of the moved subtree can change their order.
    std::vector<Node*>& stack = walkStack_;
    stack.clear();
    stack.push_back(node);
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (const auto& c : n->components_)
            for (uint16_t slot : c->typeSlots_) typeLists_[slot]->ordered = false;
        for (const auto& k : n->children_) stack.push_back(k.get());
    }
}

void World::NumberNodes() const {
    if (numberedVersion_ == structureVersion_) return;
    numberedVersion_ = structureVersion_;
    uint32_t next = 0;
    std::vector<Node*>& stack = walkStack_;
    stack.clear();
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->hierarchyOrder_ = next++;
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
}

void World::OrderList(TypeList& list) const {
    if (list.holes > 0) {
        list.members.erase(std::remove(list.members.begin(), list.members.end(), nullptr),
                           list.members.end());
        list.holes = 0;
    }
    if (list.ordered) return;
    list.ordered = true;
    if (list.members.size() < 2) return;
    NumberNodes();
    // Place in the hierarchy, then place among the node's components.
    struct Keyed {
        uint64_t key;
        Component* c;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.members.size());
    for (Component* c : list.members) {
        const auto& comps = c->node_->components_;
        uint64_t index = 0;
        while (index < comps.size() && comps[index].get() != c) ++index;
        keyed.push_back({static_cast<uint64_t>(c->node_->hierarchyOrder_) << 32 | index, c});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (size_t i = 0; i < keyed.size(); ++i) list.members[i] = keyed[i].c;
}

const std::vector<Component*>& World::OrderedMembers(int slot, bool (*matches)(const Component*)) const {
    TypeList& list = ListFor(slot, matches);
    OrderList(list);
    return list.members;
}

int World::ComponentCount() const {
    int n = 0;
    for (Component* c : registry_)
        if (c) ++n;
    return n;
}

template <class F>
void World::ForEachLive(int hook, F&& f) {
    // The list holds exactly the active and enabled components with this hook, in the order they
    // were registered. Components registered during the pass wait for the next one; one enabled
    // or disabled during the pass is called or skipped as its place in the order says.
    const std::vector<Component*>& list = hookLists_[hook];
    const uint64_t limit = nextSerial_;
    size_t i = 0;
    while (i < list.size()) {
        Component* c = list[i];
        const uint64_t serial = c->serial_;
        if (serial >= limit) break;
        const uint64_t version = hooksVersion_;
        if (!c->pendingDestroy_ && c->started_) f(c);
        if (hooksVersion_ == version) {
            ++i;
            continue;
        }
        i = static_cast<size_t>(
            std::upper_bound(list.begin(), list.end(), serial,
                             [](uint64_t s, const Component* other) { return s < other->serial_; }) -
            list.begin());
    }
}

size_t World::NextFlagged(size_t i, size_t n, uint8_t mask) const {
    // The summary bits lead to the components that may have a flag of the mask; their flags
    // tell the rest.
    const std::vector<uint64_t>& words = mask & kUnstarted ? startWords_ : stepWords_;
    while (i < n) {
        size_t w = i >> 6;
        uint64_t bits = words[w] & (~uint64_t{0} << (i & 63));
        while (bits == 0) {
            if (++w * 64 >= n) return n;
            bits = words[w];
        }
        const size_t j = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
        if (j >= n) return n;
        if (registryFlags_[j] & mask) return j;
        i = j + 1;
    }
    return n;
}

void World::RunPendingStarts() {
    if (!anyUnstarted_) return;
    anyUnstarted_ = false;
    // Only components noted as enabled before their Start can be waiting for it.
    for (size_t i = NextFlagged(0, registry_.size(), kUnstarted); i < registry_.size();
         i = NextFlagged(i + 1, registry_.size(), kUnstarted)) {
        Component* c = registry_[i];
        if (!c) continue;
        // Whatever happens now, the flag has done its work: a component that is inactive or
        // disabled here is noted again when it is enabled, so it is not looked at on every pass.
        SetFlags(i, static_cast<uint8_t>(registryFlags_[i] & ~kUnstarted));
        if (c->started_ || c->pendingDestroy_ || !c->IsActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::Step(float deltaTime, float realDelta) {
    MakeCurrent();
    float dt = std::clamp(deltaTime, 0.f, kMaxFrameDelta);
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDelta;
    Time::realtimeSinceStartup += realDelta;

    // Fixed steps up to the end of this frame.
    // Kept in double so that long runs do not drift; Time publishes floats.
    double frameEnd = time_ + dt;
    RunPendingStarts();
    const double fixed = Time::fixedDeltaTime;
    while (fixedTime_ + fixed <= frameEnd + 1e-7) {
        fixedTime_ += fixed;
        Time::fixedTime = static_cast<float>(fixedTime_);
        Time::time = Time::fixedTime;
        Time::deltaTime = static_cast<float>(fixed);
        Time::inFixedTimeStep = true;
        ForEachLive(1, [](Component* c) { c->FixedUpdate(); });
        physics_->Step(static_cast<float>(fixed));
        Time::inFixedTimeStep = false;
        RunPendingStarts();
    }

    time_ = frameEnd;
    Time::time = static_cast<float>(frameEnd);
    Time::deltaTime = dt;
    smoothDelta_ = smoothDelta_ == 0.f ? dt : smoothDelta_ + (dt - smoothDelta_) * 0.2f;
    Time::smoothDeltaTime = smoothDelta_;

    RunPendingStarts();
    ForEachLive(0, [](Component* c) { c->Update(); });
    {
        const size_t n = registry_.size();
        const uint8_t due = kHasRoutines | kHasInvokes;
        for (size_t i = NextFlagged(0, n, due); i < n; i = NextFlagged(i + 1, n, due)) {
            Component* c = registry_[i];
            if (!c || c->pendingDestroy_) continue;
            if (c->IsActiveAndEnabled()) c->StepRoutines(Routine::Phase::Update);
            if (registry_[i] == c && !c->pendingDestroy_) c->StepInvokes();
        }
    }
    // Web answers arrive here, on the main thread, where routines can pick them up.
    Http::Poll();
    tweens_->Update(dt, realDelta);
    ForEachLive(2, [](Component* c) { c->LateUpdate(); });
    scenes_->Update();
    if (draw_) draw_();
    {
        const size_t n = registry_.size();
        for (size_t i = NextFlagged(0, n, kHasRoutines); i < n; i = NextFlagged(i + 1, n, kHasRoutines)) {
            Component* c = registry_[i];
            if (c && !c->pendingDestroy_ && c->IsActiveAndEnabled())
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

namespace detail {
int NextComponentClassId() {
    return gComponentClasses++;
}
}  // namespace detail

// Goes to the node's own world, even when another is current.
void Destroy(Node* node) {
    if (node && node->world()) node->world()->Destroy(node);
}

void Destroy(Component* component) {
    if (component && component->world()) component->world()->Destroy(component);
}

}  // namespace engine
