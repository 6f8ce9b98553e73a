#pragma once
// GamePlayerUIControllor: the race HUD (the GamePlayerUI box). It shows the speed, the place, the
// progress bar with a marker per car, the race timer and its big last-seconds countdown, the coin
// counter, the warning of the nearest opponent behind, the held prop with its lock, the three
// skill buttons and the steering and pause buttons. It steers the player's car from the held
// steering buttons (or arrow keys) and takes keyboard shortcuts for every button while racing:
// Space uses the held prop, 1 / 2 / 3 the speed-up, fly bomb and shield, Esc pauses.

#include <string>
#include <vector>

#include "engine/Tween.h"
#include "game/race/RaceHud.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UIClippedSprite;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class CarMove;
class UIItemData;

class GamePlayerUIControllor : public UIBoxBase, public RaceHud {
  public:
    // The HUD of the running race; null when no race scene is up.
    static inline GamePlayerUIControllor* Instance = nullptr;

    // Seconds a held prop may wait unused (early levels) before the use-prop guide shows.
    static constexpr float kUsePropGuideDelay = 10.f;
    // The use-prop guide runs up to this challenge level.
    static constexpr int kUsePropGuideMaxLevel = 5;
    // The tutorial step and bubble tip of the use-prop guide.
    static constexpr int kUsePropGuideStep = 10;
    static constexpr int kUsePropGuideTip = 15;
    // Seconds of race time left when the big countdown takes over from the timer.
    static constexpr float kTimeDownFrom = 10.f;
    // Seconds the coin counter takes to run to a new total.
    static constexpr float kCoinCountTime = 0.8f;
    // Length of the progress bar in its own units (a marker sits at 162 × share − 6).
    static constexpr float kProgressLength = 162.f;
    static constexpr float kProgressStart = -6.f;
    // Where the race timer sits in the box.
    static constexpr float kTimerX = -330.f;
    static constexpr float kTimerY = 165.f;

    // Display elements (configured on the box).
    engine::UILabel* speedText = nullptr;
    engine::UILabel* rankText = nullptr;
    engine::UILabel* textTime = nullptr;
    engine::UILabel* textCoinCount = nullptr;
    engine::UILabel* timeDownText = nullptr;
    engine::UILabel* opponentDisText = nullptr;
    engine::UILabel* rankDescText = nullptr;
    engine::UIClippedSprite* pathProgressFront = nullptr;
    engine::Node* imageCarProgerss = nullptr;
    engine::Node* pathLenGO = nullptr;
    // The opponent-behind warning.
    engine::Node* opponentTipsGO = nullptr;
    engine::Node* useShieldBtnGO = nullptr;
    engine::Node* useSpeedupBtnGO = nullptr;
    engine::Node* useFlyBombBtnGO = nullptr;
    // The full-screen ink overlay a cuttlefish hit shows.
    engine::Node* inkSprite = nullptr;
    // The held prop's icon (a sprite on this node) and the lock mark over its button.
    engine::Node* propIconSprite = nullptr;
    engine::UISprite* opponentIcon = nullptr;
    engine::Node* propEffectGO = nullptr;
    engine::Node* lockGO = nullptr;
    engine::Node* leftBtnGO = nullptr;
    engine::Node* rightBtnGO = nullptr;
    engine::Node* pauseBtnGO = nullptr;
    engine::Node* pickPropBtnGO = nullptr;
    // Markers of all cars on the progress bar.
    std::vector<engine::Node*> carPointList;
    // The three skill buttons.
    UIItemData* SpeedUpItemData = nullptr;
    UIItemData* FlyBombItemData = nullptr;
    UIItemData* ShieldItemData = nullptr;

