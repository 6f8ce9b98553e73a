/*
 * Finds which colliders touch, reports new contacts to their nodes' components, and answers ray
 * and sphere queries. Each registered collider has a proxy, a cached copy of its box and settings,
 * whose index is its id in the grid and in the touching lists. Step moves the bodies, syncs the
 * proxies, updates the pairs and then delivers the events; queries sync the layers they ask for
 * first, so they see moves made since the last step. Both paths collect candidates into the shared
 * scratch_, which each Gather overwrites, so its contents must be used before the next one.
 */
#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/PhysicsGrid.h"
#include "engine/Rigidbody.h"

namespace engine {
namespace {

// Cell width in world units: two car lengths, so a car's box covers one to four cells.
constexpr float kCellSize = 8.f;
// Cell height: everything on the road sits in one layer of cells.
constexpr float kCellHeight = 32.f;
// A collider covering more cells than this is kept in a side list and tested against everything.
constexpr int64_t kMaxCellsPerCollider = 64;
// A query region covering more cells than this tests every collider instead.
constexpr int64_t kMaxCellsPerQuery = 512;

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void EraseValue(std::vector<int>& ids, int id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end()) ids.erase(it);
}

}  // namespace

Node* RaycastHit::node() const {
    return collider ? collider->node() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

PhysicsWorld::PhysicsWorld() : grid_(std::make_unique<PhysicsGrid>(kCellSize, kCellHeight)) {}

// Colliders and bodies can outlive the world, so their links back are cleared; a later Register
// would otherwise call Unregister on a world that is gone.
PhysicsWorld::~PhysicsWorld() {
    for (Proxy& p : proxies_) {
        if (!p.collider) continue;
        p.collider->physics_ = nullptr;
        p.collider->proxy_ = -1;
    }
    for (Rigidbody* b : bodies_) b->physics_ = nullptr;
}

int PhysicsWorld::BodyCount() const {
    return static_cast<int>(bodies_.size());
}

int PhysicsWorld::OverlappingPairCount() const {
    size_t links = 0;
    // Each pair is stored in the lists of both sides, hence the halving below.
    for (const Proxy& p : proxies_) links += p.touching.size();
    return static_cast<int>(links / 2);
}

bool PhysicsWorld::AreOverlapping(const Collider& a, const Collider& b) const {
    // A proxy index means something only in the world that gave it, so membership is checked
    // before it is used.
    if (a.physics_ != this || b.physics_ != this) return false;
    return Contains(proxies_[static_cast<size_t>(a.proxy_)].touching, b.proxy_);
}

// A collider belongs to one world at a time, so it leaves its old one first. Registering it twice
// in the same world changes nothing.
void PhysicsWorld::Register(Collider* c) {
    if (c->physics_ == this) return;
    if (c->physics_) c->physics_->Unregister(c);
    int id;
    if (!freeProxies_.empty()) {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        id = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
        stamps_.push_back(0);
    }
    // GatherCells does not use 0 as a current stamp, so a reused slot cannot look already
    // collected.
    stamps_[static_cast<size_t>(id)] = 0;
    Proxy& p = proxies_[static_cast<size_t>(id)];
    // The generation survives the reset, so events that still name the slot's former collider do
    // not match the new one.
    uint32_t generation = p.generation;
    p = Proxy{};
    p.generation = generation;
    p.collider = c;
    c->physics_ = this;
    c->proxy_ = id;
    ++colliderCount_;
}

// Partners drop this id before the slot is freed; otherwise the next collider to get the slot
// would seem to touch them already. No event is raised for the lost contacts.
void PhysicsWorld::Unregister(Collider* c) {
    if (c->physics_ != this) return;
    int id = c->proxy_;
    Proxy& p = proxies_[static_cast<size_t>(id)];
    for (int other : p.touching) EraseValue(proxies_[static_cast<size_t>(other)].touching, id);
    p.touching.clear();
    // Must come while the proxy still holds the cells it is listed in.
    TakeOutOfGrid(id);
    p.collider = nullptr;
    // Makes Live reject the events already queued for this collider.
    ++p.generation;
    freeProxies_.push_back(id);
    --colliderCount_;
    c->physics_ = nullptr;
    c->proxy_ = -1;
}

void PhysicsWorld::Register(Rigidbody* b) {
    if (b->physics_ == this) return;
    if (b->physics_) b->physics_->Unregister(b);
    bodies_.push_back(b);
    b->physics_ = this;
}

void PhysicsWorld::Unregister(Rigidbody* b) {
    if (b->physics_ != this) return;
    auto it = std::find(bodies_.begin(), bodies_.end(), b);
    if (it != bodies_.end()) bodies_.erase(it);
    b->physics_ = nullptr;
}

void PhysicsWorld::SyncAll(int layerMask) {
    // Most colliders have not moved since the last look: the test is made here, the work only
    // for the ones that did.
    const size_t n = proxies_.size();
    const uint32_t layers = static_cast<uint32_t>(layerMask);
    for (size_t i = 0; i < n; ++i) {
        const Proxy& p = proxies_[i];
        const Collider* c = p.collider;
        if (!c) continue;
        const Node* node = c->node();
        // Colliders outside the mask keep their old data. A query can leave them so because
        // Accepts rejects them by the same layer test.
        if (!(layers & (1u << static_cast<uint32_t>(node->layer())))) continue;
        // `center`, `size` and `isTrigger` are plain fields whose change is seen only by comparing
        // them with the cached copies.
        if (!p.needsSync && node->transformVersion() == p.transformVersion && c->isTrigger == p.trigger &&
            c->center == p.center && c->size == p.size)
            continue;
        Sync(static_cast<int>(i));
    }
}

// Refreshes the cached copy and the grid entry. Pairs are only marked dirty here, so a query
// between steps raises no events; the next Step handles them.
void PhysicsWorld::Sync(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    const Collider* c = p.collider;
    uint32_t version = c->node()->transformVersion();
    p.needsSync = false;
    p.transformVersion = version;
    p.center = c->center;
    p.size = c->size;
    p.trigger = c->isTrigger;
    p.box = c->WorldBox();
    p.bounds = p.box.Bounds();
    // Set for a non-finite box as well, so that UpdatePairs drops the contacts it had.
    p.pairsDirty = true;
    p.finite = p.bounds.IsFinite();
    if (!p.finite) {
        // Logged once, since a collider that keeps moving comes through here again and again.
        if (!p.warnedNotFinite) {
            p.warnedNotFinite = true;
            Log::Warning("collider on " + c->node()->name() + " has a non-finite position or size; ignored");
        }
        TakeOutOfGrid(id);
        return;
    }
    PlaceInGrid(id);
}

// Lists the collider either in the cells it covers or in oversized_. A box over 9 by 8 cells in
// one layer covers 72, more than the 64 allowed, and goes to the side list.
void PhysicsWorld::PlaceInGrid(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    PhysicsGrid::Range r = grid_->RangeOf(p.bounds);
    bool oversized = r.Count() > kMaxCellsPerCollider;
    PhysicsGrid::Range current{p.cellsX0, p.cellsY0, p.cellsZ0, p.cellsX1, p.cellsY1, p.cellsZ1};
    // A small move usually stays within the same cells, and then the grid needs no change.
    if (p.inGrid && !p.oversized && !oversized && r == current) return;
    // Uses the stored range, so it must run before the new one is written below.
    TakeOutOfGrid(id);
    p.inGrid = true;
    p.oversized = oversized;
    if (oversized) {
        oversized_.push_back(id);
        return;
    }
    grid_->Insert(id, r);
    // TakeOutOfGrid removes by this range and UpdatePairs searches by it, so it must match what
    // was inserted.
    p.cellsX0 = r.x0;
    p.cellsY0 = r.y0;
    p.cellsZ0 = r.z0;
    p.cellsX1 = r.x1;
    p.cellsY1 = r.y1;
    p.cellsZ1 = r.z1;
}

void PhysicsWorld::TakeOutOfGrid(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    if (!p.inGrid) return;
    if (p.oversized) {
        EraseValue(oversized_, id);
    } else {
        grid_->Remove(id, {p.cellsX0, p.cellsY0, p.cellsZ0, p.cellsX1, p.cellsY1, p.cellsZ1});
    }
    p.inGrid = false;
    p.oversized = false;
}

// Fills `out` with the ids that may touch `region`, in ascending order; callers still have to test
// the boxes themselves.
void PhysicsWorld::Gather(const Aabb& region, std::vector<int>& out) {
    PhysicsGrid::Range r;
    const bool finite = region.IsFinite();
    if (finite) r = grid_->RangeOf(region);
    // A region that is not finite has no cell range, and for a very large one walking the cells
    // would cost more than looking at each proxy. The scan by index gives ascending ids without a
    // sort.
    if (!finite || r.Count() > kMaxCellsPerQuery) {
        out.clear();
        for (size_t i = 0; i < proxies_.size(); ++i)
            if (proxies_[i].collider && proxies_[i].inGrid) out.push_back(static_cast<int>(i));
        return;
    }
    GatherCells(r, out);
}

void PhysicsWorld::GatherCells(const PhysicsGrid::Range& r, std::vector<int>& out) {
    out.clear();
    // A new stamp value marks everything as not yet collected without touching the array. When the
    // counter wraps to 0, the array is cleared so that marks from long ago cannot match again.
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    auto add = [&](int id) {
        uint32_t& stamp = stamps_[static_cast<size_t>(id)];
        // A collider is listed in each cell it covers; the stamp lets it through once.
        if (stamp == stamp_) return;
        stamp = stamp_;
        out.push_back(id);
    };
    grid_->ForEachIn(r, add);
    for (int id : oversized_) add(id);
    // Ascending ids keep event and query order independent of how the cells list them.
    std::sort(out.begin(), out.end());
}

// At least one side must be a trigger, since pairs serve only to raise trigger events.
bool PhysicsWorld::PairQualifies(int a, int b) const {
    const Proxy& p = proxies_[static_cast<size_t>(a)];
    const Proxy& q = proxies_[static_cast<size_t>(b)];
    if (!p.collider || !q.collider || !p.finite || !q.finite) return false;
    if (!p.trigger && !q.trigger) return false;
    // Colliders of one node are parts of the same object.
    if (p.collider->node() == q.collider->node()) return false;
    return !p.collider->IsDestroyed() && !q.collider->IsDestroyed();
}

void PhysicsWorld::Unlink(int a, int b) {
    EraseValue(proxies_[static_cast<size_t>(a)].touching, b);
    EraseValue(proxies_[static_cast<size_t>(b)].touching, a);
}

// Finds what the collider touches now and compares it with what it touched before. Lost partners
// are unlinked silently, and new ones are linked and queued as one event. It relies on SyncAll
// having refreshed all proxies, since it reads the partners' boxes too.
void PhysicsWorld::UpdatePairs(int id) {
    Proxy& p = proxies_[static_cast<size_t>(id)];
    p.pairsDirty = false;
    partners_.clear();
    if (p.finite && p.inGrid) {
        // A collider in the grid covers the cells it is listed in: those are its candidates.
        if (p.oversized)
            Gather(p.bounds, scratch_);
        else
            GatherCells({p.cellsX0, p.cellsY0, p.cellsZ0, p.cellsX1, p.cellsY1, p.cellsZ1}, scratch_);
        for (int other : scratch_) {
            if (other == id || !PairQualifies(id, other)) continue;
            const Proxy& q = proxies_[static_cast<size_t>(other)];
            if (p.bounds.Overlaps(q.bounds) && p.box.Overlaps(q.box)) partners_.push_back(other);
        }
    }
    // Runs backwards because Unlink erases the current entry from this same list.
    for (size_t i = p.touching.size(); i-- > 0;) {
        int other = p.touching[i];
        if (!Contains(partners_, other)) Unlink(id, other);
    }
    for (int other : partners_) {
        // When both sides have moved, the second one finds the pair already linked, so it is not
        // reported twice.
        if (Contains(p.touching, other)) continue;
        p.touching.push_back(other);
        Proxy& q = proxies_[static_cast<size_t>(other)];
        q.touching.push_back(id);
        events_.push_back({id, p.generation, other, q.generation});
    }
}

void PhysicsWorld::Step(float dt) {
    // Callbacks run while stepping_ is set, so a nested call ends here and does not start another
    // round of events.
    if (stepping_) {
        Log::Error("PhysicsWorld::Step called from a trigger callback; ignored");
        return;
    }
    stepping_ = true;
    // A zero, negative or non-finite step moves nothing, but contacts are still updated and
    // delivered.
    if (std::isfinite(dt) && dt > 0.f) {
        // Integration only moves nodes; no game code runs here, so the list stays as it is.
        for (Rigidbody* b : bodies_)
            if (b->IsActiveAndEnabled() && !b->IsDestroyed()) b->Integrate(dt, gravity);
    }
    // Comes after integration so that pairs are judged at the new positions, and before the first
    // UpdatePairs so that no pair mixes old and new boxes.
    SyncAll();
    events_.clear();
    for (size_t i = 0; i < proxies_.size(); ++i)
        if (proxies_[i].collider && proxies_[i].pairsDirty) UpdatePairs(static_cast<int>(i));

    // Callbacks may move, deactivate or destroy anything, or add colliders: deliver from a copy
    // and check both sides before every call.
    std::vector<TriggerEvent> events;
    events.swap(events_);
    for (const TriggerEvent& e : events) {
        // Both sides are told, first the one whose update found the pair. If its callback destroys
        // or disables either collider, the second call delivers nothing.
        Deliver(e.a, e.generationA, e.b, e.generationB);
        Deliver(e.b, e.generationB, e.a, e.generationA);
    }
    stepping_ = false;
}

// Resolves an id from an event to its collider, or null when that has gone. An event holding
// generation 2 no longer matches once Unregister has raised the slot to 3, even if another
// collider has taken the slot.
Collider* PhysicsWorld::Live(int id, uint32_t generation) const {
    if (id < 0 || static_cast<size_t>(id) >= proxies_.size()) return nullptr;
    const Proxy& p = proxies_[static_cast<size_t>(id)];
    if (p.generation != generation || !p.collider) return nullptr;
    if (p.collider->IsDestroyed() || !p.collider->IsActiveAndEnabled()) return nullptr;
    return p.collider;
}

void PhysicsWorld::Deliver(int self, uint32_t selfGeneration, int other, uint32_t otherGeneration) {
    Collider* me = Live(self, selfGeneration);
    if (!me || !Live(other, otherGeneration)) return;
    // Copied because a callback may add components to the node and so change the list being
    // walked.
    std::vector<Component*> receivers;
    for (const auto& c : me->node()->components()) receivers.push_back(c.get());
    for (Component* c : receivers) {
        // A receiver's node can only be freed together with `me`, so checking `me` first keeps
        // `c` valid.
        Collider* them = Live(other, otherGeneration);
        if (!Live(self, selfGeneration) || !them) return;
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        c->OnTriggerEnter(*them);
    }
}

// The filter shared by ray and sphere queries. Disabled colliders are not checked for here; what
// counts is having a collider and a place in the grid.
bool PhysicsWorld::Accepts(const Proxy& p, int layerMask, QueryTriggers triggers) const {
    if (!p.collider || !p.finite || !p.inGrid || p.collider->IsDestroyed()) return false;
    if (triggers == QueryTriggers::Ignore && p.trigger) return false;
    // The mask has one bit per layer: layer 3 is bit value 8.
    uint32_t bit = 1u << static_cast<uint32_t>(p.collider->node()->layer());
    return (static_cast<uint32_t>(layerMask) & bit) != 0;
}

// Does the work for both ray queries: `all` collects every hit and `nearest` gets the closest, and
// either may be null. On a miss `nearest` is left as it was.
bool PhysicsWorld::CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                           QueryTriggers triggers, std::vector<RaycastHit>* all, RaycastHit* nearest) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Warning("ray cast with a non-finite origin, direction or length; no hit");
        return false;
    }
    float length = glm::length(direction);
    // A direction this short cannot be normalized reliably.
    if (length < 1e-12f || maxDistance < 0.f) return false;
    // With a unit direction, maxDistance and the hit distances are in world units however long the
    // caller's vector was.
    Vec3 dir = direction / length;
    SyncAll(layerMask);
    Aabb region{origin, origin};
    if (std::isfinite(maxDistance)) {
        Vec3 end = origin + dir * maxDistance;
        region = {glm::min(origin, end), glm::max(origin, end)};
    } else {
        // One infinite coordinate is enough to make the region non-finite, which sends Gather to
        // its scan of all proxies.
        region.max.x = std::numeric_limits<float>::infinity();
    }
    Gather(region, scratch_);
    bool found = false;
    float best = std::numeric_limits<float>::infinity();
    for (int id : scratch_) {
        const Proxy& p = proxies_[static_cast<size_t>(id)];
        if (!Accepts(p, layerMask, triggers)) continue;
        float t = 0.f;
        Vec3 normal{0.f};
        if (!p.box.Raycast(origin, dir, maxDistance, &t, &normal)) continue;
        RaycastHit hit{p.collider, origin + dir * t, normal, t};
        if (all) all->push_back(hit);
        // Candidates come in ascending id order and the comparison is strict, so the lowest id
        // wins a tie.
        if (!found || t < best) {
            found = true;
            best = t;
            if (nearest) *nearest = hit;
        }
    }
    // A stable sort keeps that same order among hits at equal distance.
    if (all)
        std::stable_sort(all->begin(), all->end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return found;
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                           RaycastHit* hit, QueryTriggers triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, nullptr, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, triggers, &hits, nullptr);
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    if (!IsFinite(center) || !std::isfinite(radius)) {
        Log::Warning("sphere overlap with a non-finite centre or radius; nothing found");
        return out;
    }
    // A radius of 0 is allowed and tests a single point.
    if (radius < 0.f) return out;
    SyncAll(layerMask);
    Gather({center - Vec3(radius), center + Vec3(radius)}, scratch_);
    Aabb sphereBounds{center - Vec3(radius), center + Vec3(radius)};
    for (int id : scratch_) {
        const Proxy& p = proxies_[static_cast<size_t>(id)];
        // The cheap test of axis-aligned bounds comes first, as Gather may return everything in a
        // shared cell or all proxies; the exact box test below decides. Results keep the ascending
        // id order.
        if (!Accepts(p, layerMask, triggers) || !p.bounds.Overlaps(sphereBounds)) continue;
        if (p.box.IntersectsSphere(center, radius)) out.push_back(p.collider);
    }
    return out;
}

}  // namespace engine
