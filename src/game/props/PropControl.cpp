/*
 * Holds a racing car's current prop and carries out the effects of props, for the player and for
 * opponents. GetProp stores the prop id; the player spends it through UseCurProp, an opponent
 * through a timed routine, and both reach UsePropByType, which picks a Start method. Lasting
 * effects such as the shield keep a flag and a remaining time: the Start method writes the time
 * first and starts a named routine only if the flags allow it. Weapons come from the item pool and
 * get their owner through Init before they are launched or shown.
 */
#include "game/props/PropControl.h"

#include <string>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PoolManager.h"
#include "engine/Random.h"
#include "engine/SpawnPool.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/data/Names.h"
#include "game/data/PropConfigData.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/props/CreatePropManager.h"
#include "game/props/FireBallBehaviour.h"
#include "game/props/FlyBmobBehaviour.h"
#include "game/props/GlovesBehaviour.h"
#include "game/props/LightingBehaviour.h"
#include "game/props/MineBehaviour.h"
#include "game/props/MissileBehaviour.h"
#include "game/props/MushroomBehaviour.h"
#include "game/props/PropControlParts.h"
#include "game/props/TurtleShellBehaviour.h"
#include "game/race/AnimatorManager.h"
#include "game/race/CameraEffect.h"
#include "game/race/CarCameraFollow.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/CarParticleControl.h"
#include "game/race/GameData.h"
#include "game/race/ItemBase.h"
#include "game/race/RaceClock.h"
#include "game/track/RoadPathManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using namespace propparts;

namespace {

// Prop strengths fixed by the game: bombs per air-strike wave + 1, missiles per prop.
constexpr int kFlyBombCount = 3;
// With a count of 1, IEStartMissile ends after its single launch and never reaches the gap between
// missiles.
constexpr int kMissileCount = 1;
// Opponents use a held prop after this many seconds of race time.
constexpr float kAutoUseMin = 0.5f;
constexpr float kAutoUseMax = 2.5f;
// Seconds between two missiles and between two air-strike waves (paused time not counted).
constexpr float kLaunchGap = 0.5f;
// Ten waves have nine gaps of 0.5 s between them, so a strike launches bombs over 4.5 s of race
// time.
constexpr int kFlyBombWaves = 10;
// Where the bombs fly from (behind and above the car) and land (ahead, across the road).
constexpr float kBombBack = 6.f;
constexpr float kBombUp = 6.f;
constexpr float kBombAhead = 100.f;
constexpr float kBombStep = 30.f;
constexpr float kBombSpread = 10.f;
// Weapons start this far ahead of the car; shells fly at this multiple of its top speed.
constexpr float kLaunchAhead = 5.f;
constexpr float kShellSpeedFactor = 2.6f;
// The red-shell fan: three lanes 6 apart, kept on the road near its edges.
constexpr float kFanStep = 6.f;
constexpr float kFanEdge = 12.f;
// Mushroom growth: scale and the seconds the growth and the shrink take.
constexpr float kGiantScale = 1.8f;
constexpr float kGrowTime = 0.3f;
// The lightning strike: the bolt rises, the screen flashes, then the cars are struck (seconds of
// race time).
constexpr float kLightingLead = 0.5f;
constexpr float kLightingFlash = 0.5f;

}  // namespace

// Also called by SpawnWeapon when the pool has not been found yet, so it must stay fit to run more
// than once. Only the player's car looks up the magnet node; for the others the magnet code has to
// cope with null.
void PropControl::Init() {
    if (engine::World* w = world()) itemPool = &w->pools().Get("ItemPool");
    carMove = GetComponent<CarMove>();
    carParticleControl = GetComponent<CarParticleControl>();
    if (isPlayer) magnetCheckGO = node()->Find("MagnetCheck");
}

void PropControl::OnTriggerEnter(engine::Collider& other) {
    engine::Node* n = other.node();
    if (!n || !n->CompareTag("Item")) return;
    // The collider sits on a child node and the pickup's logic on its parent. A tagged collider
    // without a parent, or whose parent has no ItemBase, leaves the item null and is ignored.
    item = n->parent() ? n->parent()->GetComponent<ItemBase>() : nullptr;
    if (item) item->GetItem(this);
}

