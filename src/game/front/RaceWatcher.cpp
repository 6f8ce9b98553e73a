#include "game/front/RaceWatcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/GameLevelModel.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/profile/PlayerData.h"
#include "game/props/PropControl.h"
#include "game/props/RandomProp.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceRule.h"
#include "game/track/RoadPathManager.h"

namespace game {
namespace {

using Item = game::PlayerData::ItemType;

// The score screen is up and has credited this race's rewards.
bool ScoreScreenCredited() {
    const game::GameEndingScoreControllor* score = game::GameEndingScoreControllor::Instance;
    return score && score->IsCredited() && score->IsActiveAndEnabled();
}

// The player's time as the standings show it: in a race to the line the time the car crossed
// it (the race clock runs on until the last car is in), otherwise the race clock, which stops
// when the rule decides (the last Weedout slice, a time limit run out, the end of an endless run).
double FinishingTime(const game::CarManager& race) {
    const game::CarMove* car = race.playerCarMove;
    if (race.Rule().EndsAtLine() && car && car->isFinish) return car->runningTime;
    return race.playerUseTime;
}

// Numbers as JSON: finite, with a fixed number of decimals so that equal runs print equal lines.
std::string Fixed(double v, int decimals) {
    if (!std::isfinite(v)) v = 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// Seconds a car takes for `units` at its speed now (a stopped car is counted at 1 unit/s).
double SecondsFor(double units, const game::CarMove& car) {
    return units / std::max(1.0, static_cast<double>(car.speed));
}

// The race clock when the car crossed the line, or when it will at its speed now.
double CrossingTime(const game::CarMove& car, double raceLen) {
    if (car.isFinish) return car.runningTime;
    return car.runningTime + SecondsFor(std::max(0.0, raceLen - car.moveLen), car);
}

// A distance along the road in seconds at the car's top speed.
double AtTopSpeed(double units, const game::CarMove& car) {
    return units / std::max(1.0, static_cast<double>(car.origMaxSpeed));
}

// Numbers that may be missing: null in the line.
std::string FixedOrNull(double v, int decimals) {
    return std::isfinite(v) ? Fixed(v, decimals) : "null";
}

}  // namespace

void RaceWatcher::NewRaceScene() {
    game::PlayerData& profile = game::PlayerData::Instance();
    figures_ = RaceFigures{};
    figures_.hero = profile.GetSelectedModel();
    coinsBefore_ = profile.GetItemNum(Item::Coin);
    eggsBefore_ = profile.GetItemNum(Item::ColorEgg);
    jewelsBefore_ = profile.GetItemNum(Item::Jewel);
    heldProp_ = 0;
    decided_ = false;
    weedoutLead_ = 0.0;
    weedoutSlices_ = 0;
    weedoutCars_ = 0;
    weedoutMargin_ = std::numeric_limits<double>::quiet_NaN();
    fieldDecided_ = false;
    active_ = true;
    reported_ = false;
}

void RaceWatcher::Observe(engine::World&) {
    if (!active_ || reported_) return;
    Snapshot();
    WatchProps();
    WatchField();
}

void RaceWatcher::WatchField() {
    const game::CarManager* race = game::CarManager::Instance;
    const game::GameData* data = game::GameData::Instance;
    if (!race || !data || !race->isStart || fieldDecided_) return;
    const game::CarMove* player = race->playerCarMove;
    if (!player) return;
    if (race->Rule().EliminatesCars()) {
        const int slices = static_cast<int>(race->weedoutCircleCount);
        // A slice has ended since the last frame: the lead then counts when the slice could have
        // knocked the player out (more than three cars left).
        if (weedoutSlices_ > 0 && slices != weedoutSlices_ && weedoutCars_ > 3)
            weedoutMargin_ =
                std::isfinite(weedoutMargin_) ? std::min(weedoutMargin_, weedoutLead_) : weedoutLead_;
        weedoutSlices_ = slices;
        weedoutCars_ = race->weedoutCarList.size();
        double last = 1e30;
        for (const game::CarMove* car : race->weedoutCarList)
            if (car != player) last = std::min(last, static_cast<double>(car->moveLen));
        if (last < 1e30) weedoutLead_ = AtTopSpeed(player->moveLen - last, *player);
    }
    if (race->isFinish || data->IsWin || (race->Rule().EndsAtLine() && player->isFinish)) {
        fieldDecided_ = true;
        return;
    }
    double leader = -1e30;
    for (const game::CarMove* car : race->carMoveList) {
        if (car == player || !car->node() || !car->node()->activeInHierarchy()) continue;
        leader = std::max(leader, static_cast<double>(car->moveLen));
    }
    if (leader > -1e30)
        figures_.leaderGap =
            std::max(figures_.leaderGap, AtTopSpeed(std::fabs(leader - player->moveLen), *player));
}

void RaceWatcher::MeasureMargin() {
    figures_.margin = std::numeric_limits<double>::quiet_NaN();
    const game::CarManager* race = game::CarManager::Instance;
    if (!race || !race->playerCarMove) return;
    const game::CarMove& player = *race->playerCarMove;
    const double raceLen = race->totalPathLen;
    const game::RaceRule& rule = race->Rule();
    if (rule.JudgedByPlace()) {
        std::vector<double> rivals;
        for (const game::CarMove* car : race->carMoveList)
            if (car != &player) rivals.push_back(CrossingTime(*car, raceLen));
        std::sort(rivals.begin(), rivals.end());
        // The player wins ahead of the rival in the last winning place.
        const int places = rule.WinningPlaces();
        if (places >= 1 && static_cast<size_t>(places) <= rivals.size())
            figures_.margin = rivals[static_cast<size_t>(places) - 1] - CrossingTime(player, raceLen);
    } else if (rule.EndsAtLine()) {
        // Against the clock: the seconds to spare, or those the car was short of the line.
        figures_.margin = player.isFinish ? race->totalUseTime - player.runningTime
                                          : -AtTopSpeed(std::max(0.0, raceLen - player.moveLen), player);
    } else if (rule.EliminatesCars()) {
        figures_.margin = weedoutMargin_;
    }
}

void RaceWatcher::Snapshot() {
    const game::CarManager* race = game::CarManager::Instance;
    const game::GameData* data = game::GameData::Instance;
    if (!race || !data || !race->isStart) return;
    figures_.level = request_.endless ? 0 : race->curLevel;
    figures_.rule = std::string(game::GameLevelModelName(race->gameLevelModel));
    figures_.won = data->IsWin;
    figures_.rank = race->finalRank > 0 ? race->finalRank : data->rank();
    figures_.time = FinishingTime(*race);
    figures_.propsUsed = data->itemUseCount();
    figures_.hitsTaken = data->beHitCount();
    figures_.stars = data->IsWin ? data->StarCount : 0;
    if (const game::CarMove* car = race->playerCarMove) {
        figures_.distance = car->moveLen;
        const game::RoadPathManager* road = game::RoadPathManager::Instance;
        if (road && road->pathLen > 0.f) figures_.laps = static_cast<int>(car->moveLen / road->pathLen);
    }
}

void RaceWatcher::WatchProps() {
    const game::PlayerCarControl* player = game::PlayerCarControl::Instance;
    const auto* props = player ? dynamic_cast<const game::PropControl*>(player->propCon) : nullptr;
    const game::CarManager* race = game::CarManager::Instance;
    const game::GameData* data = game::GameData::Instance;
    if (!props || !race || !data || decided_) return;
    if (race->isFinish || data->IsWin) {
        // What the car drives through after the rule has decided is no longer the race's.
        decided_ = true;
        figures_.propsHeldAtEnd = heldProp_ != 0 ? 1 : 0;
        return;
    }
    const int now = props->curHavePropId;
    if (now == heldProp_) return;
    if (now != 0) {
        ++figures_.propsTaken;
        if (dynamic_cast<const game::RandomProp*>(props->item)) ++figures_.propBoxes;
        // A new prop over one not yet fired: the old one is gone unused.
        if (heldProp_ != 0) ++figures_.propsLost;
    } else {
        ++figures_.propsFired;
    }
    heldProp_ = now;
}

bool RaceWatcher::TakeResult() {
    if (!active_ || reported_ || !ScoreScreenCredited()) return false;
    game::PlayerData& profile = game::PlayerData::Instance();
    figures_.coins = profile.GetItemNum(Item::Coin) - coinsBefore_;
    const game::GameEndingScoreControllor* score = game::GameEndingScoreControllor::Instance;
    figures_.raceCoins = score->CoinsCredited();
    figures_.starRewardCoins = game::GameEndingScoreControllor::StarRewardCoins(score->CreditedStarRewards());
    figures_.eggs = profile.GetItemNum(Item::ColorEgg) - eggsBefore_;
    figures_.jewels = profile.GetItemNum(Item::Jewel) - jewelsBefore_;
    MeasureMargin();
    reported_ = true;
    active_ = false;
    return true;
}

std::string RaceWatcher::ResultLine(double simSeconds, double wallSeconds, bool saved) const {
    const RaceFigures& f = figures_;
    std::string line = "{";
    line += "\"level\":" + std::to_string(f.level);
    line += ",\"mode\":\"" + std::string(request_.endless ? "endless" : "level") + "\"";
    line += ",\"rule\":\"" + f.rule + "\"";
    line += ",\"won\":" + std::string(f.won ? "true" : "false");
    line += ",\"rank\":" + std::to_string(f.rank);
    line += ",\"time\":" + Fixed(f.time, 2);
    line += ",\"coins\":" + std::to_string(f.coins);
    line += ",\"race_coins\":" + std::to_string(f.raceCoins);
    line += ",\"star_rewards\":" + std::to_string(f.starRewardCoins);
    line += ",\"eggs\":" + std::to_string(f.eggs);
    line += ",\"jewels\":" + std::to_string(f.jewels);
    line += ",\"distance\":" + Fixed(f.distance, 1);
    line += ",\"laps\":" + std::to_string(f.laps);
    line += ",\"props_used\":" + std::to_string(f.propsUsed);
    line += ",\"hits_taken\":" + std::to_string(f.hitsTaken);
    line += ",\"stars\":" + std::to_string(f.stars);
    line += ",\"margin\":" + FixedOrNull(f.margin, 2);
    line += ",\"leader_gap\":" + Fixed(f.leaderGap, 2);
    line += ",\"prop_boxes\":" + std::to_string(f.propBoxes);
    line += ",\"props_taken\":" + std::to_string(f.propsTaken);
    line += ",\"props_lost\":" + std::to_string(f.propsLost);
    line += ",\"props_fired\":" + std::to_string(f.propsFired);
    line += ",\"props_held_at_end\":" + std::to_string(f.propsHeldAtEnd);
    line += ",\"hero\":" + std::to_string(f.hero);
    line += ",\"seed\":" + std::to_string(request_.seed);
    line += ",\"saved\":" + std::string(saved ? "true" : "false");
    line += ",\"sim_seconds\":" + Fixed(simSeconds, 2);
    line += ",\"wall_seconds\":" + Fixed(wallSeconds, 3);
    line += "}";
    return line;
}

}  // namespace game
