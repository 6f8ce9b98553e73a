// PropControl: the hits of other cars' weapons, the protection after a hit and its blink.
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "game/data/ModelData.h"
#include "game/props/PropControl.h"
#include "game/props/PropControlParts.h"
#include "game/race/CarMove.h"
#include "game/race/RaceClock.h"

namespace game {

using Sound = AudioManger::SoundName;
using namespace propparts;

namespace {

// One blink: alpha 1 → 0 (or back) in this many seconds, six times.
constexpr float kBlinkHalfTime = 0.3f;
// An even number of yoyo loops ends back at alpha 1, so the car is left opaque. The whole blink
// takes 6 × 0.3 = 1.8 s, which is shorter than the 2.6 s countdown that starts with it.
constexpr int kBlinkLoops = 6;
// A fire ball or ink halves the speed of the car they catch.
constexpr float kSlowFactor = 0.5f;

// Reads the chosen duration through a member pointer at the moment of the hit; without GameData
// the result is 0.
float VertigoTime(float GameData::*field) {
    return GameData::Instance ? GameData::Instance->*field : 0.f;
}

}  // namespace

// Each handler must call this once per hit and return on false, because the call can use up the
// shield. The order of the tests matters: a hit ignored because of the speed-up, the robot form or
// the protection returns before the shield is looked at, so it costs no shield.
bool PropControl::TakeHit(bool invincibleBlocks) {
    if (isSpeedUp || isShapeShift) return false;
    // Fire ball and ink pass false here, so they land even during the protection, while an active
    // shield still stops them.
    if (invincibleBlocks && isInvincible) return false;
    if (isShield) {
        // The shield takes exactly one hit and ends.
        StopShield();
        return false;
    }
    return true;
}

// Runs only once TakeHit has let the hit through, so blocked hits are not counted. For an opponent
// just the protection applies.
void PropControl::AfterHit(bool announce, PropType tip, bool protect) {
    if (isPlayer) {
        if (GameData* data = GameData::Instance) data->SetBeHitCount(data->beHitCount() + 1);
        if (announce) ShowBeHit(tip);
    }
    if (protect) StartInvincible();
}

void PropControl::MissileHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) Play(Sound::Bomb);
    AfterHit(true, PropType::Missile, true);
}

void PropControl::FlyBombHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    AfterHit(true, PropType::FlyBmob, true);
}

// With announce false the tip type handed to AfterHit is not read; the hit still counts and still
// grants the protection.
void PropControl::TurtleShellHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) Play(Sound::ShellHit);
    // The shell shows its own tip.
    AfterHit(false, PropType::GreenTurtleShell, true);
}

void PropControl::MineHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarExplode();
    if (isPlayer) Play(Sound::Bomb);
    AfterHit(true, PropType::Mine, true);
}

void PropControl::MushroomHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarVertigo(VertigoTime(&GameData::MushroomVertigoTime));
    AfterHit(true, PropType::Mushroom, true);
}

void PropControl::GlovesHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarVertigo(VertigoTime(&GameData::GlovesVertigoTime));
    if (isPlayer) Play(Sound::Bang);
    AfterHit(true, PropType::Gloves, true);
}

void PropControl::SlipHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarSlip();
    if (isPlayer) Play(Sound::BananaSlip);
    AfterHit(true, PropType::BananaPeel, true);
}

void PropControl::LightingHit() {
    if (!TakeHit(true)) return;
    if (carMove) carMove->CarLighting(VertigoTime(&GameData::LightingVertigoTime));
    if (isPlayer) Play(Sound::Lighting);
    AfterHit(true, PropType::Lighting, true);
}

void PropControl::FireBallHit() {
    if (!TakeHit(false)) return;
    // This scales the current speed once and grants no protection, so hits add up: 40 becomes 20,
    // and a second hit makes it 10 if nothing changes the speed in between.
    if (carMove) carMove->speed *= kSlowFactor;
    AfterHit(true, PropType::FireBall, false);
}

// The player gets ink on the screen and keeps the speed; an opponent has no screen to cover, so it
// is slowed instead.
void PropControl::CuttleFishHit() {
    if (!TakeHit(false)) return;
    if (isPlayer) {
        // A second hit while the ink shows keeps it up for the full time from this hit.
        cuttleFishTime = GameData::Instance ? GameData::Instance->CuttleFishTime : 0.f;
        // The running routine counts down cuttleFishTime itself, by reference, so the assignment
        // above is enough to extend it. A second routine would count the same field down twice as
        // fast.
        if (!IsRoutineRunning("IECuttleFish")) StartRoutine("IECuttleFish", IECuttleFish());
        Play(Sound::CuttleFish);
    } else if (carMove) {
        carMove->speed *= kSlowFactor;
    }
    AfterHit(true, PropType::CuttleFish, false);
}