    // Sprite name of the held prop's icon ("" while no prop is held).
    std::string propIconName;
    // The race timer is shown.
    bool isShowTime = false;
    // Coin number currently displayed.
    int iCoinCount = 0;
    // Frames counted towards the next place update.
    int checkRankCount = 0;
    // The held prop cannot be used (speed-up and robot form lock it).
    bool isPropLock = false;
    // The use-prop guide timer runs.
    bool isPreShowUsePropGuide = false;
    // Steering buttons held.
    bool isLeft = false;
    bool isRight = false;

    // The use-prop guide was raised in this race.
    bool UsePropGuideRaised() const { return usePropGuideRaised_; }

    // The place suffix: "st", "nd", "rd" for 1 to 3, "th" otherwise.
    static std::string RankSuffix(int rank);
    // Race time as minutes ":" two-digit seconds ":" two-digit hundredths (negative reads as 0).
    static std::string TimeText(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    // The Back key (Esc) pauses a running race.
    void Back() override;

    // The steering buttons, pressed and let go.
    void LeftDown();
    void LeftUp();
    void RightDown();
    void RightUp();
    // Lets go of both steering buttons and straightens the car's inputs (the HUD is leaving).
    void ReleaseSteering();
    // Uses the held prop (not while it is locked).
    void UsePropOnClick();
    // The skill buttons: each use is paid with a stored item or jewels, then cools down.
    void UseSpeedUpProp();
    void UseFlyBmobProp();
    void UseShieldProp();
    // Opens the pause box.
    void PuaseButtonOnClick();

    // Shows the held prop's icon `iconName`; an empty name hides the prop slot.
    void SetPropIcon(const std::string& iconName) override;
    // Locks or unlocks the held-prop button.
    void SetPropLock(bool lockFlag) override;
    // Warns of the opponent of model `carId` behind the player, `distance` units back, at the
    // screen fraction `xPercent` (0 right edge of the road … 1 left edge).
    void ShowOpponentTips(int carId, float xPercent, float distance) override;
    // Hides the warning.
    void HideOpponentTips() override;
    // Shows or hides the ink over the screen.
    void ShowInk(bool on) override;
    // The cool-down overlays of the three skill buttons start (after a reborn); the shield's ends.
    void ShowSkillCoolDowns() override;
    void HideShieldCoolDown() override;
    // Starts and stops the big last-seconds countdown.
    void StartTimeDown();
    void StopTimeDown();

    // Seconds of race time left (time limit − time raced).
    static float RemainingTime();
    // Whether this run plays the tutorial (its guide box is part of the race scene).
    static bool TutorialRuns();
    // Shows the buttons the tutorial has brought in so far: on the first level of the level mode
    // the steering, prop and pause buttons wait for their road steps, below level 3 the skill
    // buttons for theirs; without the tutorial, and in the endless mode, every button shows.
    void ShowTutorialButtons();

  private:
    void UpdateSteering();
    void UpdateRank();
    void UpdateProgress();
    void UpdateTimer();
    void ReadShortcutKeys();
    void OnCoinChange(int coin);
    void SetCoinText(int coin);
    // Whether the race runs now (started, not paused, not decided).
    static bool IsRacing();
    // Whether a button's node is shown (a missing node counts as shown).
    static bool Shown(const engine::Node* n);
    // Pays for one use of a skill: a stored item, else its price; false when neither is there.
    static bool PaySkill(int itemType, bool buyWhenEmpty);
    void UseSkill(UIItemData* button, int propType);
    void RaiseUsePropGuide();
    void InstallRaceKeys();
    engine::Routine IETimeDown();
    engine::Routine IEUsePropGuide();

    int coinHandle_ = 0;
    int speedUpHandle_ = 0;
    int flyBombHandle_ = 0;
    int shieldHandle_ = 0;
    int timeDownValue_ = 0;
    // The steering last written to the player's car.
    const CarMove* steeredCar_ = nullptr;
    bool appliedLeft_ = false;
    bool appliedRight_ = false;
    // The seconds the use-prop guide timer has counted, and whether it raised the guide.
    float usePropGuideTime_ = 0.f;
    bool usePropGuideRaised_ = false;
};

}  // namespace game
