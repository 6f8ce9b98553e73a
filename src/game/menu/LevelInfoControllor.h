#pragma once
// LevelInfoControllor: the level-info box of the menu scene. It shows a level's three missions
// and three drops, a carousel of the heroes (through HeroCarousel) with page dots, an unlock
// button for a hero not yet owned, and Start: one strength, a short fly-in of the level icon with
// every input blocked, then the race of that level with the hero in front.
//
// Callers fill it with InitData(level) before showing it (ShowModule(LevelInfo)), and aim its
// carousel with SetModelIndex(type − 1).

#include <string>
#include <vector>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class HeroCarousel;
class PagePoint;
class TaskItem;

class LevelInfoControllor : public UIBoxBase {
  public:
    // The level-info box of the menu scene; null when no menu scene is up.
    static inline LevelInfoControllor* Instance = nullptr;
    // The level racing hero 505 is lent for (the tutorial's step and the test drive).
    static constexpr int kLoanModelId = 505;
    // The carousel entry the lent hero takes (the fifth hero).
    static constexpr int kLoanSlot = 4;
    // Seconds the level icon flies before the race loads.
    static constexpr float kIconFlySeconds = 0.6f;
    // Where the side panels rest once slid in (local x).
    static constexpr float kLeftContentX = -185.f;
    static constexpr float kRightContentX = 210.f;
    // The tutorial's bubble and backdrop layer for its step on level 4.
    static constexpr int kGuideBubble = 1;
    static constexpr int kGuideBackdropLayer = 12;
    // How far off their resting places the side panels wait before sliding in.
    static constexpr float kPanelOffScreen = 900.f;

    // Parts of the box (set by its template).
    engine::Node* TaskContainer = nullptr;
    engine::Node* DropContainer = nullptr;
    engine::Node* IconImageTran = nullptr;
    engine::UILabel* LevelText = nullptr;
    // The level's race rule and laps.
    engine::UILabel* RuleText = nullptr;
    // The name and level of the hero in front.
    engine::UILabel* HeroNameText = nullptr;
    engine::Node* goBackButton = nullptr;
    engine::Node* goStartButton = nullptr;
    engine::Node* goZaohuanButton = nullptr;
    engine::Node* LeftContent = nullptr;
    engine::Node* RightContent = nullptr;
    engine::Node* goLeftButton = nullptr;
    engine::Node* goRightButton = nullptr;
    engine::Node* modelListContainer = nullptr;
    PagePoint* pagePoint = nullptr;
    // The node the page dots are laid out under.
    engine::Node* pagePointNode = nullptr;
    engine::Node* CoinTypeGO = nullptr;
    engine::Node* JewelTypeGO = nullptr;
    engine::UILabel* CoinTypeCostCountText = nullptr;
    engine::UILabel* JewelTypeCostCountText = nullptr;
    engine::UILabel* ZaohuanCountText = nullptr;
    // Covers the screen while the icon flies, so nothing can be pressed.
    engine::Node* EventMask = nullptr;
    engine::ParticleSystem* OnClickParticle = nullptr;
    // The hero carousel (the heroes on the UI model layer, the swipe, the drop-in).
    HeroCarousel* carousel = nullptr;

    // Carousel position (0-based), hero count, and the type and level of the hero in front (kept
    // in step with the carousel).
    int modelIndex = 0;
    int modelCount = 0;
    int modelType = 1;
    int modelLevel = 0;
    // The unlock price of the hero in front: "Coin" or "Jewel", and the amount.
    std::string upgradeType = "Coin";
    int upgradeCount = 0;
    // One state id per hero type, in type order (type × 100 when not owned), as the carousel has
    // them.
    std::vector<int> modelAllStateIds;
    // The level shown.
    int levelId = 1;

    void Awake() override;
    void OnDestroy() override;

    // Builds the hero list and listens to the profile's hero changes.
    void Init() override;
    // Fills the buttons and slides the side panels in.
    void Show() override;
    void Hide() override;
    // Same as the back button.
    void Back() override;

    // Fills the level's title, missions and drops; call before showing.
    void InitData(int levelId);
    // Puts hero `index` (0-based; clamped to the list) in front.
    void SetModelIndex(int index);
    // The carousel one hero to the left / right, wrapping at the ends.
    void TurnToLeft();
    void TurnToRight();
    // The profile stored a hero's new state id: replace the entry of its type and refresh.
    void UpgradeModel(int modelId);
    // The swipe area over the heroes was pressed / let go.
    void SlideOnDown();
    void SlideOnUp();
    // The red-dot count of affordable upgrades for the hero in front.
    void SetUpgradeCount();
    // Spends one strength and starts the race of the level with the hero in front (a hero not
    // owned opens the summon box instead; without strength nothing happens).
    void StartOnClick();
    // Unlocks the hero in front when the player can pay for it.
    void ZaohuanOnClick();
    void BackOnClick();

    // A start of `level` now is a test drive: the selected level failed more than twice, a level
    // of 3 … 10, and no more races started there than its number.
    static bool TestDriveDue(int level);
    // The rule line of a level: "Time trial, 2 laps" ("" for a level without a rule).
    static std::string RuleLine(int level);
    // The mission text: the mission's description with its "N" replaced by `number`.
    static std::string MissionText(const std::string& desc, int number);
    // The state id of the hero in front.
    int FrontModelId() const;
    // The icon flies and the race is about to load.
    bool IsStarting() const { return starting_; }

  private:
    void BuildCarousel();
    void SyncFromCarousel();
    void SetButtonData();
    // The tutorial's step on Start (levels 2 and 4, while it is pending).
    void ShowGuide();
    void LoadRace();
    void SetInputBlocked(bool blocked);

    TaskItem* Task(int index) const;
    engine::UISprite* DropIcon(int index) const;

    int modelChangeHandle_ = 0;
    int redDotHandle_ = 0;
    bool starting_ = false;
};

}  // namespace game