engine::Routine PropControl::IECuttleFish() {
    if (RaceHud* hud = RaceHud::Current) hud->ShowInk(true);
    co_await EffectTimer(cuttleFishTime);
    // The HUD may have gone with its scene meanwhile.
    if (RaceHud* hud = RaceHud::Current) hud->ShowInk(false);
}

// The hits that grant protection go through TakeHit(true), so they cannot start it again while
// isInvincible is set.
void PropControl::StartInvincible() {
    if (!node()->activeInHierarchy()) return;
    invincibleTime = kInvincibleTime;
    StartRoutine("IEInvincible", IEInvincible());
}

engine::Routine PropControl::IEInvincible() {
    // Set before the lead-in, so the car is covered from the moment of the hit: 0.8 s of lead-in
    // plus 2.6 s of countdown gives 3.4 s while the race runs.
    isInvincible = true;
    co_await RaceClock::Wait(kInvincibleLeadIn);
    if (!blinkMaterialsFound_) FindBlinkMaterials();
    const std::string name = carMove ? ModelData::Instance().GetPrefabName(carMove->carId) : std::string();
    const std::string tweenId = name + "ChangeColorId";
    // The tween takes its starting value from the getter, so colorA has to be 1 before it is
    // built.
    colorA = 1.f;
    engine::Tweens::Kill(tweenId);
    // The callbacks hold this, so the tween is linked to the car's node and does not outlive it.
    // The setter only stores the alpha; OnUpdate then copies it to the materials.
    engine::Tweens::To([this] { return colorA; }, [this](float a) { colorA = a; }, 0.f, kBlinkHalfTime)
        .SetLoops(kBlinkLoops, engine::LoopType::Yoyo)
        .SetId(tweenId)
        .OnUpdate([this] { ChangeColorAnim(); })
        .SetLink(node());
    co_await EffectTimer(invincibleTime);
    isInvincible = false;
}

void PropControl::FindBlinkMaterials() {
    if (!carTrans || !carMove) return;
    // Set only once the model and carMove exist, so an earlier call leaves the search to be tried
    // again. From here on the result is kept, even if some parts were not found.
    blinkMaterialsFound_ = true;
    const std::string name = ModelData::Instance().GetPrefabName(carMove->carId);
    engine::Node* driver = carTrans->Find(name);
    if (driver && driver->childCount() > 0) {
        if (auto* skin = driver->GetChild(0)->GetComponent<engine::MeshRenderer>())
            skinMaterial = &skin->material;
    }
    cheTran = carTrans->Find(name + "che");
    carMaterials.clear();
    lunMaterialList.clear();
    if (!cheTran) return;
    carMeshRenderer = cheTran->GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer* body = carMeshRenderer;
    // When the body node has no renderer of its own, its first child supplies the material, and
    // carMeshRenderer stays null.
    if (!body && cheTran->childCount() > 0) body = cheTran->GetChild(0)->GetComponent<engine::MeshRenderer>();
    if (body) carMaterials.push_back(&body->material);
    for (int i = 0; i < cheTran->childCount(); ++i) {
        engine::Node* child = cheTran->GetChild(i);
        // Wheels are recognised by "lun" anywhere in the name of a direct child; deeper nodes are
        // not searched.
        if (child->name().find("lun") == std::string::npos) continue;
        if (auto* wheel = child->GetComponent<engine::MeshRenderer>())
            lunMaterialList.push_back(&wheel->material);
    }
}

// Red, green and blue are written as 1 each time, so only the alpha varies, for example (1, 1, 1,
// 0.5) halfway through a fade.
void PropControl::ChangeColorAnim() {
    const engine::Vec4 color(1.f, 1.f, 1.f, colorA);
    if (skinMaterial) skinMaterial->SetColor(engine::Material::kColorProperty, color);
    for (engine::Material* m : carMaterials)
        if (m) m->SetColor(engine::Material::kColorProperty, color);
    for (engine::Material* m : lunMaterialList)
        if (m) m->SetColor(engine::Material::kColorProperty, color);
}

}  // namespace game
