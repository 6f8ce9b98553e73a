/*
 * Feeds the race's state to the HUD's labels and markers and the player's buttons to the car. Coin
 * and item counts arrive by events, subscribed in OnEnable and removed in OnDisable, while Update
 * polls speed, place, progress, time and steering each frame. The button handlers only set isLeft
 * and isRight; UpdateSteering copies them to the car when they change. The timer has two displays:
 * while isShowTime is set UpdateTimer drives the small one, then a routine takes over with the big
 * countdown.
 */
#include "game/flow/GamePlayerUIControllor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/flow/UIItemData.h"
#include "game/profile/PlayerData.h"
#include "game/props/TutorialGuide.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/PlayerCarControl.h"
#include "game/race/RaceRule.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Item = PlayerData::ItemType;

namespace {

// Ids by which a running tween is killed before its successor starts, so that two never drive the
// same label.
constexpr const char* kCoinTweenId = "CoinCountChange";
constexpr const char* kTimeDownPulseId = "TimeDownPulse";
// The big countdown grows to this scale and back on each new second.
constexpr float kPulseScale = 1.3f;
// Seconds for one leg; out and back make a pulse of 0.3 seconds, over well before the next
// second's pulse begins.
constexpr float kPulseTime = 0.15f;
// Half the width over which the opponent warning slides with the opponent's lane.
constexpr float kTipsHalfWidth = 420.f;

// Takes null, as the display elements are optional and may be left unset on the box.
void SetShown(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

void SetX(engine::Node* n, float x) {
    if (!n) return;
    engine::Vec3 p = n->localPosition();
    p.x = x;
    n->SetLocalPosition(p);
}

// Falls back to the Rank rule while no CarManager exists, so callers get a usable rule without a
// check of their own.
const RaceRule& Rule() {
    return CarManager::Instance ? CarManager::Instance->Rule() : RaceRule::For(GameLevelModel::Rank);
}

// NaN would pass through std::clamp unchanged, as its comparisons are false. Infinities become 0
// too, not 1.
float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

}  // namespace

std::string GamePlayerUIControllor::RankSuffix(int rank) {
    switch (rank) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

// Fractions are cut off, not rounded: 83.5 seconds gives 83 whole and 50 hundredths, so "1:23:50".
// Minutes have no upper limit and no leading zero.
std::string GamePlayerUIControllor::TimeText(float seconds) {
    // Converting NaN or an infinity to int is undefined, so they must be replaced before the casts
    // below.
    if (!std::isfinite(seconds) || seconds < 0.f) seconds = 0.f;
    const int whole = static_cast<int>(seconds);
    const int hundredths = static_cast<int>((seconds - static_cast<float>(whole)) * 100.f);
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", whole / 60, whole % 60, hundredths);
    return text;
}

// Reads 0 without a race. The difference is not clamped here and can be negative, so TimeText and
// the countdown each clamp it themselves.
float GamePlayerUIControllor::RemainingTime() {
    const CarManager* race = CarManager::Instance;
    return race ? race->totalUseTime - race->playerUseTime : 0.f;
}

void GamePlayerUIControllor::Awake() {
    Instance = this;
    // The same object is reachable in two ways: through Instance as this class, and through
    // RaceHud::Current by code that knows only the interface.
    RaceHud::Current = this;
}

void GamePlayerUIControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (RaceHud::Current == this) RaceHud::Current = nullptr;
}

void GamePlayerUIControllor::Init() {
    Instance = this;
    RaceHud::Current = this;
    node()->SetLocalPosition(engine::Vec3(0.f));
    // The empty name takes SetPropIcon's "nothing held" path, which also stops a use-prop guide
    // timer still running.
    SetPropIcon("");
    SetPropLock(false);
    if (SpeedUpItemData) SpeedUpItemData->Init(Item::SpeedUp);
    if (FlyBombItemData) FlyBombItemData->Init(Item::FlyBomb);
    if (ShieldItemData) ShieldItemData->Init(Item::ProtectShield);
    UIBoxBase::Init();
}

void GamePlayerUIControllor::OnEnable() {
    iCoinCount = 0;
    SetCoinText(0);
    SetShown(timeDownText ? timeDownText->node() : nullptr, false);
    if (GameData* data = GameData::Instance)
        coinHandle_ = data->CoinChangeEvnet.Add([this](const int& coin) { OnCoinChange(coin); });
    PlayerData& profile = PlayerData::Instance();
    // The handler keeps the button pointer as it is at subscription. The three button fields must
    // therefore be set before OnEnable; assigning one later would not redirect its updates.
    auto follow = [](UIItemData* button) {
        return [button](const int& n) {
            if (button) button->SetNumberText(n);
        };
    };
    speedUpHandle_ = profile.SpeedUpChangeEvent.Add(follow(SpeedUpItemData));
    flyBombHandle_ = profile.FlyBombChangeEvent.Add(follow(FlyBombItemData));
    shieldHandle_ = profile.ShieldChangeEvent.Add(follow(ShieldItemData));
    InstallRaceKeys();
}

void GamePlayerUIControllor::OnDisable() {
    if (GameData* data = GameData::Instance) data->CoinChangeEvnet.Remove(coinHandle_);
    // The profile is reached without a null check and is not tied to the race scene. Handlers left
    // on it would go on using this HUD's button pointers.
    PlayerData& profile = PlayerData::Instance();
    profile.SpeedUpChangeEvent.Remove(speedUpHandle_);
    profile.FlyBombChangeEvent.Remove(flyBombHandle_);
    profile.ShieldChangeEvent.Remove(shieldHandle_);
    coinHandle_ = speedUpHandle_ = flyBombHandle_ = shieldHandle_ = 0;
    // Buttons held as the HUD went are let go; the car itself may be gone already (scene end),
    // so it is written on the next frame the HUD runs, or by ReleaseSteering.
    isLeft = isRight = false;
    // With no car remembered, the next UpdateSteering sees a difference and writes the released
    // state, even if the flags equal those last applied.
    steeredCar_ = nullptr;
    isPreShowUsePropGuide = false;
}

void GamePlayerUIControllor::Show() {
    UIBoxBase::Show();
    node()->SetActive(true);
    const RaceRule& rule = Rule();
    // Either source is enough to make the race endless: the race's rule or the mode chosen in the
    // profile. Endless races always show the timer and hide the bar's "Point" node.
    const bool endless = rule.IsEndless() || PlayerData::Instance().IsWuJinGameMode();
    SetShown(pathLenGO, rule.ShowsProgressBar());
    if (pathLenGO) SetShown(pathLenGO->Find("Point"), !endless);
    isShowTime = endless || rule.ShowsTimer();
    if (textTime) {
        textTime->node()->SetLocalPosition(engine::Vec3(kTimerX, kTimerY, 0.f));
        textTime->node()->SetActive(isShowTime);
        // Filled in at once, so the label doesn't show an old text until the first Update.
        if (isShowTime) textTime->SetText(TimeText(RemainingTime()));
    }
    ShowTutorialButtons();
    // Repeats the call in OnEnable, which does nothing if PublicSceneObject does not exist yet. A
    // second install merely replaces the handler.
    InstallRaceKeys();
}

bool GamePlayerUIControllor::TutorialRuns() {
    // The tutorial's box is part of this run's race scene (a race started from the command line
    // plays without it).
    return TutorialGuide::On() ||
           UIModuleManager::BoxAvailable(UISceneModuleType::UIGuide, SceneType::GameScene);
}

void GamePlayerUIControllor::ShowTutorialButtons() {
    const bool tutorial = TutorialRuns();
    const int level = PlayerData::Instance().GetCurrentChallengeLevel();
    // The first level brings the steering, prop and pause buttons in one by one as the road's
    // tutorial steps reach them; the skill buttons come with level 2's steps or at level 3. The
    // endless mode has no road steps, so its buttons are all there at any level.
    const bool endless = PlayerData::Instance().IsWuJinGameMode() || Rule().IsEndless();
    const bool stepByStep = tutorial && !endless;
    for (engine::Node* n : {pickPropBtnGO, leftBtnGO, rightBtnGO, pauseBtnGO})
        SetShown(n, !stepByStep || level != 1);
    for (engine::Node* n : {useSpeedupBtnGO, useFlyBombBtnGO, useShieldBtnGO})
        SetShown(n, !stepByStep || level >= 3);
}

void GamePlayerUIControllor::Hide() {
    UIBoxBase::Hide();
    node()->SetActive(false);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GamePlayerUI);
}

