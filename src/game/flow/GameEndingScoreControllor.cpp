/*
 * Turns the state a finished race left behind into profile rewards and a filled-in result box.
 * Show picks the endless or the level layout, and the level path then splits on whether the race
 * was won. Those branches run again whenever the box is shown, so they consult isCredited_: the
 * first pass pays out, reports and takes snapshots, while later passes redraw from what was kept,
 * such as creditedCoins_ and starRewards_. The snapshots of level, challenge and stars have to be
 * taken before the win path overwrites those values in the profile.
 */
#include "game/flow/GameEndingScoreControllor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/GameLevelModel.h"
#include "game/data/ModelData.h"
#include "game/data/RewardData.h"
#include "game/data/WuJingConfigData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/meta/AchievementCheckManager.h"
#include "game/meta/DailyMissionCheckManager.h"
#include "game/profile/IDTool.h"
#include "game/profile/PlayerData.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceRule.h"
#include "game/services/CollectInfoEvent.h"
#include "game/services/PlatformSetting.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Item = PlayerData::ItemType;
using Sound = AudioManger::SoundName;
using raceboxes::SetShown;
using raceboxes::SetText;

namespace {

// The player's control is asked first and the manager's record is the fallback; the result is null
// when neither has a car, so callers must test it.
const CarMove* PlayerCar() {
    if (PlayerCarControl::Instance && PlayerCarControl::Instance->carMove)
        return PlayerCarControl::Instance->carMove;
    return CarManager::Instance ? CarManager::Instance->playerCarMove : nullptr;
}

// Without a manager the rule is chosen from the static GameLevelModel::Rank, so callers get a
// reference and need no null test.
const RaceRule& Rule() {
    return CarManager::Instance ? CarManager::Instance->Rule() : RaceRule::For(GameLevelModel::Rank);
}

// Callers test the pointer: with no settings object the endless activities are skipped and a level
// win counts as the LiBaoBai variant.
const PlatformSetting* Platform() {
    return PlatformSetting::Instance();
}

}  // namespace

// Multiplies in double and rounds halves away from zero: 101 coins at factor 1.5 give 151.5 and
// credit 152.
int GameEndingScoreControllor::CreditedCoins(int coins, float percent) {
    const double credited = std::round(static_cast<double>(coins) * static_cast<double>(percent));
    // This test must precede the cast, because converting a NaN or infinite double to int is
    // undefined; such products and negative ones credit nothing.
    if (!std::isfinite(credited) || credited < 0.0) return 0;
    // Two billion lies below the int maximum of 2147483647, so the cast cannot overflow.
    return credited > 2e9 ? 2000000000 : static_cast<int>(credited);
}

// Merges by display name, not by item type. The linear search over a vector keeps the order of
// first appearance, which a sorted map would lose.
std::string GameEndingScoreControllor::StarRewardsText(
    const std::vector<GamePassedGfitControllor::StarReward>& rewards) {
    std::vector<std::pair<std::string, long long>> totals;
    for (const GamePassedGfitControllor::StarReward& r : rewards) {
        // An entry without a name borrows its type's name, so it is added to named entries that
        // carry the same text.
        const std::string name = r.name.empty() ? PlayerData::ItemTypeName(r.type) : r.name;
        auto it = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == name; });
        if (it == totals.end()) {
            totals.emplace_back(name, r.count);
        } else {
            it->second += r.count;
        }
    }
    std::string text;
    for (const auto& [name, count] : totals) {
        text += text.empty() ? "New stars: +" : ", +";
        text += std::to_string(count) + " " + name;
    }
    return text;
}

// Matches on the item type, so a coin reward counts whatever its display name is. The sum is
// 64-bit and clamped before it is narrowed to int.
int GameEndingScoreControllor::StarRewardCoins(
    const std::vector<GamePassedGfitControllor::StarReward>& rewards) {
    long long coins = 0;
    for (const GamePassedGfitControllor::StarReward& r : rewards)
        if (r.type == Item::Coin) coins += r.count;
    return coins > 2000000000LL ? 2000000000 : static_cast<int>(coins);
}

// The row test comes first so that an unknown id never reaches the name and level lookups. A known
// model with an empty name shows just its level, as in "Lv 3".
std::string GameEndingScoreControllor::HeroPlateText(int modelId) {
    const ModelData& models = ModelData::Instance();
    if (!models.HasRow(std::to_string(modelId))) return "";
    const std::string name = models.GetName(modelId);
    const std::string level = "Lv " + std::to_string(IDTool::GetModelLevel(modelId));
    return name.empty() ? level : name + "  " + level;
}

