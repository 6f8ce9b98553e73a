#pragma once
// The headless race driver's computer driver for the player's car. It keeps to a lane until a
// car in it comes within reach, then takes the nearest lane that is clear; on a clear road it
// moves over to coins and prop boxes ahead. With props it fires what the car holds when that
// makes sense: a missile or a shell at a car ahead in reach, a peel or a mine for a car close
// behind, the boosts on a straight, the rest at once; and it presses the shield and speed-up
// skill buttons the way a player would (a stored item each, a car close behind, a straight).

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "game/data/PropType.h"
#include "game/profile/PlayerData.h"
#include "game/props/CreatePropManager.h"
#include "game/props/PropControl.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/track/RoadPathManager.h"

namespace racetest {

class Autopilot : public engine::Component {
  public:
    game::CarMove* car = nullptr;
    // Where the other road users come from: the traffic layer of a traffic-only race, or the
    // pickup layout of a race with pickups.
    const std::vector<game::CarMove*>* trafficLive = nullptr;
    const game::CreatePropManager* layout = nullptr;
    // The car's power-ups; props are used only when this is set.
    game::PropControl* props = nullptr;
    // How far ahead a lane must be clear, and how far apart two cars must be to pass (units).
    float lookAhead = 70.f;
    float clearance = 4.8f;
    float targetX = 0.f;
    // Props used from the slot, by type, and skill buttons pressed.
    std::map<int, int> usedByType;
    int skillsUsed = 0;
    // Pickups steered for.
    int pickupTurns = 0;

    // Reach of a missile's or a shell's shot, and of "close behind" (units).
    static constexpr float kShotReach = 150.f;
    static constexpr float kBehindReach = 40.f;
    static constexpr float kShieldReach = 20.f;
    // A prop held longer than this is used anyway (seconds).
    static constexpr float kMaxHoldSeconds = 10.f;

    void FixedUpdate() override {
        if (!car) return;
        car->isTurnLeft = car->isTurnRight = false;
        if (!car->isRunning) return;
        ++step_;
        if (step_ % 5 == 1) Look();
        if (Blocked(targetX)) {
            targetX = BestLane(false);
        } else if (layout && step_ % 10 == 0) {
            const float x = BestLane(true);
            if (std::fabs(x - targetX) > 0.5f) {
                targetX = x;
                ++pickupTurns;
            }
        }
        const float err = targetX - car->xOffset;
        if (err > 0.6f) {
            car->isTurnLeft = true;
        } else if (err < -0.6f) {
            car->isTurnRight = true;
        }
        if (props && step_ % 10 == 5) UseProps();
    }

  private:
    struct Pickup {
        const engine::Node* node;
        float len;
        float x;
        int value;
        bool box;
    };

    // Takes in what is out on the road now (the lists change only on the layout's work steps).
    void Look() {
        obstacles_.clear();
        pickups_.clear();
        if (trafficLive) obstacles_.assign(trafficLive->begin(), trafficLive->end());
        if (layout) {
            for (const game::ItemContentStru& item : layout->usingItemContentList) {
                if (!item.selfTrans) continue;
                if (item.isCar) {
                    if (auto* other = item.selfTrans->GetComponent<game::CarMove>())
                        obstacles_.push_back(other);
                    continue;
                }
                const std::string_view name = item.prefabName;
                const bool box = name == "RandomPropBox" || name.starts_with("Prop");
                const int value = name == "CoinBig"     ? 8
                                  : name == "CoinSmall" ? 4
                                  : name == "SpeedPad"  ? 6
                                                        : 0;
                if (box || value > 0)
                    pickups_.push_back({item.selfTrans, item.pathZ, item.pos.x, value, box});
            }
        }
        if (const game::CarManager* race = game::CarManager::Instance) {
            for (size_t i = 1; i < race->carMoveList.size(); ++i) obstacles_.push_back(race->carMoveList[i]);
        }
    }

    // Distance to the nearest car in lane `x` ahead within reach (a large number when clear).
    float Gap(float x) const {
        float gap = 1e9f;
        for (const game::CarMove* o : obstacles_) {
            if (!o->node()->activeInHierarchy()) continue;
            const bool racing = o->carType != game::CarMove::CarType::NormalCar;
            if (!racing && !o->isRunning) continue;
            const float d = o->moveLen - car->moveLen;
            if (d > -3.f && d < lookAhead && std::fabs(o->xOffset - x) < clearance) gap = std::min(gap, d);
        }
        return gap;
    }

    bool Blocked(float x) const { return Gap(x) < lookAhead; }

    // What the pickups ahead in lane `x` are worth.
    float PickupValue(float x) const {
        const bool wantBox = props && props->curHavePropId == 0;
        float value = 0.f;
        for (const Pickup& p : pickups_) {
            const float d = p.len - car->moveLen;
            if (d < 4.f || d > 90.f || std::fabs(p.x - x) > 1.8f) continue;
            if (p.box) {
                // A taken box hides its parts until it shows again.
                const bool ready = p.node->childCount() > 0 && p.node->GetChild(0)->activeSelf();
                if (ready) value += wantBox ? 30.f : 2.f;
            } else if (p.node->activeSelf()) {
                value += static_cast<float>(p.value);
            }
        }
        return value;
    }

