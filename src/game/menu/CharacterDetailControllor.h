#pragma once
// CharacterDetailControllor: the character box, in both scenes: the carousel of every hero with
// their stats (current and next level, "->" below the top level) and skill, and one button that
// unlocks ("Buy") or upgrades ("Refit") the hero in front; at the top level only the max-level
// button shows. In the race scene the carousel cannot be turned (the swipe area is hidden, the
// arrows disabled and greyed) and the currency bar shows with the box.
//
// When the box closes it fires ClosedEvent with its carousel position, so the main menu can turn
// its own carousel to the same hero (it may also read `carousel->modelIndex`).

#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/menu/ToolController.h"
#include "game/profile/ChangeHandler.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UIButton;
class UIClippedSprite;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class HeroCarousel;
class PagePoint;

class CharacterDetailControllor : public UIBoxBase {
  public:
    // The scene's character box; null when none.
    static inline CharacterDetailControllor* Instance = nullptr;
    // Fired with the carousel position each time the box closes (listeners remove themselves
    // when their box goes).
    static inline ChangeHandler<int> ClosedEvent;

    // What an unlock or upgrade press did.
    using UpgradeResult = ToolController::UpgradeResult;

    // Where the unlock / upgrade button sits while shown.
    static constexpr engine::Vec3 kZaohuanButtonPos{0.f, -185.f, 0.f};
    // Where the side panels come to rest.
    static constexpr float kLeftContentX = -185.f;
    static constexpr float kRightContentX = 210.f;

    engine::Node* goBackButton = nullptr;
    engine::Node* LeftContent = nullptr;
    engine::Node* RightContent = nullptr;
    engine::Node* SlideArea = nullptr;
    engine::Node* goLeftButton = nullptr;
    engine::Node* goRightButton = nullptr;
    engine::Node* goZaohuanButton = nullptr;
    engine::Node* goMaxLevelButton = nullptr;
    engine::Node* modelListContainer = nullptr;
    PagePoint* pagePoint = nullptr;
    HeroCarousel* carousel = nullptr;
    engine::Node* CoinTypeGO = nullptr;
    engine::Node* JewelTypeGO = nullptr;
    engine::UISprite* CoinTypeCostTypeImage = nullptr;
    engine::UISprite* JewelTypeCostTypeImage = nullptr;
    engine::UILabel* CoinTypeCostCountText = nullptr;
    engine::UILabel* JewelTypeCostCountText = nullptr;
    engine::UILabel* CoinTypeBtnText = nullptr;
    engine::UILabel* JewelTypeBtnText = nullptr;
    engine::UILabel* ZaohuanCountText = nullptr;
    engine::UILabel* textTitle = nullptr;
    engine::UILabel* textRunSpeedValue = nullptr;
    engine::UILabel* textAccelerationValue = nullptr;
    engine::UILabel* textShapeTimeValue = nullptr;
    engine::UIClippedSprite* imageRunSpeedCurLevel = nullptr;
    engine::UIClippedSprite* imageRunSpeedNextLevel = nullptr;
    engine::UIClippedSprite* imageAccelerationCurLevel = nullptr;
    engine::UIClippedSprite* imageAccelerationNextLevel = nullptr;
    engine::UIClippedSprite* imageShapeTimeCurLevel = nullptr;
    engine::UIClippedSprite* imageShapeTimeNextLevel = nullptr;
    engine::UILabel* textBuff1Name = nullptr;
    engine::UILabel* textBuff1Info = nullptr;
    engine::UISprite* imageBuff1Icon = nullptr;
    engine::UILabel* enableDesc1Text = nullptr;
    engine::Node* upgradeParticle = nullptr;
    engine::Node* upgradeBtnParticle = nullptr;

    // The hero in front: state id, level, type, its top and skill levels.
    int iCurModelId = 0;
    int modelLevel = 0;
    int modelType = 0;
    int maxLevel = 0;
    int skillLevel = 0;
    // The price the button shows.
    PlayerData::ItemType upgradeType = PlayerData::ItemType::Coin;
    int upgradeCount = 0;

    // Seconds the side panels take to slide in or out.
    float panelSlideDuration = 0.4f;

    // The carousel position (the carousel's modelIndex).
    int modelIndex() const;
    // Puts hero `index` in front (clamped) and refreshes.
    void SetModelIndex(int index);
    void TurnToLeft();
    void TurnToRight();
    void LeftOnClick();
    void RightOnClick();
    void SlideOnDown();
    void SlideOnUp();
    // Another box stored `modelId`: replace that hero's entry and refresh.
    void UpgradeModel(int modelId);
    // The red-dot counter of the hero in front.
    void SetUpgradeCount();
    // Refreshes the title, stats, skill, price and buttons for the hero in front.
    void SetButtonData();
    void SetModelInfo(int id);
    // The unlock / upgrade button.
    UpgradeResult ZaohuanOnClick();
    // Pays and raises the hero in front one level; refused past the top level or when the price
    // (in whatever currency the table names) is not covered.
    UpgradeResult UpgradeModelEvent();
    void BackOnClick();
    // True when the box belongs to the race scene (carousel fixed on the raced hero).
    bool InRaceScene() const;
    // The tutorial's refit step shows with the box: signed in, level 3, the step pending, and the
    // first hero, still at its first level, in front.
    bool GuideDue() const;
    // The bubble of that step.
    static constexpr int kGuideBubble = 4;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

  private:
    void ApplySceneControls();
    int modelHandle_ = 0;
    int redDotHandle_ = 0;
};

}  // namespace game
