#pragma once
// Arcade physics: box colliders, bodies, trigger events, ray casts and overlaps. One per world;
// World::Step calls Step after FixedUpdate in every fixed step.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Layers.h"
#include "engine/Math.h"
#include "engine/OrientedBox.h"
#include "engine/PhysicsGrid.h"

namespace engine {

class Collider;
class Node;
class Rigidbody;

// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// What a ray cast hit.
struct RaycastHit {
    Collider* collider = nullptr;
    // World point where the ray enters the box.
    Vec3 point{0.f};
    // Outward normal of the face the ray entered through.
    Vec3 normal{0.f};
    // Distance from the ray's origin to `point`.
    float distance = 0.f;

    // The node of the collider hit.
    Node* node() const;
    // The body the collider hit moves with, if any.
    Rigidbody* rigidbody() const;
};

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Acceleration of dynamic bodies that use gravity, units/s².
    Vec3 gravity{0.f, -9.81f, 0.f};

    // Advances bodies by `dt` seconds and delivers trigger enter events.
    void Step(float dt);

    // The nearest collider along the ray within `maxDistance` whose layer is in `layerMask`.
    // `direction` need not be unit length. Colliders that contain the origin are not hit.
    bool Raycast(const Vec3& origin, const Vec3& direction,
                 float maxDistance = std::numeric_limits<float>::infinity(),
                 int layerMask = Layers::kDefaultRaycastLayers, RaycastHit* hit = nullptr,
                 QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       int layerMask = Layers::kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider whose box touches the sphere, in a repeatable order.
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask = Layers::kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    // Colliders and bodies taking part now, and trigger pairs currently overlapping.
    int ColliderCount() const { return colliderCount_; }
    int BodyCount() const;
    int OverlappingPairCount() const;
    // True when the two colliders are an overlapping trigger pair as of the last step.
    bool AreOverlapping(const Collider& a, const Collider& b) const;

  private:
    friend class Collider;
    friend class Rigidbody;

    struct Proxy {
        Collider* collider = nullptr;
        uint32_t generation = 0;
        // What the shape was built from, to notice changes.
        uint32_t transformVersion = 0;
        Vec3 center{0.f};
        Vec3 size{0.f};
        bool trigger = false;
        bool needsSync = true;
        // The shape moved or changed since its pairs were last updated.
        bool pairsDirty = true;
        bool finite = false;
        bool warnedNotFinite = false;
        bool oversized = false;
        bool inGrid = false;
        OrientedBox box;
        Aabb bounds;
        int cellsX0 = 0, cellsY0 = 0, cellsZ0 = 0, cellsX1 = -1, cellsY1 = -1, cellsZ1 = -1;
        // Partners this collider overlaps as a trigger pair.
        std::vector<int> touching;
    };
    struct TriggerEvent {
        int a;
        uint32_t generationA;
        int b;
        uint32_t generationB;
    };

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* b);
    void Unregister(Rigidbody* b);

    // Brings the colliders on the layers of `layerMask` up to date with their nodes and fields. A
    // query syncs only the layers it can see: the others are brought up to date by the next step
    // or query that sees them, from their state then, which is what they would have had anyway.
    void SyncAll(int layerMask = Layers::kAllLayers);
    void Sync(int id);
    void PlaceInGrid(int id);
    void TakeOutOfGrid(int id);
    // Fills `out` with the ids whose bounds may touch `region`, ascending, each once.
    void Gather(const Aabb& region, std::vector<int>& out);
    // The same for a block of cells the grid's reach covers.
    void GatherCells(const PhysicsGrid::Range& range, std::vector<int>& out);
    void UpdatePairs(int id);
    bool PairQualifies(int a, int b) const;
    void Unlink(int a, int b);
    Collider* Live(int id, uint32_t generation) const;
    void Deliver(int self, uint32_t selfGeneration, int other, uint32_t otherGeneration);
    bool Accepts(const Proxy& p, int layerMask, QueryTriggers triggers) const;
    bool CastRay(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                 QueryTriggers triggers, std::vector<RaycastHit>* all, RaycastHit* nearest);

    std::unique_ptr<PhysicsGrid> grid_;
    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::vector<int> oversized_;
    int colliderCount_ = 0;
    uint32_t stamp_ = 0;
    // Per proxy, the gather that last listed it (stamp_ then), kept apart from the proxies so a
    // gather's test reads a few cache lines instead of one per candidate.
    std::vector<uint32_t> stamps_;
    std::vector<int> scratch_;
    std::vector<int> partners_;
    std::vector<TriggerEvent> events_;
    std::vector<Rigidbody*> bodies_;
    bool stepping_ = false;
};

}  // namespace engine
