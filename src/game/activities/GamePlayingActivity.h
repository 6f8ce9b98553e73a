#pragma once
// GamePlayingActivity: the in-race score activity's box: a bar filled by the distance driven in
// endless runs (the profile's activity score) with the four reward stages along it. A stage can be
// claimed once the score is strictly above its mark; claims go stage by stage, and after the
// fourth the claim button stays gray.

#include <array>

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class ParticleSystem;
class UIClippedSprite;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class GamePlayingActivity : public UIBoxBase {
  public:
    // The in-race score box of the menu scene; null when no menu scene is up.
    static inline GamePlayingActivity* Instance = nullptr;
    // Stages along the bar.
    static constexpr int awardStageCount = 4;
    // The bar runs from x = startY (score 0) to x = −startY (the last stage's score).
    static constexpr float startY = -267.f;

    // Parts of the box (set by its template).
    engine::UIClippedSprite* progress = nullptr;
    engine::Node* iconTran = nullptr;
    std::array<engine::UISprite*, awardStageCount> awardTypeSprite{};
    std::array<engine::UILabel*, awardStageCount> awardCountText{};
    std::array<engine::UILabel*, awardStageCount> scoreText{};
    std::array<engine::ParticleSystem*, awardStageCount> uiJiangLiPs{};
    engine::Node* lightBtn = nullptr;
    engine::Node* grayBtn = nullptr;
    // The distance driven so far, and the gray button's caption.
    engine::UILabel* hasScoreText = nullptr;
    engine::UILabel* grayBtnText = nullptr;

    // Per stage: reward id, amount and the score to beat (from the table).
    std::array<int, awardStageCount> awardTypeId{};
    std::array<int, awardStageCount> awardCount{};
    std::array<int, awardStageCount> score{};
    bool isCanClickGet = false;
    // The profile's activity score, read when the box was built.
    int hasScore = 0;

    void Awake() override;
    void OnDestroy() override;

    void Init() override;
    void Hide() override;
    void Back() override;

    // Shows the claim button by the stage to claim next and the score.
    void SetGetBtn();
    // Claims the stage to claim next (nothing while the button is gray).
    void GetBtn();
    void Close();

    // The stage to claim next, 1 … 4 (the profile's stage, clamped).
    static int CurrentStage();
    // Where a score sits on the bar (x, design units).
    static float BarX(float fraction);
};

}  // namespace game
