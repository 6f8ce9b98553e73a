// The score screen's animation (panels sliding in, stars popping in one after another), the
// character shown beside the result, and its buttons.

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "game/data/ModelData.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/flow/RaceExit.h"
#include "game/profile/PlayerData.h"
#include "game/props/TutorialGuide.h"
#include "game/race/GameData.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

namespace {

constexpr const char* kStarTweenId = "StarEffectTween";
constexpr const char* kStarParticle = "UI_XingXing";

// A missing GameData counts as a loss, so no stars and no guide are shown.
bool Won() {
    return GameData::Instance && GameData::Instance->IsWin;
}

}  // namespace

// Locks the buttons, brings in the panels and starts the star routine, which unlocks the buttons
// at its end. On lower quality the panels are put in place directly, without a slide.
void GameEndingScoreControllor::ShowLevelModeAni() {
    SetButtonEnable(false);
    const bool animate = QualitySetting::IsHighQuality();
    const float time = GlobalConst::PlayTime;
    int pending = 0;
    for (auto [panel, from] : {std::pair{LeftContent, GlobalConst::LeftHidePos},
                               std::pair{RightContent, GlobalConst::RightHidePos}}) {
        if (!panel) continue;
        if (!animate) {
            panel->SetLocalPosition(engine::Vec3(0.f));
            continue;
        }
        panel->SetLocalPosition(from);
        // The counter hands the callback to the first panel that really slides. With both present,
        // the left one sees 0 and gets it and the right one sees 1; if the left is missing, the
        // right one gets it.
        engine::Tween t =
            engine::Tweens::MoveLocal(panel, engine::Vec3(0.f), time).SetEase(engine::Ease::OutBack);
        // The stars follow once the first panel is in.
        if (pending++ == 0) t.OnComplete([this] { StartRoutine("ShowStartEffectIE", ShowStartEffectIE()); });
    }
    // Still 0 when no panel slid, either on lower quality or with both panels missing. The routine
    // must start here then, or the buttons would stay locked.
    if (pending == 0) StartRoutine("ShowStartEffectIE", ShowStartEffectIE());
}

// Runs the stars one at a time: each waits, settles to full size with its sound and particles,
// then waits again before the next. On a loss the loop only hides stars and reaches the unlock
// without waiting.
engine::Routine GameEndingScoreControllor::ShowStartEffectIE() {
    const bool won = Won();
    for (size_t i = 0; i < transArrStarsFront.size(); ++i) {
        engine::Node* star = transArrStarsFront[i];
        if (!star) continue;
        // With iStarCount at 2, slots 0 and 1 pop in and slot 2 is hidden.
        if (static_cast<int>(i) >= iStarCount || !won) {
            star->SetActive(false);
            continue;
        }
        engine::Node* particle = star->Find(kStarParticle);
        // The scale is set before the star is activated, so it never appears at its old size
        // first.
        star->SetLocalScale(engine::Vec3(kStarStartScale));
        star->SetActive(true);
        co_await engine::WaitSeconds{kStarFirstWait};
        tranFronStarTemp = star;
        FronStarTempScale = star->localScale();
        // The callback captures its own star rather than reading tranFronStarTemp, which moves on
        // to the next star while the routine runs.
        engine::Tweens::Value(FronStarTempScale, engine::Vec3(1.f), kStarSettleTime,
                              [this, star](const engine::Vec3& s) {
                                  FronStarTempScale = s;
                                  star->SetLocalScale(s);
                              })
            .SetEase(engine::Ease::InOutBack)
            .SetId(kStarTweenId)
            .SetLink(star);
        raceboxes::Play(Sound::Star);
        FronStarParticle = particle;
        if (particle) {
            particle->SetActive(true);
            if (auto* ps = particle->GetComponent<engine::ParticleSystem>()) ps->Play(true);
        }
        co_await engine::WaitSeconds{kStarAfterWait};
    }
    // One more pause after the last star, only for a won race with stars on high quality;
    // otherwise the buttons open straight away.
    if (iStarCount >= 1 && QualitySetting::IsHighQuality() && won)
        co_await engine::WaitSeconds{kStarAfterWait};
    SetButtonEnable(true);
    ShowPassedGuide();
}

UIGuideType GameEndingScoreControllor::PassedGuideStep() {
    // A passed level leads a new player on: the first time to the next level's info (step 6),
    // then back to the main menu (step 7), where the next steps wait. Step 7 is done when it is
    // taken at level 4; past level 4 the way home has nothing more to show, so a step left
    // pending there (the game was left on it) does not come back after every race.
    PlayerData& profile = PlayerData::Instance();
    if (profile.GetUIGuideState(UIGuideType::GameEndingScoreNextGuide))
        return UIGuideType::GameEndingScoreNextGuide;
    if (profile.GetUIGuideState(UIGuideType::GameEndingScoreCloseGuide) &&
        profile.GetCurrentChallengeLevel() <= kLastCloseGuideLevel)
        return UIGuideType::GameEndingScoreCloseGuide;
    // This step stands for "nothing to show" here; ShowPassedGuide tests for it and returns.
    return UIGuideType::GamePlayerUIShowTextGuide;
}

