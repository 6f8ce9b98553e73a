#pragma once
// GameEndingScoreControllor: the score screen at the end of a race. Showing it credits the race's
// rewards to the profile, once per race: in a won level the coins (times the coin factor), eggs,
// dropped fruit and the rewards of newly won stars, with the next level unlocked from the highest
// one; in a lost level only the failure is counted; in an endless run the coins, the jewels the
// distance is worth and the eggs, the distance towards the score activity and the lucky-number
// flags. Then it offers a restart, the next level or the way back to the menu.

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/data/GameLevelModel.h"
#include "game/flow/GamePassedGfitControllor.h"
#include "game/profile/AchievementType.h"
#include "game/profile/UIGuideType.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class SpawnPool;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class GameEndingScoreControllor : public UIBoxBase {
  public:
    // The lucky-number flag an endless distance sets (None: no flag).
    enum class LuckyFlag { None, One, Six, Eight, OneSixEight };

    // The score screen of the running race; null when no race scene is up.
    static inline GameEndingScoreControllor* Instance = nullptr;

    // The character shown in the box: its pool, scale and render layer.
    static constexpr const char* kCharacterPool = "CharactersPool";
    static constexpr float kCharacterScale = 45.f;
    static constexpr int kCharacterLayer = 15;
    // Star effect: start scale, waits and the settle time (seconds).
    static constexpr float kStarStartScale = 1.8f;
    static constexpr float kStarFirstWait = 0.2f;
    static constexpr float kStarSettleTime = 0.3f;
    static constexpr float kStarAfterWait = 0.5f;

    // The buttons of the level layout and of the endless layout.
    engine::Node* goLevelModeRestartBtn = nullptr;
    engine::Node* goNextLevelBtn = nullptr;
    engine::Node* goLevelModeCloseBtn = nullptr;
    engine::Node* goClassicModeCloseBtn = nullptr;
    engine::Node* goClassicModeRestartBtn = nullptr;
    // The two layouts.
    engine::Node* goLevelMode = nullptr;
    engine::Node* goClassicMode = nullptr;
    engine::UILabel* textNextLevelBtn = nullptr;
    // The star slots (each with its particle child "UI_XingXing").
    std::vector<engine::Node*> transArrStarsFront;
    // The reward slots with their icons and counts.
    std::vector<engine::Node*> tranArrProps;
    std::vector<engine::UISprite*> imageArrPropsIcon;
    std::vector<engine::UILabel*> textPropsCount;
    // The panels that slide in on a win.
    engine::Node* LeftContent = nullptr;
    engine::Node* RightContent = nullptr;
    engine::Node* tranCharacterParent = nullptr;
    // The hero's name and level on the plate above the hero.
    engine::UILabel* textHeroName = nullptr;
    // The rewards of the stars this race won for the first time (hidden when there are none).
    engine::UILabel* textStarRewards = nullptr;
    engine::UILabel* textLevelScoreCount = nullptr;
    engine::UILabel* textLevelCoinCount = nullptr;
    engine::UILabel* textLevelColorEggCount = nullptr;
    engine::UILabel* textClassicJewelCount = nullptr;
    engine::UILabel* textClassicCoinCount = nullptr;
    engine::UILabel* textClassDistance = nullptr;
    engine::UILabel* textClassicColorEggCount = nullptr;
    engine::Node* WinPS = nullptr;
    engine::UISprite* titleSprite = nullptr;
    engine::Node* starBGLight = nullptr;
    engine::Node* starBGGray = nullptr;
    engine::Node* barLight = nullptr;
    engine::Node* barGray = nullptr;
    int iOldChallengeLevel = 0;
    int iCurLevel = 0;
    int iMaxLevel = 0;
    int iStarCount = 0;
    int iOldStarCount = 0;
    engine::Node* goLevelColorEgg = nullptr;
    engine::Node* goClassColorEgg = nullptr;
    // This win opens the endless mode (the lock tip is shown in the menu).
    bool showLockTip = false;
    // The character shown and its pool.
    engine::SpawnPool* modelPool = nullptr;
    engine::Node* model = nullptr;
    engine::Vec3 FronStarTempScale{1.f};
    engine::Node* tranFronStarTemp = nullptr;
    engine::Node* FronStarParticle = nullptr;
    bool isButtonEnable = false;
    // The rewards have been credited for this race.
    bool IsCredited() const { return isCredited_; }
    // Coins credited, and the star rewards credited by this race.
    int CoinsCredited() const { return creditedCoins_; }
    const std::vector<GamePassedGfitControllor::StarReward>& CreditedStarRewards() const {
        return starRewards_;
    }

    // Coins credited for `coins` picked up with the coin factor `percent` (rounded).
    static int CreditedCoins(int coins, float percent);
    // The line that lists star rewards: each item once with its counts added up, in the order
    // first given ("New stars: +135 Coins, +2 Jewels"); "" for none.
    static std::string StarRewardsText(const std::vector<GamePassedGfitControllor::StarReward>& rewards);
    // The coins among `rewards`.
    static int StarRewardCoins(const std::vector<GamePassedGfitControllor::StarReward>& rewards);
    // The plate text of a hero: its name and level ("Orvane  Lv 3"); "" for an unknown model.
    static std::string HeroPlateText(int modelId);
    // The flag an endless distance sets: the first of last digit 1, 6, 8, then 168 in the
    // last three digits.
    static LuckyFlag LuckyFlagFor(int distance);
    // The next challenge level after winning `level`: one more when `level` is the highest
    // unlocked (`challenge`) and not the last (`maxLevel`), else `challenge` unchanged.
    static int NextChallengeLevel(int level, int challenge, int maxLevel);

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    // Shows the layout of the mode and credits the race's rewards (once).
    void Show() override;
    void Hide() override;
    // Back to the main menu.
    void Back() override;

    // The endless result and the level result.
    void InitClassicMode();
    void InitLevelMode();
    // Enables or disables the buttons and the Back key.
    void SetButtonEnable(bool enable);
    // The highest challenge level the tutorial's close step shows at.
    static constexpr int kLastCloseGuideLevel = 4;
    // The tutorial's step on a passed level: Next level (6) until it was taken once, then close
    // (7) while it is pending, up to level 4; GamePlayerUIShowTextGuide for none.
    static UIGuideType PassedGuideStep();
    // Shows that step over its button once the buttons take presses (a won level race with the
    // tutorial on, and no endless-mode unlock to tell of).
    void ShowPassedGuide();

    // The buttons (each ignored while the buttons are disabled).
    void LevelCloseOnClick();
    void LevelRestartOnClick();
    void NextLevelOnClick();
    void ClassicCloseOnClick();
    void ClassicRestartOnClick();

  private:
    void LevelLost(int coins);
    void LevelWon(int coins);
    void ResultText(bool timeRule);
    void SetProps();
    void ShowLevelModeAni();
    void CheckAchievement();
    void ShowCharacter();
    void ReturnCharacter();
    void LeaveToMenu(UISceneModuleType target);
    engine::Routine ShowStartEffectIE();

    bool isCredited_ = false;
    int creditedCoins_ = 0;
    std::vector<GamePassedGfitControllor::StarReward> starRewards_;
};

}  // namespace game