// Takes the time by reference rather than by value: the caller's variable has to outlive the wait,
// and a Start method can refill the same member while the effect runs.
engine::Routine PropControl::EffectTimer(float& remaining) {
    co_await RaceClock::CountDown(remaining);
}

// An id of 0 means that no prop is held. The player's prop waits for UseCurProp, while an
// opponent's is spent by the routine started here.
void PropControl::GetProp(int propId) {
    curHavePropId = propId;
    if (isPlayer) {
        if (RaceHud* hud = RaceHud::Current) hud->SetPropIcon(PropConfigData::Instance().GetIconName(propId));
        return;
    }
    StartRoutine("IEAutoUseProp", IEAutoUseProp());
}

engine::Routine PropControl::IEAutoUseProp() {
    while (Paused()) co_await engine::NextFrame{};
    while (isShapeShift) co_await engine::NextFrame{};
    // Race time: an opponent never fires behind the pause box.
    co_await RaceClock::Wait(engine::Random::Range(kAutoUseMin, kAutoUseMax));
    // The id is read after the waits, so the opponent uses what it holds now. It may have become 0
    // in the meantime, and then nothing is used.
    if (curHavePropId != 0) {
        UsePropByType(static_cast<PropType>(curHavePropId));
        curHavePropId = 0;
    }
}

void PropControl::UseCurProp() {
    if (curHavePropId == 0) return;
    UsePropByType(static_cast<PropType>(curHavePropId));
    curHavePropId = 0;
}

void PropControl::UsePropByType(PropType propType) {
    const GameData* data = GameData::Instance;
    // Reads a duration through a pointer to a GameData field, giving 0 when there is no GameData,
    // so the cases below need no null check of their own.
    auto duration = [data](float GameData::*field) { return data ? data->*field : 0.f; };
    switch (propType) {
        case PropType::SpeedUp:
            StartSpeedUp(duration(&GameData::SpeedUpTime));
            break;
        case PropType::FlyBmob:
            StartFlyBomb(kFlyBombCount);
            break;
        case PropType::Shield:
            StartShield(duration(&GameData::ShieldTime));
            break;
        case PropType::ShapeShift:
            StartShapeShift(duration(&GameData::ShapeTime));
            break;
        case PropType::Missile:
            StartMissile(kMissileCount);
            break;
        case PropType::BananaPeel:
            StartBananaPeel();
            break;
        case PropType::Mushroom:
            StartMushroom(duration(&GameData::MushroomTime));
            break;
        case PropType::FireBall:
            StartFireBall(duration(&GameData::FireBallTime));
            break;
        case PropType::Mine:
            StartMine();
            break;
        case PropType::Gloves:
            StartGloves();
            break;
        case PropType::CuttleFish:
            StartCuttleFish();
            break;
        case PropType::GreenTurtleShell:
            StartGreenTurtleShell();
            break;
        case PropType::RedTurtleShell:
            StartRedTurtleShell();
            break;
        case PropType::Lighting:
            StartLighting();
            break;
        case PropType::SpeedAdd:
            StartSpeedAdd(duration(&GameData::SpeedAddTime));
            break;
        default:
            break;
    }
    if (!isPlayer) return;
    // Counts uses rather than newly started effects: a shield taken over a running shield only
    // refills its time but still counts.
    DailyMissionCheckManager::Instance().Check(DailyMissionType::UseProp, 1);
    if (GameData* counters = GameData::Instance) counters->SetItemUseCount(counters->itemUseCount() + 1);
}

void PropControl::StartSpeedUp(float lastTime) {
    // Written before the check, so a second speed-up during the first only refills the time,
    // without stunning the other cars again.
    speedUpTime = lastTime;
    if (isSpeedUp) return;
    if (isSpeedAdd) {
        // A speed-up replaces a running speed-add. The stopped routine never reaches the code
        // after its wait, so its flag has to be cleared here; the camera and particle are left for
        // the new boost to take over and end.
        isSpeedAdd = false;
        StopRoutine("IEStartSpeedAdd");
    }
    StartRoutine("IEStartSpeedUp", IEStartSpeedUp());
    const float stun = GameData::Instance ? GameData::Instance->SpeedUpLightingVertigoTime : 0.f;
    if (CarManager* race = CarManager::Instance) {
        for (CarMove* other : race->carMoveList)
            if (other && other != carMove) other->CarLighting(stun);
    }
    if (isPlayer && GameData::Instance)
        GameData::Instance->SetSpeeedUpCount(GameData::Instance->speeedUpCount() + 1);
}