GameEndingScoreControllor::LuckyFlag GameEndingScoreControllor::LuckyFlagFor(int distance) {
    switch (distance % 10) {
        case 1:
            return LuckyFlag::One;
        case 6:
            return LuckyFlag::Six;
        case 8:
            return LuckyFlag::Eight;
        default:
            break;
    }
    return distance % 1000 == 168 ? LuckyFlag::OneSixEight : LuckyFlag::None;
}

// With challenge 7 and maxLevel 40, winning level 7 gives 8, while replaying level 3 leaves 7.
// Winning level 40 at challenge 40 stays at 40.
int GameEndingScoreControllor::NextChallengeLevel(int level, int challenge, int maxLevel) {
    return level == challenge && level < maxLevel ? level + 1 : challenge;
}

void GameEndingScoreControllor::Awake() {
    Instance = this;
}

void GameEndingScoreControllor::OnDestroy() {
    // Clears the pointer only while it still names this box, so destroying an old box does not
    // unregister one that came up after it.
    if (Instance == this) Instance = nullptr;
}

void GameEndingScoreControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void GameEndingScoreControllor::Show() {
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
    // One flag drives both the visible layout and the method that fills it, so the two cannot
    // disagree.
    const bool endless = PlayerData::Instance().IsWuJinGameMode();
    SetShown(goClassicMode, endless);
    SetShown(goLevelMode, !endless);
    if (endless) {
        InitClassicMode();
    } else {
        InitLevelMode();
    }
    // Set after the branch has run, because both result methods read it to tell the first showing
    // from a repeat; setting it earlier would suppress the payout.
    isCredited_ = true;
}

// Reads the race totals afresh on each showing, but adds them to the profile on the first one
// only. A missing GameData or car counts as zero.
void GameEndingScoreControllor::InitClassicMode() {
    PlayerData& profile = PlayerData::Instance();
    const GameData* data = GameData::Instance;
    const int eggs = data ? data->curEggCount : 0;
    const int coins = data ? CreditedCoins(data->curCoin(), data->AddCoinPecent) : 0;
    const CarMove* car = PlayerCar();
    // The distance is cut to whole metres, so 1234.9 becomes 1234. The same whole number feeds the
    // jewel lookup, the label and the activity score.
    const int d = car && car->moveLen > 0.f ? static_cast<int>(car->moveLen) : 0;
    // The jewels the distance is worth are shown beside the coins, so they are credited too.
    const int jewels = WuJingConfigData::Instance().GetJewelCountByDistance(static_cast<float>(d));
    if (!isCredited_) {
        profile.AddItemNum(Item::ColorEgg, eggs);
        profile.AddItemNum(Item::Coin, coins);
        if (jewels > 0) profile.AddItemNum(Item::Jewel, jewels);
        creditedCoins_ = coins;
    }
    // Shows the stored amount, so a repeated showing displays what was really paid even if the
    // race's coin count has changed since.
    SetText(textClassicCoinCount, std::to_string(creditedCoins_));
    SetText(textClassicJewelCount, std::to_string(jewels));
    SetText(textClassDistance, std::to_string(d) + " m");
    SetShown(goClassColorEgg, eggs >= 1);
    if (eggs >= 1) SetText(textClassicColorEggCount, "x" + std::to_string(eggs));
    SetButtonEnable(true);
    // Everything below reports or accumulates; running it on a repeat would count the same run
    // twice.
    if (isCredited_) return;
    CollectInfoEvent::FinishLevel(0);
    const PlatformSetting* platform = Platform();
    // Adds to the stored score: 500 with a run of 1234 m becomes 1734.
    if (platform && platform->isOpenGamePlayingActivity)
        profile.SetGamePlayingActivityScore(profile.GetGamePlayingActivityScore() + d);
    if (platform && platform->isOpenLuckyNumbersActivity) {
        switch (LuckyFlagFor(d)) {
            case LuckyFlag::One:
                profile.SetLuckyNumbersOneState(true);
                break;
            case LuckyFlag::Six:
                profile.SetLuckyNumbersSixState(true);
                break;
            case LuckyFlag::Eight:
                profile.SetLuckyNumbersEightState(true);
                break;
            case LuckyFlag::OneSixEight:
                profile.SetLuckyNumbersOneSixEightState(true);
                break;
            case LuckyFlag::None:
                break;
        }
    }
    DailyMissionCheckManager::Instance().Check(DailyMissionType::ClassModel, 1);
}

