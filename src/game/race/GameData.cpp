/*
 * Keeps the player's figures for a race: counters, drop amounts, and how long props and stuns
 * last. Init copies the selected model from the profile, then draws the level's drops and works
 * out the durations, which depend on that model's id, level and type. During the race the setters
 * store a value and then raise its event, so the field is already current when listeners run.
 */
#include "game/race/GameData.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/data/PropConfigData.h"
#include "game/data/PropType.h"
#include "game/data/RewardData.h"
#include "game/profile/IDTool.h"

namespace game {

using engine::Log;

namespace {

float SkillTime(PropType type) {
    return PropConfigData::Instance().GetSkillTime(static_cast<int>(type));
}

float VertigoTime(PropType type) {
    return PropConfigData::Instance().GetVertigoTime(static_cast<int>(type));
}

}  // namespace

void GameData::Awake() {
    Instance = this;
}

void GameData::OnDisable() {
    CoinChangeEvnet.Clear();
    IsPauseChangeEvent.Clear();
    KillCountChangeEvent.Clear();
}

// The comparison matters when another instance has registered itself in Awake before this one is
// destroyed: its registration must survive.
void GameData::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The model fields must be filled before InitPlayerSelfSkill, which reads all three of them.
void GameData::Init() {
    PlayerData& profile = PlayerData::Instance();
    selectedModelId = profile.GetSelectedModel();
    selectedModelLevel = IDTool::GetModelLevel(selectedModelId);
    selectedModelType = IDTool::GetModelType(selectedModelId);
    // A stored value of 0 gives a multiplier of 1, and a stored 1 gives 2.
    curMulti = 1 + profile.GetForeverDoubleCoin();
    InitDropProps();
    InitPlayerSelfSkill();
}

// Draws how many of each item the selected level drops. Amounts are assigned, not added, so when
// two rewards name the same item the later one decides.
void GameData::InitDropProps() {
    using IT = PlayerData::ItemType;
    // Each fruit gets an entry of zero first, so a fruit the level doesn't list reads as none
    // instead of keeping an earlier draw.
    for (IT fruit : {IT::Apple, IT::Banana, IT::Ganoderma, IT::Ginseng, IT::Pear, IT::Grape})
        RewardDic[fruit] = 0;

    const int level = PlayerData::Instance().GetSelectedLevel();
    const LevelData& levels = LevelData::Instance();
    const std::vector<int> ids = levels.GetDropItemRewardIdList(level);
    const std::vector<int> counts = levels.GetDropItemRewardIdListCount(level);
    if (ids.size() != counts.size()) {
        Log::Warning("level " + std::to_string(level) + " lists " + std::to_string(ids.size()) +
                     " drop rewards but " + std::to_string(counts.size()) +
                     " counts; the extra ones are ignored");
    }
    const RewardData& rewards = RewardData::Instance();
    // Ids and counts pair up by index, so the shorter list sets the limit: three ids with two
    // counts handle the first two ids.
    const size_t n = std::min(ids.size(), counts.size());
    for (size_t i = 0; i < n; ++i) {
        PlayerData::ItemType type = IT::Coin;
        // An unknown reward id skips its own entry only; the rest of the list is still handled.
        if (!rewards.TryGetItemType(ids[i], type)) {
            Log::Warning("level " + std::to_string(level) + " drops reward " + std::to_string(ids[i]) +
                         ", which names no item; nothing drops for it");
            continue;
        }
        if (counts[i] < 1) {
            // A bound below 1 leaves no amount to draw from: nothing of this item drops.
            Log::Warning("level " + std::to_string(level) + " drop count " + std::to_string(counts[i]) +
                         " for reward " + std::to_string(ids[i]) + " is below 1; nothing drops for it");
            RewardDic[type] = 0;
            continue;
        }
        // The count is an exclusive bound; a count of 1 still drops one.
        RewardDic[type] = engine::Random::Range(1, counts[i]);
    }
}

// Every duration is assigned afresh from the tables before a bonus is applied, so running this
// again doesn't compound the multipliers.
void GameData::InitPlayerSelfSkill() {
    SpeedUpTime = SkillTime(PropType::SpeedUp);
    SpeedAddTime = SkillTime(PropType::SpeedAdd);
    AddCoinPecent = 1.0f;
    ShieldTime = SkillTime(PropType::Shield);
    // The robot form's time comes from the model table, by model id, while the other durations
    // come from the prop table.
    ShapeTime = ModelData::Instance().GetShapeTime(selectedModelId);
    MissileVertigoTime = VertigoTime(PropType::Missile);
    MushroomVertigoTime = VertigoTime(PropType::Mushroom);
    GlovesVertigoTime = VertigoTime(PropType::Gloves);
    LightingVertigoTime = VertigoTime(PropType::Lighting);
    SpeedUpLightingVertigoTime = VertigoTime(PropType::SpeedUp);
    TurtleShellVertigoTime = VertigoTime(PropType::GreenTurtleShell);
    MineVertigoTime = VertigoTime(PropType::Mine);
    MushroomTime = SkillTime(PropType::Mushroom);
    FireBallTime = SkillTime(PropType::FireBall);
    GloveTime = SkillTime(PropType::Gloves);
    CuttleFishTime = SkillTime(PropType::CuttleFish);

    // A model whose level equals the required skill level already gets its bonus; below it the
    // table values stand.
    if (selectedModelLevel < ModelData::Instance().GetSkillLevel(selectedModelId)) return;
    // Each model type improves one figure, some by a factor and some by a flat second: from a base
    // of 10 seconds, type 1 gets 11 seconds of speed-up, type 3 gets 11 of shield and type 4 gets
    // 12 of robot form.
    switch (selectedModelType) {
        case 1:
            SpeedUpTime *= 1.1f;
            break;
        case 2:
            AddCoinPecent *= 1.1f;
            break;
        case 3:
            ShieldTime += 1.f;
            break;
        case 4:
            ShapeTime *= 1.2f;
            break;
        case 5:
            MissileVertigoTime += 1.f;
            break;
        default:
            break;
    }
}

// The old value isn't compared, so storing the same number again still notifies listeners. The
// other counter setters work the same way.
void GameData::SetCurCoin(int value) {
    curCoin_ = value;
    CoinChangeEvnet.Invoke(value);
}

void GameData::SetCrashCount(int value) {
    crashCount_ = value;
    CrashChangeEvent.Invoke(value);
}

void GameData::SetItemUseCount(int value) {
    itemUseCount_ = value;
    ItemUseChangeEvent.Invoke(value);
}

void GameData::SetBeHitCount(int value) {
    beHitCount_ = value;
    BeHitChangeEvent.Invoke(value);
}

void GameData::SetSpeeedUpCount(int value) {
    speeedUpCount_ = value;
    SpeedUpChangeEvent.Invoke(value);
}

void GameData::SetCrashCarCount(int value) {
    crashCarCount_ = value;
    CrashCarChangeEvent.Invoke(value);
}

// A refused update raises no event either, so the final rank has to be stored before IsWin becomes
// true.
void GameData::SetRank(int value) {
    // The standings are final once the race is won; a late update from the HUD changes nothing.
    if (IsWin) return;
    rank_ = value;
    RankChangeEvent.Invoke(value);
}

void GameData::SetIsPause(bool value) {
    isPause_ = value;
    IsPauseChangeEvent.Invoke(value);
}

}  // namespace game