// Not a coroutine itself: it hands back the routine made by IEBoost, bound to this effect's flag
// and time. The last argument marks the stronger boost, which locks the player's props.
engine::Routine PropControl::IEStartSpeedUp() {
    return IEBoost(&PropControl::isSpeedUp, &PropControl::speedUpTime, true);
}

void PropControl::StartSpeedAdd(float lastTime) {
    speedAddTime = lastTime;
    // A speed-add is refused during a speed-up or a shape shift. During another speed-add, the
    // line above has already refilled its time.
    if (isSpeedAdd || isSpeedUp || isShapeShift) return;
    StartRoutine("IEStartSpeedAdd", IEStartSpeedAdd());
    if (isPlayer && GameData::Instance)
        GameData::Instance->SetSpeeedUpCount(GameData::Instance->speeedUpCount() + 1);
}

engine::Routine PropControl::IEStartSpeedAdd() {
    return IEBoost(&PropControl::isSpeedAdd, &PropControl::speedAddTime, false);
}

// One body for both boosts, which differ in the flag and time members passed in. Everything after
// the wait undoes the start, so stopping the routine early leaves that cleanup to whoever stops
// it.
engine::Routine PropControl::IEBoost(bool PropControl::*on, float PropControl::*seconds, bool skill) {
    this->*on = true;
    if (isPlayer) {
        if (skill) SetPropLock(true);
        Play(Sound::SpeedUp);
        CameraSpeedUp(true);
    }
    // The skill's effect is not started again over a speed-add's.
    if ((!skill || !isSpeedAdd) && carParticleControl)
        carParticleControl->PlayParticle(CarParticleType::SpeedUp, false, 0.f);
    if (carMove) {
        if (carMove->animManager) carMove->animManager->SpeedUp();
        // The car jumps to its new top speed at once. At the end only the maximum is set again,
        // and the current speed is not written here.
        carMove->speed = carMove->SetMaxSpeed();
    }
    // Passes the member itself, not a copy, as the Start methods refill that member.
    co_await EffectTimer(this->*seconds);
    this->*on = false;
    if (carMove) carMove->SetMaxSpeed();
    if (isPlayer) {
        if (skill) SetPropLock(false);
        CameraSpeedUp(false);
    }
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::SpeedUp);
    if (carMove && carMove->animManager) carMove->animManager->SpeedUpBack();
}

void PropControl::StartMagnet(float lastTime) {
    magnetTime = lastTime;
    // A second magnet during the first has refilled the time above and needs no second routine.
    if (isMagnet) return;
    StartRoutine("IEStartMagnet", IEStartMagnet());
}

engine::Routine PropControl::IEStartMagnet() {
    isMagnet = true;
    // The collector's node is active only for the length of the effect; it is null on cars other
    // than the player's, which still show the particle.
    if (magnetCheckGO) magnetCheckGO->SetActive(true);
    if (carParticleControl) carParticleControl->PlayParticle(CarParticleType::Magnet, false, 0.f);
    co_await EffectTimer(magnetTime);
    isMagnet = false;
    if (magnetCheckGO) magnetCheckGO->SetActive(false);
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::Magnet);
}

void PropControl::StartShield(float lastTime) {
    shieldTime = lastTime;
    // The running routine keeps the shield up, so its particle and sound are not started twice.
    if (isShield) return;
    StartRoutine("IEStartShield", IEStartShield());
}

engine::Routine PropControl::IEStartShield() {
    isShield = true;
    if (carParticleControl) carParticleControl->PlayParticle(CarParticleType::Shield, false, 0.f);
    if (isPlayer) Play(Sound::Shield);
    co_await EffectTimer(shieldTime);
    isShield = false;
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::Shield);
    if (isPlayer) Play(Sound::ShieldBroken);
}

// Ends the shield before its time. Stopping the routine skips the code after its wait, so the
// flag, particle and sound are dealt with here. The player's cooldown display is hidden as well,
// since time was still left on it.
void PropControl::StopShield() {
    StopRoutine("IEStartShield");
    isShield = false;
    if (carParticleControl) carParticleControl->StopParticle(CarParticleType::Shield);
    if (!isPlayer) return;
    Play(Sound::ShieldBroken);
    if (RaceHud* hud = RaceHud::Current) hud->HideShieldCoolDown();
}