void GameEndingScoreControllor::InitLevelMode() {
    PlayerData& profile = PlayerData::Instance();
    const GameData* data = GameData::Instance;
    // Taken once, before LevelWon raises the challenge level and stores the new stars. Reading
    // them again on a repeat would return the values already changed by this win.
    if (!isCredited_) {
        iCurLevel = profile.GetSelectedLevel();
        iOldChallengeLevel = profile.GetCurrentChallengeLevel();
        iMaxLevel = GlobalConst::MaxLevel();
        iStarCount = data ? data->StarCount : 0;
        iOldStarCount = profile.GetLevelStarState(iCurLevel);
    }
    const int coins = data ? CreditedCoins(data->curCoin(), data->AddCoinPecent) : 0;
    // A race without GameData takes the lost path.
    if (data && data->IsWin) {
        LevelWon(coins);
    } else {
        LevelLost(coins);
    }
    ShowCharacter();
}

// The caller decides between time and rank from the race rule, which has separate answers for a
// win and a loss. Time is cut to whole seconds, so 83.9 shows as "83(s)".
void GameEndingScoreControllor::ResultText(bool timeRule) {
    const CarManager* race = CarManager::Instance;
    if (timeRule) {
        const int seconds = race ? static_cast<int>(race->playerUseTime) : 0;
        SetText(textLevelScoreCount, std::to_string(seconds) + "(s)");
    } else {
        SetText(textLevelScoreCount, "Rank " + std::to_string(race ? race->finalRank : 0));
    }
}

void GameEndingScoreControllor::LevelLost(int /*coins*/) {
    SetShown(goLevelColorEgg, false);
    // Sliding in belongs to the win, so here the panels are put straight at their parent's origin.
    if (LeftContent) LeftContent->SetLocalPosition(engine::Vec3(0.f));
    if (RightContent) RightContent->SetLocalPosition(engine::Vec3(0.f));
    SetShown(starBGGray, true);
    SetShown(barGray, true);
    SetShown(starBGLight, false);
    SetShown(barLight, false);
    SetText(textNextLevelBtn, "Level info");
    if (titleSprite) titleSprite->spriteName = "again_word";
    SetShown(WinPS, false);
    ResultText(Rule().LossShowsTime());
    SetText(textLevelCoinCount, "0");
    if (textStarRewards) SetShown(textStarRewards->node(), false);
    for (engine::Node* slot : tranArrProps) SetShown(slot, false);
    for (engine::Node* slot : transArrStarsFront) SetShown(slot, false);
    SetButtonEnable(true);
    // The layout above is redrawn on each showing, while the sound and the failure reports belong
    // to the first.
    if (isCredited_) return;
    raceboxes::Play(Sound::Lose);
    PlayerData::Instance().SetEachLevelFailCount(1);
    CollectInfoEvent::SendEventWithCount(CollectInfoEvent::EventType::Level_, std::to_string(iCurLevel),
                                         {"关卡结果", "失败", "星星数目", std::to_string(iStarCount)});
    CollectInfoEvent::FailLevel(iCurLevel);
}