    float BestLane(bool withPickups) {
        std::vector<float>& lanes = lanes_;
        lanes.clear();
        for (int lane = -4; lane <= 4; ++lane) lanes.push_back(4.f * static_cast<float>(lane));
        if (withPickups) {
            for (const Pickup& p : pickups_) {
                const float d = p.len - car->moveLen;
                if (d > 4.f && d < 90.f)
                    lanes.push_back(std::clamp(p.x, car->minXOffset + 0.6f, car->maxXOffset - 0.6f));
            }
        }
        float best = targetX;
        float bestScore = -1e9f;
        for (float x : lanes) {
            const float gap = std::min(Gap(x), lookAhead * 2.f);
            // Clear lanes first, then what lies in them, then the nearest one, then the centre.
            float score = gap - 2.f * std::fabs(x - car->xOffset) - 0.1f * std::fabs(x);
            if (withPickups && gap >= lookAhead) score += PickupValue(x);
            // Staying put wins ties, so the car does not weave after pickups.
            if (withPickups && std::fabs(x - targetX) < 0.5f) score += 1.f;
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        return best;
    }

    // The road keeps its direction for the next 120 units.
    bool OnStraight() const {
        const game::RoadPathManager* road = game::RoadPathManager::Instance;
        if (!road) return false;
        const engine::Vec3 a = road->GetPointByLen(car->moveLen, 0.f);
        const engine::Vec3 b = road->GetPointByLen(car->moveLen + 40.f, 0.f);
        const engine::Vec3 c = road->GetPointByLen(car->moveLen + 120.f, 0.f);
        const engine::Vec3 u = b - a;
        const engine::Vec3 v = c - b;
        const float lu = glm::length(u);
        const float lv = glm::length(v);
        return lu > 0.f && lv > 0.f && glm::dot(u, v) / (lu * lv) > std::cos(8.f * 0.0174533f);
    }

    // The nearest rival ahead within `reach` and at most `dx` to the side, and the nearest behind.
    const game::CarMove* RivalAhead(float reach, float dx) const {
        const game::CarManager* race = game::CarManager::Instance;
        if (!race) return nullptr;
        const game::CarMove* best = nullptr;
        for (size_t i = 1; i < race->carMoveList.size(); ++i) {
            const game::CarMove* o = race->carMoveList[i];
            const float d = o->moveLen - car->moveLen;
            if (!o->node()->activeInHierarchy() || d <= 2.f || d > reach ||
                std::fabs(o->xOffset - car->xOffset) > dx)
                continue;
            if (!best || o->moveLen < best->moveLen) best = o;
        }
        return best;
    }

    bool RivalBehind(float reach) const {
        const game::CarManager* race = game::CarManager::Instance;
        if (!race) return false;
        for (size_t i = 1; i < race->carMoveList.size(); ++i) {
            const game::CarMove* o = race->carMoveList[i];
            const float d = car->moveLen - o->moveLen;
            if (o->node()->activeInHierarchy() && d > 0.f && d < reach) return true;
        }
        return false;
    }

    bool WantsToUse(int held) const {
        using P = game::PropType;
        switch (static_cast<P>(held)) {
            case P::Missile:
                return RivalAhead(kShotReach, 40.f) != nullptr;
            case P::GreenTurtleShell:
                return RivalAhead(kShotReach, 3.f) != nullptr;
            case P::RedTurtleShell:
                return RivalAhead(kShotReach, 9.f) != nullptr;
            case P::BananaPeel:
            case P::Mine:
                return RivalBehind(kBehindReach);
            case P::FireBall:
            case P::Gloves:
                return RivalAhead(25.f, 40.f) != nullptr || RivalBehind(25.f);
            case P::ShapeShift:
            case P::Mushroom:
            case P::SpeedAdd:
                return OnStraight() && !props->isSpeedUp;
            default:
                return true;
        }
    }

    void UseProps() {
        const game::GameData* data = game::GameData::Instance;
        if (data && data->IsPause()) return;
        // The HUD locks the prop button while the car is a robot.
        if (props->isShapeShift) return;
        const float dt = 10.f * engine::Time::fixedDeltaTime;
        const int held = props->curHavePropId;
        if (held != heldProp_) {
            heldProp_ = held;
            heldFor_ = 0.f;
        } else {
            heldFor_ += dt;
        }
        if (held != 0 && (WantsToUse(held) || heldFor_ > kMaxHoldSeconds)) {
            props->UseCurProp();
            ++usedByType[held];
            heldProp_ = 0;
        }
        game::PlayerData& profile = game::PlayerData::Instance();
        using IT = game::PlayerData::ItemType;
        if (!props->isShield && RivalBehind(kShieldReach) && profile.GetItemNum(IT::ProtectShield) > 0) {
            profile.ReduceItemNum(IT::ProtectShield, 1);
            props->UsePropByType(game::PropType::Shield);
            ++skillsUsed;
        } else if (!props->isSpeedUp && profile.GetItemNum(IT::SpeedUp) > 0 && OnStraight() &&
                   RivalAhead(400.f, 40.f) != nullptr) {
            profile.ReduceItemNum(IT::SpeedUp, 1);
            props->UsePropByType(game::PropType::SpeedUp);
            ++skillsUsed;
        }
    }

    std::vector<const game::CarMove*> obstacles_;
    std::vector<Pickup> pickups_;
    std::vector<float> lanes_;
    int step_ = 0;
    int heldProp_ = 0;
    float heldFor_ = 0.f;
};

}  // namespace racetest
