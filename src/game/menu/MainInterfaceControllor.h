#pragma once
// MainInterfaceControllor: the main menu, the home screen of the menu scene. A 3D carousel of
// the heroes (HeroCarousel) with the name, level and description of the hero in front; one
// button to buy or upgrade that hero (or, at its top level, to look at it); the level-mode and
// endless-mode buttons; and a row of buttons to the other boxes, each with an optional red-dot
// counter. Buttons of boxes this game or build does not have are hidden (UIBoxLink); the build
// variant hides a few more. Back opens the exit box.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class FingerGuideEffect;
class HeroCarousel;
class PagePoint;

class MainInterfaceControllor : public UIBoxBase {
  public:
    // The main menu of the menu scene; null when no menu scene is up.
    static inline MainInterfaceControllor* Instance = nullptr;
    // The id of the activity button's shake.
    static constexpr const char* kShakeId = "shakeExActivity";
    // The lucky-wheel badge shows this above 99.
    static constexpr const char* kManyText = "99+";
    // The tutorial's bubbles of the three main-menu steps, and the look of the turn-to-hero step:
    // the dark sheet under the heroes, the hero camera over the guide.
    static constexpr int kStartGameBubble = 3;
    static constexpr int kUpgradeBubble = 2;
    static constexpr int kLeftRoleBubble = 14;
    static constexpr int kLeftRoleBackdropLayer = 11;
    static constexpr float kLeftRoleHeroCameraDepth = 4.f;
    // The first hero at its first level (the upgrade step waits for it).
    static constexpr int kFirstHeroFirstLevel = 101;

    // Parts of the box (set by its template).
    engine::Node* goCharactersButton = nullptr;
    engine::Node* goZaohuanButton = nullptr;
    engine::Node* goMaxLevelButton = nullptr;
    engine::Node* goWinnerDisplay = nullptr;
    engine::Node* goActivityButton = nullptr;
    engine::Node* goComplainBtn = nullptr;
    engine::Node* goLimitTimeBtn = nullptr;
    engine::Node* goTurnplate = nullptr;
    engine::Node* modelListContainer = nullptr;
    PagePoint* pagePoint = nullptr;
    engine::Node* CoinTypeGO = nullptr;
    engine::Node* JewelTypeGO = nullptr;
    engine::UISprite* CoinTypeCostTypeImage = nullptr;
    engine::UISprite* JewelTypeCostTypeImage = nullptr;
    engine::UILabel* CoinTypeCostCountText = nullptr;
    engine::UILabel* JewelTypeCostCountText = nullptr;
    engine::UILabel* CoinTypeBtnText = nullptr;
    engine::UILabel* JewelTypeBtnText = nullptr;
    // Red-dot counts; each badge is the text's parent.
    engine::UILabel* AchievementCountText = nullptr;
    engine::UILabel* TaskCountText = nullptr;
    engine::UILabel* ConvertCountText = nullptr;
    engine::UILabel* TurnplateCountText = nullptr;
    engine::UILabel* UpgradeCountText = nullptr;
    engine::UILabel* exchangeActivityCountText = nullptr;
    engine::UILabel* smashEggCountText = nullptr;
    engine::UILabel* NameText = nullptr;
    engine::UILabel* DescText = nullptr;
    engine::Node* ActivityTips = nullptr;
    engine::ParticleSystem* ChangePlayerParticle = nullptr;
    engine::ParticleSystem* classGameBtnParticle = nullptr;
    engine::ParticleSystem* levelGameBtnParticle = nullptr;
    engine::ParticleSystem* upgradeBtnParticle = nullptr;
    engine::UISprite* turnplateSprite = nullptr;
    // The hero carousel (the heroes on the UI model layer, the swipe, the drop-in).
    HeroCarousel* carousel = nullptr;
    // The looping finger over the level button, on while the tutorial runs and is not over.
    FingerGuideEffect* levelFingerGuide = nullptr;

