/*
 * Holds one shared object per race rule, finds the one that matches a game mode, and supplies the
 * progress and lap behaviour that rules inherit unless they override it.
 */
#include "game/race/RaceRule.h"

#include <string>

#include "engine/Log.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/DualMeetRule.h"
#include "game/race/LimitTimeRule.h"
#include "game/race/RaceLabels.h"
#include "game/race/RankRule.h"
#include "game/race/WeedoutRule.h"
#include "game/race/WuJingRule.h"
#include "game/sound/AudioManger.h"

namespace game {

namespace {

// For hands out references to these objects, which last as long as the program, so callers may
// keep them.
const RankRule kRank;
const DualMeetRule kDualMeet;
const WeedoutRule kWeedout;
const LimitTimeRule kLimitTime;
const WuJingRule kWuJing;

// One row per rule.
const RaceRule* const kRules[] = {&kRank, &kDualMeet, &kWeedout, &kLimitTime, &kWuJing};

}  // namespace

const RaceRule& RaceRule::For(GameLevelModel model) {
    for (const RaceRule* rule : kRules)
        if (rule->Model() == model) return *rule;
    engine::Log::Error("no race rule for GameLevelModel " + std::to_string(static_cast<int>(model)) +
                       "; racing by Rank");
    return kRank;
}

float RaceRule::PathPercent(const CarManager& race, const CarMove& player) const {
    // Driving 1500 of 3000 units gives 0.5; a distance not yet set up gives 0 instead of a
    // division by zero.
    return race.totalPathLen != 0.f ? player.moveLen / race.totalPathLen : 0.f;
}

void RaceRule::OnPlayerLap(const CarManager& race, int lap) const {
    RaceLabels* labels = RaceLabels::Current;
    // In a three-lap race, lap 3 gets the label and the sound, while lap 4, begun past the finish,
    // gets neither.
    if (lap <= race.circleCount && labels) labels->ShowCircleCount(lap);
    // Called on entering the last lap itself (not the one before it), so a two-lap race hears it too.
    if (lap == race.circleCount) {
        if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::LastLap);
    }
}

}  // namespace game