engine::Node* PropControl::SpawnWeapon(std::string_view prefab) {
    // Covers a car that uses a weapon before its Init has found the pool. If the pool is still
    // missing, the result is null and an error is logged, so callers have to check it.
    if (!itemPool) Init();
    engine::Node* weapon = itemPool ? itemPool->Spawn(prefab) : nullptr;
    if (!weapon)
        engine::Log::Error("PropControl: weapon \"" + std::string(prefab) + "\" could not be spawned");
    return weapon;
}

// Gives the weapon the car already carries, or a new one fixed to the car. The flag from the
// caller says whether to look for an existing one; if it is set but no such child is found, a new
// weapon is spawned all the same.
engine::Node* PropControl::CarriedWeapon(std::string_view name, bool carried) {
    if (carried) {
        if (engine::Node* existing = node()->Find(name)) return existing;
    }
    engine::Node* weapon = SpawnWeapon(name);
    if (!weapon) return nullptr;
    // The name is what Find looks for on the next use, so it has to match the name asked for.
    weapon->SetName(std::string(name));
    weapon->SetParent(node(), false);
    weapon->SetLocalPosition(CarManager::Instance ? CarManager::Instance->carBackOffset : kCarBackOffset);
    weapon->SetLocalRotation(engine::math::Identity());
    // Offset, rotation and scale are all set, because a pooled node may still hold values from its
    // last use.
    weapon->SetLocalScale(engine::Vec3(1.f));
    if (auto* behaviour = weapon->GetComponent<BehaviourBase>()) behaviour->Init(this);
    return weapon;
}

void PropControl::StartFireBall(float lastTime) {
    engine::Node* weapon = CarriedWeapon(names::kFireBall, isFireBall);
    // Show runs for a new and for a carried weapon alike, so using the prop again restarts the
    // full time instead of adding a second set.
    if (auto* ball = weapon ? weapon->GetComponent<FireBallBehaviour>() : nullptr) ball->Show(lastTime);
    if (isPlayer) Play(Sound::FireBall);
}

void PropControl::StartGloves() {
    engine::Node* weapon = CarriedWeapon(names::kGloves, isGlove);
    const float time = GameData::Instance ? GameData::Instance->GloveTime : 0.f;
    if (auto* gloves = weapon ? weapon->GetComponent<GlovesBehaviour>() : nullptr) gloves->Show(time);
}

void PropControl::StartMissile(int missileCount) {
    StartRoutine("IEStartMissile", IEStartMissile(missileCount));
}

engine::Routine PropControl::IEStartMissile(int missileCount) {
    std::vector<CarMove*> targets;
    // Targets are picked once, before the first launch, and not again between missiles.
    if (CarManager::Instance && carMove) targets = CarManager::Instance->GetPreCarList(carMove, missileCount);
    for (int i = 0; i < missileCount; ++i) {
        // When fewer cars are found than missiles fired, the rest get a null target. With two
        // missiles and one car found, the second flies free.
        CarMove* target = i < static_cast<int>(targets.size()) ? targets[static_cast<size_t>(i)] : nullptr;
        engine::Node* weapon = SpawnWeapon(names::kMissile);
        auto* missile = weapon ? weapon->GetComponent<MissileBehaviour>() : nullptr;
        if (missile && carMove) {
            missile->Init(this);
            // Init has to come first, since Launch takes its speed from the owner's car. The final
            // 0 is the lane offset an untargeted missile drifts to.
            missile->Launch(carMove->moveLen + kLaunchAhead, carMove->xOffset, target, 0.f);
        }
        if (isPlayer) Play(Sound::Shooting);
        if (i + 1 < missileCount) {
            // EffectTimer needs a variable to refer to; this one lives in the routine's frame for
            // the whole wait.
            float wait = kLaunchGap;
            co_await EffectTimer(wait);
        }
    }
}

void PropControl::StartFlyBomb(int bombCount) {
    StartRoutine("IEStartFlyBomb", IEStartFlyBomb(bombCount));
    if (CreatePropManager::Instance) CreatePropManager::Instance->InsertGruop();
}