    // The hero in front: top level, carousel position, hero count, type and level.
    int maxLevel = 0;
    int modelIndex = 0;
    int modelCount = 0;
    int modelType = 1;
    int modelLevel = 0;
    // The price of buying or upgrading the hero in front: "Coin", "Jewel", …, and the amount.
    std::string upgradeType = "Coin";
    int upgradeCount = 0;
    // The profile's owned heroes, and one state id per hero type (type × 100 when not owned).
    std::vector<int> playerModelStateIds;
    std::vector<int> modelAllStateIds;
    // Carousel positions of the heroes not owned.
    std::vector<int> DisableModelIndexList;

    void Awake() override;
    void OnDestroy() override;

    // Builds the carousel at the selected hero and listens to hero changes.
    void Init() override;
    // Fills the box, lays out the build variant's buttons.
    void Show() override;
    void Hide() override;
    // Opens the exit box (or hands the exit to the host in SDK builds).
    void Back() override;

    // The carousel.
    void SetModelIndex(int index);
    void TurnToLeft();
    void TurnToRight();
    void LeftOnClick();
    void RightOnClick();
    void SlideOnDown();
    void SlideOnUp();
    // The profile stored a hero's new state id.
    void UpgradeModel(int modelId);

    // Red-dot counters, pushed by the boxes that own them; 0 hides the badge.
    void SetAchievementCount(int count);
    void SetTaskCount(int count);
    void SetConvertCount(int count);
    void SetTurnplateCount(int count);
    void SetExchangeActivityCount(int count);
    void SetSmashEggCount(int count);
    // The hero in front's red dot: how many upgrades the player can pay for now.
    void SetUpgradeCount();

    // Navigation buttons.
    void TurnplateOnClick();
    void SettingOnClick();
    void ComplainOnClick();
    void ConversionOnClick();
    void MissionOnClick();
    void AchieveOnClick();
    void ActivityOnClick();
    void ExchagneActivityOnClick();
    void SignInOnclick();
    void SmashEggOnClick();
    void MaxLevelOnClick();
    void CharactersOnClick();
    // Buys a hero not owned on the spot; an owned one opens the character box at it.
    void ZaohuanOnClick();
    // Level mode: the level map with this hero (a hero not owned: the summon box).
    void LevelGameOnClick();
    // Endless mode, once the current level reaches GlobalConst::UnlockWujinLevel (else the lock
    // tip; a hero not owned: the summon box).
    void ClassicGameOnClick();

    void HideFingerGuide();
    // The main menu's tutorial steps, when the tutorial runs and no step shows yet: the level
    // button on the first level (step 3); after today's sign-in, the first hero's upgrade on level 3
    // (step 2) and the turn to the fifth hero on level 4 (step 14). Run when the menu shows and
    // again when the sign-in reward box closes (while the claim is offered or its rewards are on
    // screen, nothing runs).
    void RunGuideHooks();
    // Shows and hides the buttons by the build variant and runs the activity button's shake.
    void SetBtnOnlineControl();

    // The state id of the hero in front (0 when there is none).
    int FrontModelId() const;
    // A description's "|"-separated parts as lines.
    static std::string DescriptionLines(const std::string& desc);
    // The text of a red-dot badge ("99+" above 99 where `capped`).
    static std::string BadgeText(int count, bool capped);

  private:
    void BuildCarousel();
    void SyncFromCarousel();
    void SetButtonData();
    void OpenBox(UISceneModuleType type);
    void OpenSummon(int modelId);
    void StartActivityShake();
    void StopActivityShake();
    static void SetBadge(engine::UILabel* countText, int count, bool capped = false);

    int modelChangeHandle_ = 0;
    int closedHandle_ = 0;
    int redDotHandle_ = 0;
    // Where the activity button rests, and whether a shake has it off there now.
    engine::Vec3 activityHome_{0.f};
    bool activityShaking_ = false;
};

}  // namespace game