void GamePlayerUIControllor::Update() {
    UpdateSteering();
    const CarManager* race = CarManager::Instance;
    const CarMove* player = race ? race->playerCarMove : nullptr;
    // The label shows twice the car's speed with the fraction cut off: 61.7 reads as 123.
    if (speedText && player) speedText->SetText(std::to_string(static_cast<int>(2.f * player->speed)));
    UpdateRank();
    if (Rule().ShowsProgressBar()) UpdateProgress();
    // Once UpdateTimer has cleared isShowTime it is not called again until the countdown hands the
    // display back.
    if (isShowTime) UpdateTimer();
    ReadShortcutKeys();
}

void GamePlayerUIControllor::UpdateSteering() {
    CarMove* car = CarManager::Instance ? CarManager::Instance->playerCarMove : nullptr;
    if (!car) return;
    // Left wins when both are held. The car's inputs are written when the buttons change, so a
    // computer driver at the wheel (the autopilot) is not overruled by buttons nobody holds.
    const bool left = isLeft;
    const bool right = !isLeft && isRight;
    // The car is part of the comparison, so a replaced car gets the current state even if no
    // button changed. steeredCar_ is only compared, never dereferenced, so it may outlast its car.
    if (car == steeredCar_ && left == appliedLeft_ && right == appliedRight_) return;
    steeredCar_ = car;
    appliedLeft_ = left;
    appliedRight_ = right;
    car->isTurnLeft = left;
    car->isTurnRight = right;
}