// Sends the strike in waves, each aimed from where the car is at that moment, so the landing
// points move down the road with it.
engine::Routine PropControl::IEStartFlyBomb(int bombCount) {
    for (int wave = 0; wave < kFlyBombWaves; ++wave) {
        // Looked up again for each wave, because the track may have changed during the wait.
        const RoadPathManager* road = RoadPathManager::Instance;
        // Counting from 1 makes one bomb fewer than the count: a count of 3 gives two bombs a
        // wave, twenty in all.
        for (int j = 1; j < bombCount && road && carMove; ++j) {
            const engine::Node* self = node();
            const engine::Vec3 start = self->position() - self->forward() * kBombBack + self->up() * kBombUp;
            const float r = engine::Random::Range(-kBombSpread, kBombSpread);
            // The two bombs of a wave land 130 and 160 units ahead of the car, each at a random
            // offset between −10 and 10.
            const engine::Vec3 end =
                road->GetPointByLen(carMove->moveLen + kBombAhead + kBombStep * static_cast<float>(j), r);
            engine::Node* weapon = SpawnWeapon(names::kFlyBomb);
            if (auto* bomb = weapon ? weapon->GetComponent<FlyBmobBehaviour>() : nullptr) {
                bomb->Init(this);
                bomb->Launch(start, end);
            }
            Play(Sound::Shooting);
        }
        if (wave + 1 < kFlyBombWaves) {
            float wait = kLaunchGap;
            co_await EffectTimer(wait);
        }
    }
}

void PropControl::StartGreenTurtleShell() {
    if (!carMove) return;
    const float len = carMove->moveLen, x = carMove->xOffset, top = carMove->maxSpeed;
    engine::Node* weapon = SpawnWeapon(names::kGreenShell);
    if (auto* shell = weapon ? weapon->GetComponent<TurtleShellBehaviour>() : nullptr) {
        shell->Init(this);
        // The speed comes from the car's top speed, not its current one: a top speed of 50 gives a
        // shell speed of 130, even from a standing car.
        shell->Launch(len + kLaunchAhead, x, top * kShellSpeedFactor);
    }
    if (isPlayer) Play(Sound::ShellShoot);
}

void PropControl::StartRedTurtleShell() {
    if (!carMove) return;
    const float len = carMove->moveLen, x = carMove->xOffset, top = carMove->maxSpeed;
    // The fan is centred on the car unless it is near an edge, where it opens inwards only. At
    // offset 0 the lanes are −6, 0 and 6; at −13 they are −13, −7 and −1; at 13 they are 1, 7 and
    // 13.
    float x0 = x - kFanStep;
    if (x < -kFanEdge) {
        x0 = x;
    } else if (x > kFanEdge) {
        x0 = x - kFanEdge;
    }
    for (int k = 0; k < 3; ++k) {
        engine::Node* weapon = SpawnWeapon(names::kRedShell);
        if (auto* shell = weapon ? weapon->GetComponent<TurtleShellBehaviour>() : nullptr) {
            shell->Init(this);
            shell->Launch(len + kLaunchAhead, x0 + kFanStep * static_cast<float>(k), top * kShellSpeedFactor);
        }
    }
    if (isPlayer) Play(Sound::ShellShoot);
}

void PropControl::StartMushroom(float lastTime) {
    mushroomTime = lastTime;
    // A giant car only has its time refilled, and a shape-shifted one does not grow at all.
    if (isMushroom || isShapeShift) return;
    StartRoutine("IEStartMushroom", IEStartMushroom());
    // The crushing reach is a weapon of its own with its own timer, so it does not depend on the
    // growth routine to end it.
    if (engine::Node* weapon = SpawnWeapon(names::kMushroomReach)) {
        weapon->SetParent(node(), false);
        weapon->SetLocalPosition(engine::Vec3(0.f));
        if (auto* mushroom = weapon->GetComponent<MushroomBehaviour>()) {
            mushroom->Init(this);
            mushroom->Launch(lastTime);
        }
    }
    if (isPlayer) {
        Play(Sound::Mushroom);
        CameraChangeBig(true);
    }
}

