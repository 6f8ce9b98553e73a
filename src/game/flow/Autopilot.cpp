#include "game/flow/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/data/PropType.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/UIItemData.h"
#include "game/profile/PlayerData.h"
#include "game/props/BananaBehaviour.h"
#include "game/props/CreatePropManager.h"
#include "game/props/MineBehaviour.h"
#include "game/props/PropControl.h"
#include "game/props/RandomProp.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/NormalCarItem.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceRule.h"

namespace game {
namespace {

// Lanes the autopilot picks from: every 4 units across the road.
constexpr int kLanes = 4;
constexpr float kLaneWidth = 4.f;
// Steering stops this close to the target offset.
constexpr float kSteerDeadZone = 0.6f;
// A box counts as in a lane this close to its centre.
constexpr float kBoxCatch = 2.5f;
// Boxes within this many seconds of driving are steered round while the held prop cannot be
// fired, and what a lane with one in it loses.
constexpr float kDodgeSeconds = 1.2f;
constexpr float kDodgePenalty = 40.f;
// A prop that locks the button (and the speed-up skill) waits for a road with no box this far
// ahead (units), so that a box taken meanwhile is not replaced by the next one.
constexpr float kLockClearReach = 250.f;
// No box is taken this close to the end of the race (seconds): there is no time to fire it.
constexpr float kLastBoxSeconds = 1.5f;
// The casual driver: how far ahead it sees (units), how long it takes to turn for a new way
// (seconds), and the shortest time it holds a prop.
constexpr float kCasualLookAhead = 38.f;
constexpr float kCasualSteerDelay = 0.45f;
constexpr float kCasualMinHold = 0.4f;
// Frames between two surveys of the road.
constexpr int kSurveyFrames = 2;
// Props are fired anyway this close to the end of the race (units, or seconds of driving or of
// the clock), before a boost on the road can lock the button at the line.
constexpr float kFinishReach = 120.f;
constexpr float kFinishSeconds = 4.f;

// The HUD whose buttons the autopilot presses, when the race has one up.
GamePlayerUIControllor* Hud() {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    return hud && hud->IsActiveAndEnabled() ? hud : nullptr;
}

// A HUD button a player could reach: on screen (the tutorial brings some in one by one).
bool OnScreen(const engine::Node* buttonGO) {
    return !buttonGO || buttonGO->activeInHierarchy();
}

// A skill button a player could press now: on screen and not cooling down.
bool Ready(const UIItemData* button, const engine::Node* buttonGO) {
    return button && !button->coolFlag && OnScreen(buttonGO);
}

bool Stored(PlayerData::ItemType item) {
    return PlayerData::Instance().GetItemNum(item) > 0;
}

bool Racing() {
    const GameData* data = GameData::Instance;
    return data && !data->IsPause() && !data->IsWin;
}

// Props that go ahead of the car and want a rival in front.
bool IsForwardWeapon(int prop) {
    switch (static_cast<PropType>(prop)) {
        case PropType::FlyBmob:
        case PropType::Missile:
        case PropType::FireBall:
        case PropType::Gloves:
        case PropType::CuttleFish:
        case PropType::GreenTurtleShell:
        case PropType::RedTurtleShell:
        case PropType::Lighting:
            return true;
        default:
            return false;
    }
}

// Props whose effect locks the prop button while it lasts (speed-up, robot form).
bool Locks(int prop) {
    return prop == static_cast<int>(PropType::SpeedUp) || prop == static_cast<int>(PropType::ShapeShift);
}

// Props left on the road behind the car.
bool IsDropped(int prop) {
    return prop == static_cast<int>(PropType::BananaPeel) || prop == static_cast<int>(PropType::Mine);
}

}  // namespace

void Autopilot::Awake() {
    Instance = this;
}

void Autopilot::OnDestroy() {
    // The car and the HUD go with the same scene (perhaps before this), so they are left alone.
    if (Instance == this) Instance = nullptr;
}

void Autopilot::SetCasual() {
    casual = true;
    lookAhead = kCasualLookAhead;
    steerDelay = kCasualSteerDelay;
    useSkills = false;
}

CarMove* Autopilot::Car() {
    if (car_) return car_;
    props_ = nullptr;
    if (PlayerCarControl::Instance && PlayerCarControl::Instance->carMove)
        car_ = PlayerCarControl::Instance->carMove;
    else if (CarManager::Instance && CarManager::Instance->playerCarMove)
        car_ = CarManager::Instance->playerCarMove;
    if (car_) {
        props_ =
            car_->propCon ? dynamic_cast<PropControl*>(car_->propCon) : car_->GetComponent<PropControl>();
        targetX = car_->xOffset;
    }
    return car_;
}

void Autopilot::Update() {
    CarMove* car = Car();
    if (!car) return;
    if (!Racing() || !car->isRunning) {
        HoldLeft(false);
        HoldRight(false);
        return;
    }
    if (frame_++ % kSurveyFrames == 0) Survey();
    ChooseLane();
    // The HUD turns the car from its buttons once a frame; without one the car is steered in
    // its own physics steps.
    if (Hud()) Steer();
    FireProp();
    if (useSkills && Hud()) UseSkills();
}

void Autopilot::FixedUpdate() {
    if (car_ && !Hud() && Racing() && car_->isRunning) Steer();
}

void Autopilot::Survey() {
    obstacles_.clear();
    boxes_.clear();
    const float here = car_->moveLen;
    auto near = [&](float len) {
        return len > here - 5.f && len < here + std::max(lookAhead, propReach) + 10.f;
    };
    if (const CreatePropManager* pickups = CreatePropManager::Instance) {
        for (const ItemContentStru& item : pickups->usingItemContentList) {
            engine::Node* n = item.selfTrans;
            if (!n || n->IsDestroyed() || !n->activeInHierarchy()) continue;
            if (item.isCar) {
                const auto* traffic = n->GetComponent<NormalCarItem>();
                const CarMove* move = traffic ? traffic->carMove : nullptr;
                if (move && move->isRunning && near(move->moveLen))
                    obstacles_.push_back({move->moveLen, move->xOffset});
                else if (!move && near(item.pathZ))
                    obstacles_.push_back({item.pathZ, item.pos.x});
            } else {
                // Only a box within reach is looked at.
                const float d = item.pathZ - here;
                if (!(d > -5.f && d < std::max(propReach, kLockClearReach) + 10.f)) continue;
                const auto* box = n->GetComponent<RandomProp>();
                if (box && box->IsReady()) boxes_.push_back({item.pathZ, item.pos.x});
            }
        }
    }
    if (const CarManager* race = CarManager::Instance) {
        for (const CarMove* rival : race->carMoveList) {
            if (rival == car_ || !rival->node()->activeInHierarchy() || !near(rival->moveLen)) continue;
            obstacles_.push_back({rival->moveLen, rival->xOffset});
        }
    }
    // Hazards lie where they were dropped; their place along the road is worked out from the
    // car's own place and the road's direction here.
    engine::Vec3 forward = car_->curCenterMoveDir;
    forward.y = 0.f;
    if (glm::length(forward) < 1e-3f) return;
    forward = glm::normalize(forward);
    const engine::Vec3 left(-forward.z, 0.f, forward.x);
    const engine::Vec3 at = car_->node()->position();
    auto addHazard = [&](const engine::Node* n) {
        const engine::Vec3 d = n->position() - at;
        const float ahead = glm::dot(d, forward);
        if (ahead > -3.f && ahead < lookAhead)
            obstacles_.push_back({here + ahead, car_->xOffset + glm::dot(d, left)});
    };
    for (const BananaBehaviour* peel : world()->FindObjectsOfType<BananaBehaviour>()) addHazard(peel->node());
    for (const MineBehaviour* mine : world()->FindObjectsOfType<MineBehaviour>()) addHazard(mine->node());
}

float Autopilot::Gap(float x) const {
    float gap = 1e9f;
    for (const Obstacle& o : obstacles_) {
        const float d = o.len - car_->moveLen;
        if (d > -3.f && d < lookAhead && std::fabs(o.x - x) < clearance) gap = std::min(gap, d);
    }
    return gap;
}

float Autopilot::LaneScore(float x, bool wantBox) const {
    const float gap = std::min(Gap(x), lookAhead * 2.f);
    // Clear lanes first, then the nearest one, then the centre of the road.
    float score = gap - 2.f * std::fabs(x - car_->xOffset) - 0.1f * std::fabs(x);
    // The casual driver neither heads for boxes nor keeps out of their way.
    if (gap < lookAhead || casual) return score;
    float best = 0.f;
    for (const Box& b : boxes_) {
        const float d = b.len - car_->moveLen;
        if (std::fabs(b.x - x) > kBoxCatch || d > propReach) continue;
        if (!wantBox) {
            // The box's prop could not be fired (or would replace one that cannot): keep out of
            // its way.
            if (d > -1.f && d < DodgeReach()) best = std::min(best, -kDodgePenalty);
            continue;
        }
        // A box needs room to reach: the lateral move at about 25 units sideways per second.
        const float reach = std::fabs(b.x - car_->xOffset) * 1.6f;
        if (d < 4.f + reach) continue;
        best = std::max(best, 60.f - 0.3f * d);
    }
    return score + best;
}

void Autopilot::ChooseLane() {
    // An empty slot (or a prop about to be fired) makes the next box worth a detour; a prop that
    // cannot be fired now would only be replaced by the box, and a box taken while the button
    // stays locked up to the finish, or just before it, would never be fired.
    const bool empty = !props_ || props_->curHavePropId == 0;
    const bool wantBox =
        !EndsWithin(kLastBoxSeconds) && (empty ? !(PropLocked() && LockOutlastsRace()) : !PropLocked());
    const float lo = car_->minXOffset + 1.f;
    const float hi = car_->maxXOffset - 1.f;
    float best = std::clamp(targetX, lo, hi);
    float bestScore = LaneScore(best, wantBox) + 5.f;
    for (int lane = -kLanes; lane <= kLanes; ++lane) {
        const float x = std::clamp(kLaneWidth * static_cast<float>(lane), lo, hi);
        const float score = LaneScore(x, wantBox);
        if (score > bestScore) {
            bestScore = score;
            best = x;
        }
    }
    if (steerDelay <= 0.f) {
        targetX = best;
        return;
    }
    // A late driver turns for the way it has seen only after a moment, and starts counting again
    // when the way it sees changes.
    const float now = engine::Time::time;
    if (std::fabs(best - targetX) < 0.5f) {
        pendingSince_ = -1.f;
        return;
    }
    if (pendingSince_ < 0.f || std::fabs(best - pendingX_) >= 0.5f) {
        pendingX_ = best;
        pendingSince_ = now;
    }
    if (now - pendingSince_ >= steerDelay) {
        targetX = pendingX_;
        pendingSince_ = -1.f;
    }
}

void Autopilot::Steer() {
    const float err = targetX - car_->xOffset;
    HoldLeft(err > kSteerDeadZone);
    HoldRight(err < -kSteerDeadZone);
}

void Autopilot::HoldLeft(bool on) {
    if (GamePlayerUIControllor* hud = Hud()) {
        if (!OnScreen(hud->leftBtnGO)) on = false;
        if (on && !left_) hud->LeftDown();
        if (!on && left_) hud->LeftUp();
    } else if (car_) {
        car_->isTurnLeft = on;
        if (on) car_->isTurnRight = false;
    }
    left_ = on;
}

void Autopilot::HoldRight(bool on) {
    if (GamePlayerUIControllor* hud = Hud()) {
        if (!OnScreen(hud->rightBtnGO)) on = false;
        if (on && !right_) hud->RightDown();
        if (!on && right_) hud->RightUp();
    } else if (car_) {
        car_->isTurnRight = on && !left_;
    }
    right_ = on;
}

bool Autopilot::PropLocked() const {
    if (const GamePlayerUIControllor* hud = Hud()) return hud->isPropLock;
    return props_ && (props_->isSpeedUp || props_->isShapeShift);
}

bool Autopilot::RivalAhead(float within) const {
    return RivalWithin(within, true);
}

bool Autopilot::RivalBehind(float within) const {
    return RivalWithin(within, false);
}

bool Autopilot::RivalWithin(float within, bool ahead) const {
    const CarManager* race = CarManager::Instance;
    if (!race) return false;
    for (const CarMove* rival : race->carMoveList) {
        if (rival == car_ || !rival->node()->activeInHierarchy()) continue;
        const float d = ahead ? rival->moveLen - car_->moveLen : car_->moveLen - rival->moveLen;
        if (d > 0.f && d < within) return true;
    }
    return false;
}

float Autopilot::DodgeReach() const {
    return std::max(30.f, car_->speed * kDodgeSeconds);
}

bool Autopilot::BoxAhead(float within) const {
    for (const Box& b : boxes_) {
        const float d = b.len - car_->moveLen;
        if (d > -1.f && d < within) return true;
    }
    return false;
}

bool Autopilot::BoxInPath(float within) const {
    for (const Box& b : boxes_) {
        const float d = b.len - car_->moveLen;
        if (d > -1.f && d < within && std::fabs(b.x - car_->xOffset) < clearance) return true;
    }
    return false;
}

bool Autopilot::NearFinish() const {
    const CarManager* race = CarManager::Instance;
    if (!race) return false;
    // Rules with a distance to cover end there; timed rules end with the clock.
    if (race->Rule().EndsAtLine())
        return race->totalPathLen - car_->moveLen < std::max(kFinishReach, car_->speed * kFinishSeconds);
    return race->totalUseTime > 0.f && race->totalUseTime - race->playerUseTime < kFinishSeconds;
}

bool Autopilot::EndsWithin(float seconds) const {
    const CarManager* race = CarManager::Instance;
    if (!race) return false;
    if (race->Rule().EndsAtLine()) return race->totalPathLen - car_->moveLen < car_->speed * seconds;
    // Timed rules may end at every mark of their clock.
    return race->totalUseTime > 0.f && race->totalUseTime - race->playerUseTime < seconds;
}

bool Autopilot::LockOutlastsRace() const {
    const CarManager* race = CarManager::Instance;
    if (!race || !props_) return false;
    const float lockLeft = props_->isShapeShift ? props_->shapeShftTime
                           : props_->isSpeedUp  ? props_->speedUpTime
                                                : 0.f;
    if (race->Rule().EndsAtLine())
        return race->totalPathLen - car_->moveLen <
               std::max(kFinishReach, car_->speed * kFinishSeconds) + car_->speed * (lockLeft + 1.f);
    return race->totalUseTime > 0.f &&
           race->totalUseTime - race->playerUseTime < kFinishSeconds + lockLeft + 1.f;
}

bool Autopilot::SpeedUpRunsPastFinish() const {
    const CarManager* race = CarManager::Instance;
    const GameData* data = GameData::Instance;
    if (!race || !data) return true;
    // The boost locks the prop button; a prop taken meanwhile would cross the line unfired.
    if (race->Rule().EndsAtLine())
        return race->totalPathLen - car_->moveLen <
               kFinishReach + data->SpeedUpTime * car_->origMaxSpeed * 2.f;
    return NearFinish();
}

void Autopilot::FireProp() {
    if (!props_) return;
    const int prop = props_->curHavePropId;
    const float now = engine::Time::time;
    if (prop != heldProp_) {
        heldProp_ = prop;
        heldSince_ = now;
        if (casual && prop != 0) fireAt_ = now + engine::Random::Range(kCasualMinHold, casualHoldSeconds);
    }
    if (prop == 0 || PropLocked() || now - heldSince_ < reactionSeconds) return;
    // The prop button is not there yet on the tutorial's first level: the prop waits for its step.
    if (const GamePlayerUIControllor* hud = Hud(); hud && !OnScreen(hud->pickPropBtnGO)) return;
    if (casual) {
        // Whenever it occurs to the player, aimed or not.
        if (now < fireAt_) return;
        if (GamePlayerUIControllor* hud = Hud())
            hud->UsePropOnClick();
        else
            props_->UseCurProp();
        ++propsFired;
        heldProp_ = props_->curHavePropId;
        heldSince_ = now;
        if (heldProp_ != 0) fireAt_ = now + engine::Random::Range(kCasualMinHold, casualHoldSeconds);
        return;
    }
    bool fire = true;
    if (Locks(prop))
        fire = !BoxAhead(kLockClearReach);
    else if (IsForwardWeapon(prop))
        fire = RivalAhead(180.f);
    else if (IsDropped(prop))
        fire = RivalBehind(60.f);
    // Never hold on to a prop long, never into the next box, which would replace it, and never
    // over the line, where it would be wasted.
    if (!fire && (now - heldSince_ >= holdSeconds || BoxInPath(25.f) || NearFinish())) fire = true;
    if (!fire) return;
    if (GamePlayerUIControllor* hud = Hud())
        hud->UsePropOnClick();
    else
        props_->UseCurProp();
    ++propsFired;
    heldProp_ = props_->curHavePropId;
    heldSince_ = now;
}

void Autopilot::UseSkills() {
    GamePlayerUIControllor* hud = Hud();
    const float now = engine::Time::time;
    if (!hud || !props_ || now < nextSkillAt_) return;
    using Item = PlayerData::ItemType;
    bool pressed = false;
    if (!props_->isShield && Stored(Item::ProtectShield) && Ready(hud->ShieldItemData, hud->useShieldBtnGO) &&
        RivalBehind(20.f)) {
        hud->UseShieldProp();
        pressed = true;
    } else if (Stored(Item::FlyBomb) && Ready(hud->FlyBombItemData, hud->useFlyBombBtnGO) &&
               RivalAhead(150.f)) {
        hud->UseFlyBmobProp();
        pressed = true;
    } else if (!props_->isSpeedUp && props_->curHavePropId == 0 && !BoxAhead(kLockClearReach) &&
               Stored(Item::SpeedUp) && Ready(hud->SpeedUpItemData, hud->useSpeedupBtnGO) &&
               Gap(car_->xOffset) >= lookAhead && !SpeedUpRunsPastFinish()) {
        hud->UseSpeedUpProp();
        pressed = true;
    }
    if (!pressed) return;
    ++skillsUsed;
    nextSkillAt_ = now + skillSpacing;
}

}  // namespace game