// Writes to the car immediately instead of waiting for the next Update, which may not come once
// the HUD is hidden.
void GamePlayerUIControllor::ReleaseSteering() {
    isLeft = isRight = false;
    UpdateSteering();
}

void GamePlayerUIControllor::UpdateRank() {
    checkRankCount += 1;
    // The count has to pass 8, so the place is refreshed on every ninth frame and the calls
    // between return early.
    if (checkRankCount <= 8) return;
    checkRankCount = 0;
    const CarManager* race = CarManager::Instance;
    if (!race) return;
    const int rank = race->GetPlayerRank();
    if (rankText) rankText->SetText(std::to_string(rank));
    if (GameData* data = GameData::Instance) data->SetRank(rank);
    if (rankDescText) rankDescText->SetText(RankSuffix(rank));
}

void GamePlayerUIControllor::UpdateProgress() {
    const CarManager* race = CarManager::Instance;
    const PlayerCarControl* player = PlayerCarControl::Instance;
    if (!race || !player) return;
    const float p = Clamp01(player->GetPathPercent());
    // The bar is never less than a fifth full: at half the path the fill is 0.2 + 0.8 × 0.5 = 0.6,
    // and the player's marker sits at 162 × 0.5 − 6 = 75.
    if (pathProgressFront) pathProgressFront->fillAmount = 0.2f + 0.8f * p;
    SetX(imageCarProgerss, kProgressLength * p + kProgressStart);
    if (!race->Rule().ShowsCarMarkers()) return;
    const size_t cars = race->carMoveList.size();
    for (size_t i = 0; i < carPointList.size(); ++i) {
        engine::Node* marker = carPointList[i];
        if (!marker) continue;
        // Markers and cars are paired by index. With six markers and four cars the last two
        // markers are hidden; cars beyond the last marker get none.
        const CarMove* car = i < cars ? race->carMoveList[i] : nullptr;
        marker->SetActive(car != nullptr);
        if (!car) continue;
        // A path length of 0 puts the marker at the start instead of dividing by zero.
        const float share = race->totalPathLen != 0.f ? car->moveLen / race->totalPathLen : 0.f;
        SetX(marker, kProgressLength * Clamp01(share) + kProgressStart);
    }
}

void GamePlayerUIControllor::UpdateTimer() {
    const float remaining = RemainingTime();
    if (textTime) textTime->SetText(TimeText(remaining));
    // The margin of two frames makes the switch while the whole seconds still read 10. At 0.02
    // seconds a frame it comes just below 10.04, so the big countdown opens with 10 and not 9.
    if (remaining < kTimeDownFrom + 2.f * engine::Time::deltaTime) {
        SetShown(textTime ? textTime->node() : nullptr, false);
        // Cleared so that the next Update does not start the countdown a second time.
        isShowTime = false;
        StartTimeDown();
    }
}