engine::Routine PropControl::IEStartMushroom() {
    engine::Node* self = node();
    const std::string scaleId = ScaleTweenId(self);
    // A mushroom used within 0.3 s of the last one's end meets a shrink still running. That tween
    // is killed and the scale set to 1, so the two do not pull against each other.
    engine::Tweens::Kill(scaleId);
    self->SetLocalScale(engine::Vec3(1.f));
    isMushroom = true;
    engine::Tweens::Scale(self, kGiantScale, kGrowTime).SetId(scaleId);
    if (carParticleControl) carParticleControl->PlayParticle(CarParticleType::Mushroom, true, 2.f);
    if (carMove) {
        carMove->speed = carMove->origMaxSpeed;
        // Called after the flag is set, and again after it is cleared, so a top speed that depends
        // on the flag is worked out from the new state.
        carMove->SetMaxSpeed();
    }
    co_await EffectTimer(mushroomTime);
    isMushroom = false;
    if (isPlayer) CameraChangeBig(false);
    if (carMove) carMove->SetMaxSpeed();
    // The shrink outlives this routine; the shared id is what lets the next mushroom find and stop
    // it.
    engine::Tweens::Scale(self, 1.f, kGrowTime).SetId(scaleId);
}

void PropControl::StartBananaPeel() {
    engine::Node* weapon = SpawnWeapon(names::kBananaPeel);
    if (!weapon) return;
    // Placed at the car's position but not attached to the car, which drives on and leaves the
    // peel behind.
    weapon->SetPositionAndRotation(node()->position(), node()->rotation());
    if (auto* peel = weapon->GetComponent<BehaviourBase>()) peel->Init(this);
}

void PropControl::StartMine() {
    engine::Node* weapon = SpawnWeapon(names::kMine);
    if (!weapon) return;
    // The shell has to be in place before Launch, as its climb is measured from the drop point.
    weapon->SetPositionAndRotation(node()->position(), node()->rotation());
    auto* mine = weapon->GetComponent<MineBehaviour>();
    if (!mine) return;
    mine->Init(this);
    if (carMove) {
        mine->Launch(carMove->moveLen, carMove->xOffset, carMove);
    } else {
        // Without a car to follow the shell cannot fly, so it is given back rather than left on
        // the road.
        mine->Recycle();
    }
}

// Starts the picture and the strike side by side. The strike does not depend on the bolt: if none
// can be spawned, the cars are still hit.
void PropControl::StartLighting() {
    if (engine::Node* weapon = SpawnWeapon(names::kLightingBolt)) {
        weapon->SetParent(node(), false);
        weapon->SetLocalPosition(CarManager::Instance ? CarManager::Instance->carBackOffset : kCarBackOffset);
        if (auto* bolt = weapon->GetComponent<LightingBehaviour>()) {
            bolt->Init(this);
            bolt->Show();
        }
    }
    StartRoutine("IEStartLighting", IEStartLighting());
}

// The flash begins 0.5 s after use and ends at 1 s, and the cars are struck right after that.
engine::Routine PropControl::IEStartLighting() {
    co_await RaceClock::Wait(kLightingLead);
    if (CarCameraFollow::Instance) CarCameraFollow::Instance->SetLightingEffect(true);
    co_await RaceClock::Wait(kLightingFlash);
    if (CarCameraFollow::Instance) CarCameraFollow::Instance->SetLightingEffect(false);
    if (CarManager* race = CarManager::Instance) {
        // The list is walked after both waits, so a car eliminated during that second is skipped.
        for (CarMove* other : race->carMoveList) {
            // Cars eliminated from the race are off the road.
            if (!other || other == carMove || !other->node()->activeInHierarchy()) continue;
            if (auto* props = other->GetComponent<PropControl>()) props->LightingHit();
        }
    }
    if (isPlayer) ShowHit(PropType::Lighting);
}

void PropControl::StartCuttleFish() {
    CarMove* target =
        CarManager::Instance && carMove ? CarManager::Instance->GetNearestCar(carMove) : nullptr;
    // Only the nearest car is struck. The target is null without a car manager, without a car of
    // its own, or when no nearest car is found, and then no hit is made.
    if (auto* props = target ? target->GetComponent<PropControl>() : nullptr) props->CuttleFishHit();
    if (isPlayer) ShowHit(PropType::CuttleFish);
}

}  // namespace game
