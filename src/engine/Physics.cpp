/*
 * Forwards static physics calls to the PhysicsWorld of the current World, looked up afresh on each
 * call, so no state is kept here. With no current world, the lookup logs an error naming the call
 * and the caller gets a harmless default instead of a crash.
 */
#include "engine/Physics.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

PhysicsWorld* Current(const char* what) {
    World* w = World::Current();
    if (!w) {
        Log::Error(std::string("Physics.") + what + " with no world");
        return nullptr;
    }
    return &w->physics();
}

}  // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit, QueryTriggers triggers) {
    PhysicsWorld* p = Current("Raycast");
    // With no world this is false and `hit` is left untouched, so read it only after a true
    // result.
    return p && p->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    return Raycast(origin, direction, maxDistance, layerMask, &hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    PhysicsWorld* p = Current("RaycastAll");
    return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsWorld* p = Current("OverlapSphere");
    return p ? p->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

Vec3 Physics::gravity() {
    PhysicsWorld* p = Current("gravity");
    // The fallback is ordinary downward gravity rather than zero, so callers still get a usable
    // direction.
    return p ? p->gravity : Vec3(0.f, -9.81f, 0.f);
}

void Physics::SetGravity(const Vec3& g) {
    // With no world the value is dropped, not kept for a later one.
    if (PhysicsWorld* p = Current("SetGravity")) p->gravity = g;
}

}  // namespace engine
