#pragma once
// UIGuideControllor: the tutorial guide (the UIGuide box, in both scenes). It holds a copy of each
// button the tutorial points at, a hand that swings beside the copy, a speech bubble and, on the
// second-chance step, a looping finger. Showing a step raises the box over everything (its
// backdrop, its input layer Guide): the copy of that step's button is laid exactly over the real
// button (GuideCopy) and is the only thing the player can press. Pressing it closes the step,
// records it in the profile where the step is done once, and does what the real button does.
// While a step shows the Back key is ignored; every Hide gives it back.
//
// The race's steps (8 to 13) pause the race and closing them resumes it; on level 1 they also
// bring the HUD's buttons in one by one. The steps are raised by the road triggers (GuideItem),
// the HUD's use-prop hint, the second-chance box, the score screen and the menus, all through
// TutorialGuide (the interface in props/ that this box registers as Current).

#include <array>
#include <string>

#include "engine/Math.h"
#include "game/profile/UIGuideType.h"
#include "game/props/TutorialGuide.h"
#include "game/tutorial/DirectionType.h"
#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class GuideCopy;

class UIGuideControllor : public UIBoxBase, public TutorialGuide {
  public:
    // The guide of the scene on screen; null when none.
    static inline UIGuideControllor* Instance = nullptr;
    // The id of the hand's swing.
    static constexpr const char* kHandTweenId = "HandQuence";
    // Seconds of one swing of the hand, each way.
    static constexpr float kHandSwingSeconds = 0.5f;
    // Seconds the steering steps hold the car's turn before letting go.
    static constexpr float kLeftHoldSeconds = 0.5f;
    static constexpr float kRightHoldSeconds = 0.6f;
    // The icon fly-in of the steering steps: a wait, the move, a wait.
    static constexpr float kFlyWaitSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.5f;

    // One step's parts: its panel (named after the step's panel field) and the copy of its button.
    struct StepParts {
        engine::Node* panel = nullptr;
        GuideCopy* copy = nullptr;
        // Where the hand points from; no hand on the text-only step.
        DirectionType direction = DirectionType::RightUp;
        bool hand = true;
    };

    // Parts of the box (set by its template).
    engine::Node* HandGO = nullptr;
    engine::Node* BubbleTran = nullptr;
    engine::UILabel* TipText = nullptr;
    // The step showing (meaningful while IsShowing()).
    UIGuideType guideType = UIGuideType::LevelInfoGuide;
    // The icon of the fly-in, and where it rests.
    engine::Node* iconTran = nullptr;
    engine::Vec3 iconPos{0.f};

    // The panels and copies by step (index = the step's value).
    std::array<StepParts, 15> steps;

    // The member name of a step's panel ("LevelInfoGuideGO", "UseCurPropGO", …) and of its copy
    // button ("LevelInfoGuideBtn", "UseCurPropBtn", …; "" for the text-only step).
    static std::string PanelName(UIGuideType type);
    static std::string CopyName(UIGuideType type);
    // Where the hand points from on a step.
    static DirectionType DirectionFor(UIGuideType type);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Box operations. Show turns the Back key off and activates the box (no animation); Hide is
    // the manager's HideModule; Back does nothing, so the Back key never closes a step.
    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override {}

    // Shows a step: the box on top, its copy over the real button, the hand beside it. A step
    // whose real button is not on this scene is not shown (logged), so nothing waits on a copy
    // that cannot be pressed.
    bool Show(UIGuideType type);
    // Closes a step: the Back key back on, the box, bubble and hand gone; the race steps resume
    // the race (and bring back the skill buttons they showed).
    void Hide(UIGuideType type);
    // Shows the bubble with the text, place and mirroring of row `id` of the guide texts.
    void ShowBubbleTipByID(int id);
    void ShowBubbleTip(const std::string& text, const engine::Vec3& position, float xScale);
    // The red dots on the two upgrade copies: the affordable upgrades of the first hero.
    void SetUpgradeCount();
    // Hides `type` after `delay` seconds.
    void HideInvoke(float delay, UIGuideType type);
    // The steering steps' copy flies in from the middle of the screen to its button.
    void ShowAnim(UIGuideType type);

    // TutorialGuide.
    void ShowStep(UIGuideType type, Look look) override;
    void ShowRaceStep(UIGuideType type, int bubble) override;
    bool IsShowing() const override { return showing_; }
    UIGuideType ShownStep() const override { return guideType; }

    // The copies' buttons.
    void LevelInfoGuideBtnOnClick();
    void MainInterfaceUpgradeGuideBtnOnClick();
    void MainInterfaceStartGameGuideBtnOnClick();
    void CharaterDetailGuideBtnOnClick();
    void GameRebornGuideBtnOnClick();
    void GameEndingScoreNextGuideBtnOnClick();
    void GameEndingScoreCloseGuideBtnOnClick();
    void GamePlayerUILeftGuideBtnOnClick();
    void GamePlayerUIRightGuideBtnOnClick();
    void GamePlayerUIUseCurPropGuideBtnOnClick();
    void GamePlayerUIUseFlyBmobGuideBtnOnClick();
    void GamePlayerUIUseSpeedupGuideBtnOnClick();
    void LeftRoleGuideBtnOnClick();
    // Let go of the steering the steering steps pressed.
    void LeftRecov();
    void RightRecov();

    // The real button a step's copy stands for in the scene now (null when there is none).
    static engine::Node* RealButton(UIGuideType type);
    // The copy of a step (null for the text-only step).
    GuideCopy* CopyOf(UIGuideType type) const;

  private:
    void ShowHandAnim(DirectionType direction, engine::Node* target);
    void KillHand();
    void HidePanels();
    void ApplyLook(const Look& look);
    void RestoreLook();
    void KeepBubbleClear();
    engine::Routine IEShowAnim(UIGuideType type);

    bool showing_ = false;
    // What the hand swings beside, from where, and the copy's place when it was put there.
    engine::Node* handTarget_ = nullptr;
    DirectionType handDirection_ = DirectionType::RightUp;
    engine::Vec3 handAt_{0.f};
    // What a step's look changed, to put back when it closes.
    bool backdropMoved_ = false;
    int backdropLayer_ = 0;
    engine::Node* heroCamera_ = nullptr;
    float heroCameraDepth_ = 0.f;
    bool heroCameraMoved_ = false;
};

}  // namespace game