// Shows nothing after a loss, in endless mode or with showLockTip set. In that last case the
// level-mode buttons all lead to the lock tip, so a hint towards the next level or the menu would
// not match them.
void GameEndingScoreControllor::ShowPassedGuide() {
    TutorialGuide* guide = TutorialGuide::Current;
    if (!guide || !Won() || PlayerData::Instance().IsWuJinGameMode() || showLockTip) return;
    const UIGuideType step = PassedGuideStep();
    if (step == UIGuideType::GamePlayerUIShowTextGuide) return;
    guide->ShowStep(step, TutorialGuide::Look{static_cast<int>(step)});
}

// Keeps three gates in step: the flag the click handlers test, the Back key's flag and the
// buttons' colliders. The button nodes stay active, so a locked button remains visible.
void GameEndingScoreControllor::SetButtonEnable(bool enable) {
    isButtonEnable = enable;
    if (PublicSceneObject* input = PublicSceneObject::Existing())
        input->isReceiveAndroidBackKeyEvent = enable;
    for (engine::Node* button : {goLevelModeRestartBtn, goNextLevelBtn, goLevelModeCloseBtn,
                                 goClassicModeCloseBtn, goClassicModeRestartBtn}) {
        if (!button) continue;
        if (auto* hit = button->GetComponent<engine::UIBoxCollider>()) hit->SetEnabled(enable);
    }
}

// Hands back the previous character first, so repeated calls don't leave two on the screen. The
// name plate is filled in even if no model can be shown.
void GameEndingScoreControllor::ShowCharacter() {
    ReturnCharacter();
    raceboxes::SetText(textHeroName, HeroPlateText(PlayerData::Instance().GetSelectedModel()));
    engine::World* w = world();
    if (!w || !tranCharacterParent) return;
    const std::string prefab = ModelData::Instance().GetPrefabName(PlayerData::Instance().GetSelectedModel());
    if (prefab.empty()) return;
    // The pool is remembered because ReturnCharacter has to give the model back to the one it came
    // from.
    modelPool = &w->pools().Get(kCharacterPool);
    model = modelPool->Spawn(prefab, tranCharacterParent);
    if (!model) {
        engine::Log::Warning("GameEndingScore: the character \"" + prefab + "\" could not be shown");
        return;
    }
    // A pooled model may still carry the transform of its last use, so position, rotation and
    // scale are all set again.
    model->SetLocalPosition(engine::Vec3(0.f));
    model->SetLocalEulerAngles(engine::Vec3(0.f));
    model->SetLocalScale(engine::Vec3(kCharacterScale));
    model->SetLayerRecursively(kCharacterLayer);
}

// The IsSpawned test avoids handing back a model the pool already holds. The pointer is cleared in
// every case, so a second call does nothing.
void GameEndingScoreControllor::ReturnCharacter() {
    if (model && modelPool && modelPool->IsSpawned(model)) modelPool->Despawn(model);
    model = nullptr;
}

void GameEndingScoreControllor::Hide() {
    // Stopped first, because a routine left running would go on popping stars and then unlock the
    // buttons and the Back key for a hidden box.
    StopRoutine("ShowStartEffectIE");
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::LeftHidePos);
    if (!PlayerData::Instance().IsWuJinGameMode()) ReturnCharacter();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GameEndingScore);
}

void GameEndingScoreControllor::LeaveToMenu(UISceneModuleType target) {
    RaceExit::LeaveToMenu(target);
}

void GameEndingScoreControllor::Back() {
    raceboxes::Play(Sound::CloseBtClick);
    // The loading screen drops the profile's listeners and the Back key's and saves the profile
    // and the egg-exchange store before the menu scene loads.
    LeaveToMenu(UISceneModuleType::MainInterface);
}

// A click during the star animation is ignored. With showLockTip set, the menu opens on the lock
// tip instead of the main interface.
void GameEndingScoreControllor::LevelCloseOnClick() {
    if (!isButtonEnable) return;
    raceboxes::Play(Sound::CloseBtClick);
    LeaveToMenu(showLockTip ? UISceneModuleType::LockTip : UISceneModuleType::MainInterface);
}

void GameEndingScoreControllor::LevelRestartOnClick() {
    if (!isButtonEnable) return;
    raceboxes::Play(Sound::ButtonClick);
    // The lock tip takes precedence over the restart: the race is left for the menu and
    // RestartWithStrength is not reached.
    if (showLockTip) {
        LeaveToMenu(UISceneModuleType::LockTip);
        return;
    }
    RaceExit::RestartWithStrength();
}

void GameEndingScoreControllor::NextLevelOnClick() {
    if (!isButtonEnable) return;
    raceboxes::Play(Sound::ButtonClick);
    // The next level isn't started from here; the menu scene opens on the level info box.
    LeaveToMenu(showLockTip ? UISceneModuleType::LockTip : UISceneModuleType::LevelInfo);
}

void GameEndingScoreControllor::ClassicCloseOnClick() {
    if (!isButtonEnable) return;
    raceboxes::Play(Sound::CloseBtClick);
    LeaveToMenu(UISceneModuleType::MainInterface);
}

// Endless mode restarts directly through the race's controller, not through RestartWithStrength as
// level mode does.
void GameEndingScoreControllor::ClassicRestartOnClick() {
    if (!isButtonEnable) return;
    raceboxes::Play(Sound::ButtonClick);
    if (GameController* flow = GameController::Instance) flow->RestartGame();
}

}  // namespace game
