#pragma once
// BehaviourBase: the base of every weapon in flight or carried by a car. A weapon is spawned from
// "ItemPool" by its owner's power-up controller, given its owner by Init, and returns itself to
// the pool when its work is done. The helpers below are the rules all weapons share: which car a
// collider belongs to, blowing traffic away, the attacker's tip.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/data/PropType.h"
#include "game/sound/AudioManger.h"

namespace engine {
class Collider;
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class CarMove;
class NormalCarControl;
class PropControl;
class RoadPathManager;

class BehaviourBase : public engine::Component {
  public:
    // The pool the weapon came from ("ItemPool").
    engine::SpawnPool* itemPool = nullptr;
    // The power-up controller that fired the weapon.
    PropControl* selfPropControl = nullptr;
    // The last racing car touched.
    PropControl* propControl = nullptr;

    // Takes the pool and stores the owner; called right after spawning.
    void Init(PropControl* owner);
    // Returns the weapon to its pool.
    void Recycle();

  protected:
    // The racing car's controller behind a collider tagged "ItemCar" (null for anything else).
    static PropControl* RacingCarOf(const engine::Collider& other);
    // The traffic car behind a collider tagged "ItemCar" (null for anything else).
    static NormalCarControl* TrafficCarOf(const engine::Collider& other);
    // The colliders tagged "ItemCar" within `radius` of `center` (one sphere query).
    static std::vector<engine::Collider*> CarsInBlast(const engine::Vec3& center, float radius);
    // The owner is the player's car.
    bool OwnerIsPlayer() const;
    // The owner's car movement (null without an owner).
    CarMove* OwnerCar() const;
    // Knocks a traffic car off the road; the player's weapons earn its coins.
    void BlowUpTraffic(NormalCarControl& traffic) const;
    // The tip that the player hit a car, for a player owner only.
    void AttackerTip(PropType type) const;
    // A carried weapon touching a car: a rival (never the owner) takes `hit` and the attacker's
    // tip; traffic is blown away, with the crash sound for a player owner. Returns that traffic car.
    NormalCarControl* CarriedContact(const engine::Collider& other, void (PropControl::*hit)(),
                                     PropType type);
    // Plays a sound through the game's sound manager.
    static void PlaySound(AudioManger::SoundName name);
    // Plays a scene effect at a world point, attached to `parent` (the effects' own node when
    // null), without delay.
    static void SceneParticle(const std::string& name, const engine::Vec3& pos,
                              engine::Node* parent = nullptr);
    // The race is paused.
    static bool Paused();
    // Puts `trans` at road distance `len`, side offset `xOffset`, turning it towards the road's
    // direction there at `turnRate` per second over `dt` (weapons flying down the road).
    static void FollowRoad(engine::Node& trans, const RoadPathManager& road, float len, float xOffset,
                           float turnRate, float dt);
    // One fixed step of a weapon flying down the road (its speed, acceleration, maxSpeed, moveLen,
    // xOffset, selfTrans, startLen, maxLen and isFlying): it speeds up to its top speed, moves on,
    // follows the road and, past its range, stops flying and goes back to the pool.
    template <class Weapon>
    static void FlyDownRoad(Weapon& weapon, const RoadPathManager& road, float turnRate, float dt) {
        weapon.speed = std::min(weapon.speed + weapon.acceleration, weapon.maxSpeed);
        weapon.moveLen += weapon.speed * dt;
        FollowRoad(*weapon.selfTrans, road, weapon.moveLen, weapon.xOffset, turnRate, dt);
        if (weapon.moveLen - weapon.startLen > weapon.maxLen) {
            weapon.isFlying = false;
            weapon.Recycle();
        }
    }
    // A carried weapon went out of play with the car carrying it (an eliminated car): true when
    // it is still out of the pool and should go back.
    bool LeftWithCarrier() const;
};

}  // namespace game
