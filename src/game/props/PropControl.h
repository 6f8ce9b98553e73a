#pragma once
// PropControl: a racing car's power-up controller. It holds the car's single prop, applies the
// props the car uses (timed effects on the car itself, weapons launched at other cars, instant
// strikes), takes the hits of other cars' weapons and turns them into car states, guarded by the
// shield, speed-up, robot form and a short protection after each hit, and drives the switch
// between the car model and the robot model. The player's car and the opponents run the same
// code; only the player's car touches the HUD, the camera, the counters and most sounds, and an
// opponent uses its prop by itself after a short random delay.

#include <string>
#include <string_view>
#include <vector>

#include "game/data/PropType.h"
#include "game/race/CarPropState.h"

namespace engine {
class MeshRenderer;
class Node;
class SpawnPool;
struct Material;
}  // namespace engine

namespace game {

class CarMove;
class CarParticleControl;
class ItemBase;

class PropControl : public CarPropState {
  public:
    // Protection after a hit, after its 0.8 s lead-in (seconds).
    static constexpr float kInvincibleTime = 2.6f;
    static constexpr float kInvincibleLeadIn = 0.8f;

    // The car's movement and particle player, found by Init.
    CarMove* carMove = nullptr;
    CarParticleControl* carParticleControl = nullptr;
    // The player car's magnet collector (child "MagnetCheck").
    engine::Node* magnetCheckGO = nullptr;
    // The pool weapons come from ("ItemPool").
    engine::SpawnPool* itemPool = nullptr;
    // The last pickup touched.
    ItemBase* item = nullptr;

    // More effects on the car (CarPropState has the ones the car and the race read) and their
    // remaining seconds.
    bool isMagnet = false;
    float magnetTime = 0.f;
    // A fire ball or gloves ride on the car (set and cleared by those weapons).
    bool isFireBall = false;
    bool isGlove = false;
    // Seconds of ink left on the player's screen.
    float cuttleFishTime = 0.f;
    // Protection after a hit and its countdown.
    bool isInvincible = false;
    float invincibleTime = kInvincibleTime;
    // Alpha of the blink after a hit.
    float colorA = 1.f;
    // The materials the blink fades: the driver's, the body's and the wheels'.
    engine::Material* skinMaterial = nullptr;
    std::vector<engine::Material*> carMaterials;
    // The car body node (model name + "che") and its renderer, when it has one.
    engine::Node* cheTran = nullptr;
    engine::MeshRenderer* carMeshRenderer = nullptr;
    std::vector<engine::Material*> lunMaterialList;

    void OnTriggerEnter(engine::Collider& other) override;

    // Finds the car's parts and the weapon pool.
    void Init() override;
    // Makes `propId` the held prop (it replaces one not yet used).
    void GetProp(int propId);
    // Uses the held prop, if any, and empties the slot.
    void UseCurProp();
    // Applies a prop to this car (the held prop is left as it is).
    void UsePropByType(PropType propType) override;

    // Timed effects on the car (seconds); a start while the effect runs only refreshes its time.
    void StartSpeedUp(float lastTime);
    void StartSpeedAdd(float lastTime);
    void StartMagnet(float lastTime);
    void StartShield(float lastTime);
    // The shield takes a hit and ends.
    void StopShield();
    void StartFireBall(float lastTime);
    void StartGloves();
    void StartMushroom(float lastTime);
    void StartShapeShift(float lastTime);
    // The robot's last strike, then back to the car.
    void ChangeToCar();

    // Weapons and strikes.
    void StartMissile(int missileCount);
    void StartFlyBomb(int bombCount);
    void StartGreenTurtleShell();
    void StartRedTurtleShell();
    void StartBananaPeel();
    void StartMine();
    void StartLighting();
    void StartCuttleFish();

    // Hits by other cars' weapons; each decides by itself whether it takes effect.
    void MissileHit();
    void FlyBombHit();
    void TurtleShellHit();
    void MineHit();
    void MushroomHit();
    void GlovesHit();
    void SlipHit();
    void LightingHit();
    void FireBallHit();
    void CuttleFishHit();

    // Protection after a hit, with the blink.
    void StartInvincible();
    // Sets the blink's alpha on every blink material.
    void ChangeColorAnim();

    // The model type of the car (car id / 100), which picks the robot's particles and delays.
    int ModelType() const;
    // Seconds the robot form holds after its last strike before the car comes back.
    static float ChangeToCarDelay(int modelType);

  private:
    // Effect timers: the remaining time counts down frame by frame while the race runs.
    engine::Routine EffectTimer(float& remaining);
    engine::Routine IEAutoUseProp();
    engine::Routine IEStartSpeedUp();
    engine::Routine IEStartSpeedAdd();
    // The speed-up skill's and the speed-add prop's boost: `on` is set while it lasts (its
    // `seconds` counting down), the top speed is raised, the sound, camera and effect shown; the
    // skill (`skill`) also locks the player's props.
    engine::Routine IEBoost(bool PropControl::*on, float PropControl::*seconds, bool skill);
    engine::Routine IEStartMagnet();
    engine::Routine IEStartShield();
    engine::Routine IEStartMissile(int missileCount);
    engine::Routine IEStartFlyBomb(int bombCount);
    engine::Routine IEStartMushroom();
    engine::Routine IEStartLighting();
    engine::Routine IEWaitForPlayParticle();
    engine::Routine IEWaitForChangeToCar();
    engine::Routine IEChangeToCar();
    engine::Routine IECuttleFish();
    engine::Routine IEInvincible();

    // The guard every hit passes: false when the hit is ignored or the shield takes it.
    bool TakeHit(bool invincibleBlocks);
    // The player's count and tip after a hit, then the protection when the hit grants it.
    void AfterHit(bool announce, PropType tip, bool protect);
    // Finds the blink materials on the car model.
    void FindBlinkMaterials();
    // A weapon spawned from the pool, or null (logged) when it cannot be built.
    engine::Node* SpawnWeapon(std::string_view prefab);
    // A carried weapon child of this car: the existing one when `carried`, else a new one.
    engine::Node* CarriedWeapon(std::string_view name, bool carried);

    bool blinkMaterialsFound_ = false;
};

}  // namespace game