void GamePlayerUIControllor::StartTimeDown() {
    // Remembers the number on screen, so the routine reacts only when the whole second changes.
    timeDownValue_ = std::max(0, static_cast<int>(RemainingTime()));
    if (timeDownText) {
        engine::Node* n = timeDownText->node();
        n->SetActive(true);
        timeDownText->SetText(std::to_string(timeDownValue_));
        // Each pulse has to grow from normal size; one cut short midway would leave the label
        // enlarged and the next would start from there.
        n->SetLocalScale(engine::Vec3(1.f));
        engine::Tweens::Kill(kTimeDownPulseId);
        engine::Tweens::Scale(n, kPulseScale, kPulseTime)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetId(kTimeDownPulseId);
    }
    // Runs even without a big label, since the routine also plays the ticking sound and brings the
    // small timer back.
    StartRoutine("IETimeDown", IETimeDown());
}

void GamePlayerUIControllor::StopTimeDown() {
    StopRoutine("IETimeDown");
    // Gives the display back to UpdateTimer, which starts the countdown anew if the time left is
    // still below the threshold.
    isShowTime = true;
    SetShown(textTime ? textTime->node() : nullptr, true);
    SetShown(timeDownText ? timeDownText->node() : nullptr, false);
}

// Checks once a frame and acts once per whole second. It ends when the time rises above the
// threshold or when StopTimeDown stops it; at 0 the value no longer changes and the loop just
// idles.
engine::Routine GamePlayerUIControllor::IETimeDown() {
    for (;;) {
        co_await engine::NextFrame{};
        const int value = std::max(0, static_cast<int>(RemainingTime()));
        if (value == timeDownValue_) continue;
        timeDownValue_ = value;
        // 10 still belongs to the big countdown, so only 11 or more ends it.
        if (value > static_cast<int>(kTimeDownFrom)) {
            // Time was added (a second chance): the small timer comes back.
            isShowTime = true;
            SetShown(textTime ? textTime->node() : nullptr, true);
            SetShown(timeDownText ? timeDownText->node() : nullptr, false);
            co_return;
        }
        if (timeDownText) {
            engine::Node* n = timeDownText->node();
            timeDownText->SetText(std::to_string(value));
            n->SetLocalScale(engine::Vec3(1.f));
            engine::Tweens::Kill(kTimeDownPulseId);
            engine::Tweens::Scale(n, kPulseScale, kPulseTime)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetId(kTimeDownPulseId);
        }
        // Played on each change down to 0. The opening number is silent, because StartTimeDown
        // sets it without a sound.
        if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::Fuelout);
    }
}

void GamePlayerUIControllor::OnCoinChange(int coin) {
    engine::Tweens::Kill(kCoinTweenId);
    // Starts from the number now displayed, not from the last total. If a run from 40 to 100 is
    // interrupted at 70 by a new total of 120, the counter goes on from 70 without a jump. The
    // link to the node matters because the callback holds this HUD.
    engine::Tweens::Value(static_cast<float>(iCoinCount), static_cast<float>(coin), kCoinCountTime,
                          [this](float v) { SetCoinText(static_cast<int>(std::lround(v))); })
        .SetId(kCoinTweenId)
        .SetLink(node());
}

void GamePlayerUIControllor::SetCoinText(int coin) {
    // Updated on every tween step, even without a label, because the next run starts from it.
    iCoinCount = coin;
    if (textCoinCount) textCoinCount->SetText(std::to_string(coin));
}

void GamePlayerUIControllor::ShowOpponentTips(int carId, float xPercent, float distance) {
    if (!opponentTipsGO) return;
    opponentTipsGO->SetActive(true);
    // Mirrors the fraction around the centre: 0 gives +420, 0.5 gives 0 and 1 gives −420.
    SetX(opponentTipsGO, kTipsHalfWidth - 2.f * kTipsHalfWidth * Clamp01(xPercent));
    if (opponentIcon) opponentIcon->spriteName = ModelData::Instance().GetPlayerIcon(carId);
    // Whole units only, and never below zero: 12.7 reads "12m", a negative distance "0m".
    if (opponentDisText)
        opponentDisText->SetText(std::to_string(static_cast<int>(std::max(0.f, distance))) + "m");
}

void GamePlayerUIControllor::HideOpponentTips() {
    SetShown(opponentTipsGO, false);
}

void GamePlayerUIControllor::ShowInk(bool on) {
    if (inkSprite) inkSprite->SetActive(on);
}

void GamePlayerUIControllor::ShowSkillCoolDowns() {
    for (UIItemData* button : {ShieldItemData, SpeedUpItemData, FlyBombItemData})
        if (button) button->ShowClippedEffect();
}

void GamePlayerUIControllor::HideShieldCoolDown() {
    if (ShieldItemData) ShieldItemData->HideClippedEffect();
}

}  // namespace game