void GameEndingScoreControllor::LevelWon(int coins) {
    PlayerData& profile = PlayerData::Instance();
    const GameData* data = GameData::Instance;
    const int eggs = data ? data->curEggCount : 0;
    SetShown(goLevelColorEgg, eggs >= 1);
    if (eggs >= 1) SetText(textLevelColorEggCount, "x" + std::to_string(eggs));
    SetShown(starBGLight, true);
    SetShown(barLight, true);
    SetShown(starBGGray, false);
    SetShown(barGray, false);
    SetText(textNextLevelBtn, "Next level");
    if (titleSprite) titleSprite->spriteName = "text_crosslevel";
    SetShown(WinPS, true);
    ResultText(Rule().WinShowsTime());
    if (!isCredited_) {
        profile.AddItemNum(Item::ColorEgg, eggs);
        // Works from the snapshot, not from the profile's current challenge level.
        profile.SetCurrentChallengeLevel(NextChallengeLevel(iCurLevel, iOldChallengeLevel, iMaxLevel));
        const PayVersionItemType variant =
            Platform() ? Platform()->payVersionType : PayVersionItemType::LiBaoBai;
        // True when this win lifts the challenge level to the unlock level: if UnlockWujinLevel()
        // is 10, that is a first win of level 9. A replay fails the first test, and three variants
        // are excluded.
        showLockTip = iCurLevel == iOldChallengeLevel && iCurLevel == GlobalConst::UnlockWujinLevel() - 1 &&
                      variant != PayVersionItemType::ShenHe && variant != PayVersionItemType::DodezUru &&
                      variant != PayVersionItemType::GuangDian;
        if (data && !data->completeMissionIds.empty())
            profile.SetLevelMissionState(iCurLevel, data->completeMissionIds);
        profile.AddItemNum(Item::Coin, coins);
        creditedCoins_ = coins;
        if (profile.GetNewPlayerState()) profile.SetNewPlayerToFalse();
    }
    SetText(textLevelCoinCount, std::to_string(creditedCoins_));
    SetProps();
    if (!isCredited_) {
        // Kept in a member because a second SaveData with the same star count returns an empty
        // list, which would blank the star line on a repeat.
        starRewards_ = GamePassedGfitControllor::SaveData(iCurLevel, iStarCount);
        if (GamePassedGfitControllor* gift = GamePassedGfitControllor::Instance) gift->rewards = starRewards_;
    }
    // What the new stars credited is shown under the race's coins.
    const std::string starText = StarRewardsText(starRewards_);
    if (textStarRewards) {
        SetShown(textStarRewards->node(), !starText.empty());
        SetText(textStarRewards, starText);
    }
    if (!isCredited_) {
        raceboxes::Play(Sound::Win);
        CollectInfoEvent::SendEventWithCount(CollectInfoEvent::EventType::Level_, std::to_string(iCurLevel),
                                             {"关卡结果", "胜利", "星星数目", std::to_string(iStarCount)});
        CollectInfoEvent::FinishLevel(iCurLevel);
        profile.ResetEachLevelFailCount();
        DailyMissionCheckManager::Instance().Check(DailyMissionType::LevelModel, 1);
        // Must follow SaveData and the challenge update, since it reads both results back from the
        // profile.
        CheckAchievement();
    }
    ShowLevelModeAni();
}

void GameEndingScoreControllor::SetProps() {
    const GameData* data = GameData::Instance;
    size_t slot = 0;
    if (data) {
        PlayerData& profile = PlayerData::Instance();
        for (const auto& [type, count] : data->RewardDic) {
            if (count <= 0) continue;
            // Credited before the slot test, so rewards beyond the visible slots still reach the
            // profile; that is also why a full row continues the loop instead of ending it.
            if (!isCredited_) profile.AddItemNum(type, count);
            if (slot >= tranArrProps.size()) continue;
            SetShown(tranArrProps[slot], true);
            const int id = static_cast<int>(type);
            // Ids outside 10 to 15 leave the slot's sprite as it was.
            if (slot < imageArrPropsIcon.size() && imageArrPropsIcon[slot] && id >= 10 && id <= 15)
                imageArrPropsIcon[slot]->spriteName = RewardData::Instance().GetIconName(id);
            if (slot < textPropsCount.size()) SetText(textPropsCount[slot], "x" + std::to_string(count));
            ++slot;
        }
    }
    // Hides the slots left over: two rewards in five slots hide indexes 2 to 4, and without
    // GameData the whole row is hidden.
    for (; slot < tranArrProps.size(); ++slot) SetShown(tranArrProps[slot], false);
}

void GameEndingScoreControllor::CheckAchievement() {
    // The five reports of a won level race, in this order; the caller sends them once per race.
    PlayerData& profile = PlayerData::Instance();
    AchievementCheckManager& achievements = AchievementCheckManager::Instance();
    const int used = GameData::Instance ? GameData::Instance->itemUseCount() : 0;
    achievements.Check(AchievementType::UsePropCount_Total, used);
    achievements.Check(AchievementType::WinCountTotal, 1);
    // A rule may have no win achievement of its own, in which case this report is skipped.
    if (std::optional<AchievementType> rule = Rule().WinAchievement()) achievements.Check(*rule, 1);
    long long stars = 0;
    // Negative level states count as zero, so they cannot lower the total.
    for (int s : profile.GetLevelStarState()) stars += std::max(s, 0);
    achievements.Check(AchievementType::Level_Star_Count_Total,
                       static_cast<int>(std::min(stars, 2000000000LL)));
    achievements.Check(AchievementType::Level_Count, profile.GetCurrentChallengeLevel());
}

}  // namespace game
