// The HUD's buttons and keys: steering, the held prop and its guide, the skill buttons, pause.

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/UISprite.h"
#include "game/flow/GameController.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/UIItemData.h"
#include "game/profile/PlayerData.h"
#include "game/props/CreatePropManager.h"
#include "game/props/PropControl.h"
#include "game/props/TutorialGuide.h"
#include "game/race/AnimatorManager.h"
#include "game/race/CarManager.h"
#include "game/race/CarMove.h"
#include "game/race/GameData.h"
#include "game/race/PlayerCarControl.h"
#include "game/services/CollectInfoEvent.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/PublicSceneObject.h"

namespace game {

using Item = PlayerData::ItemType;
using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

namespace {

void Click() {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::ButtonClick);
}

// Prefers the race's own record of the player's car and falls back to the player control's. Either
// may be absent, so callers must handle null.
CarMove* PlayerCar() {
    if (CarManager::Instance && CarManager::Instance->playerCarMove)
        return CarManager::Instance->playerCarMove;
    return PlayerCarControl::Instance ? PlayerCarControl::Instance->carMove : nullptr;
}

// The cast gives null when the stored object is not a PropControl. A propCon that is set but of
// another type ends the search there; the list's first entry is tried only when the player control
// or its propCon is missing.
PropControl* PlayerProps() {
    if (PlayerCarControl::Instance && PlayerCarControl::Instance->propCon)
        return dynamic_cast<PropControl*>(PlayerCarControl::Instance->propCon);
    const CarManager* race = CarManager::Instance;
    return race && !race->propConList.empty() ? dynamic_cast<PropControl*>(race->propConList.front())
                                              : nullptr;
}

AnimatorManager* Driver() {
    CarMove* car = PlayerCar();
    return car ? car->animManager : nullptr;
}

bool KeyOrButtonDown(KeyCode key, GamepadButton button) {
    return Input::GetKeyDown(key) || Input::GetButtonDown(button);
}

}  // namespace

// Without GameData nothing counts as racing, whereas a missing CarManager does not stand in the
// way.
bool GamePlayerUIControllor::IsRacing() {
    const GameData* data = GameData::Instance;
    const CarManager* race = CarManager::Instance;
    return data && !data->IsPause() && !data->IsWin && !(race && race->isFinish);
}

// Looks at the whole hierarchy, so a button under a hidden parent counts as hidden even if its own
// node is active.
bool GamePlayerUIControllor::Shown(const engine::Node* n) {
    return !n || n->activeInHierarchy();
}

void GamePlayerUIControllor::InstallRaceKeys() {
    PublicSceneObject* input = PublicSceneObject::Existing();
    if (!input) return;
    // Captures nothing and looks up Instance on each key, so a handler that stays installed after
    // its HUD has gone does nothing instead of using a dead pointer.
    input->raceKeyHandler = [](PublicSceneObject::KeyOrder key) {
        GamePlayerUIControllor* hud = Instance;
        if (!hud || !hud->IsActiveAndEnabled()) return;
        using K = PublicSceneObject::KeyOrder;
        // A key does what its button does, once the button is there (the tutorial's first level
        // brings them in one by one).
        switch (key) {
            case K::Up:
                if (Shown(hud->pickPropBtnGO)) hud->UsePropOnClick();
                break;
            case K::LeftDown:
                if (Shown(hud->leftBtnGO)) hud->LeftDown();
                break;
            // Letting go is not tied to the button being shown. If the button disappeared while
            // the key was held, a blocked release would leave isLeft set and the car turning.
            case K::LeftUp:
                hud->LeftUp();
                break;
            case K::RightDown:
                if (Shown(hud->rightBtnGO)) hud->RightDown();
                break;
            case K::RightUp:
                hud->RightUp();
                break;
            default:
                break;
        }
    };
}

void GamePlayerUIControllor::ReadShortcutKeys() {
    if (!IsRacing()) return;
    // Each shortcut is tested on its own, so several pressed in one frame all take effect. The
    // shown test keeps keys from reaching buttons the tutorial has not brought in yet.
    if (KeyOrButtonDown(KeyCode::Space, GamepadButton::X) && Shown(pickPropBtnGO)) UsePropOnClick();
    if (KeyOrButtonDown(KeyCode::Alpha1, GamepadButton::Y) && Shown(useSpeedupBtnGO)) UseSpeedUpProp();
    if (KeyOrButtonDown(KeyCode::Alpha2, GamepadButton::LeftShoulder) && Shown(useFlyBombBtnGO))
        UseFlyBmobProp();
    if (KeyOrButtonDown(KeyCode::Alpha3, GamepadButton::RightShoulder) && Shown(useShieldBtnGO))
        UseShieldProp();
}

void GamePlayerUIControllor::LeftDown() {
    isLeft = true;
    // The latest press wins by clearing the other side. Letting go of left then drives straight
    // on, even if right is still held, until right is pressed again.
    isRight = false;
    const CarMove* car = PlayerCar();
    AnimatorManager* driver = Driver();
    // Left raises xOffset. Within 0.5 of the limit the driver's lean is skipped, though isLeft
    // stays set: with a maximum of 4 it plays only below 3.5.
    if (car && driver && car->xOffset < car->maxXOffset - 0.5f) driver->LeftMove();
}

void GamePlayerUIControllor::LeftUp() {
    isLeft = false;
    if (AnimatorManager* driver = Driver()) driver->LeftMoveBack();
}

void GamePlayerUIControllor::RightDown() {
    isRight = true;
    isLeft = false;
    const CarMove* car = PlayerCar();
    AnimatorManager* driver = Driver();
    // The mirror of LeftDown, as right lowers xOffset: with a minimum of −4 the lean plays only
    // above −3.5.
    if (car && driver && car->xOffset > car->minXOffset + 0.5f) driver->RightMove();
}

void GamePlayerUIControllor::RightUp() {
    isRight = false;
    if (AnimatorManager* driver = Driver()) driver->RightMoveBack();
}

void GamePlayerUIControllor::SetPropIcon(const std::string& iconName) {
    propIconName = iconName;
    const bool held = !iconName.empty();
    if (propIconSprite) {
        // When the slot empties, the sprite keeps its old name and the node is merely hidden.
        if (held)
            if (auto* sprite = propIconSprite->GetComponent<engine::UISprite>())
                sprite->spriteName = iconName;
        propIconSprite->SetActive(held);
    }
    if (propEffectGO) propEffectGO->SetActive(held);
    if (!held) {
        // Using or losing the prop cancels the wait, so a prop used within the delay brings up no
        // hint.
        StopRoutine("IEUsePropGuide");
        isPreShowUsePropGuide = false;
        return;
    }
    // A new icon during the wait does not restart the timer; the seconds counted so far carry over
    // to the new prop.
    if (isPreShowUsePropGuide || !IsActiveAndEnabled()) return;
    if (PlayerData::Instance().GetCurrentChallengeLevel() > kUsePropGuideMaxLevel) return;
    isPreShowUsePropGuide = true;
    usePropGuideTime_ = 0.f;
    StartRoutine("IEUsePropGuide", IEUsePropGuide());
}

engine::Routine GamePlayerUIControllor::IEUsePropGuide() {
    while (usePropGuideTime_ < kUsePropGuideDelay) {
        co_await engine::NextFrame{};
        const GameData* data = GameData::Instance;
        // Paused time is left out, so the delay measures time spent driving with the prop. Without
        // GameData every frame counts.
        if (!data || !data->IsPause()) usePropGuideTime_ += engine::Time::deltaTime;
    }
    // Cleared before the checks, so that even if the hint is dropped the next prop can start a
    // fresh wait.
    isPreShowUsePropGuide = false;
    const GameData* data = GameData::Instance;
    const CarManager* race = CarManager::Instance;
    // A hint that falls due while the prop is locked or the race is over is dropped, not
    // postponed.
    if ((race && race->isFinish) || isPropLock || (data && data->IsWin)) co_return;
    RaiseUsePropGuide();
}

void GamePlayerUIControllor::RaiseUsePropGuide() {
    TutorialGuide* guide = TutorialGuide::Current;
    if (!guide) {
        // Without the tutorial (a race started from the command line) nobody is held up.
        engine::Log::Info("HUD: the use-prop hint (step " + std::to_string(kUsePropGuideStep) + ", tip " +
                          std::to_string(kUsePropGuideTip) + ") has no tutorial in this race");
        return;
    }
    // A step already showing (a road step) keeps the screen.
    if (guide->IsShowing()) return;
    // Set only after both early returns, so UsePropGuideRaised reports a hint that was handed to
    // the guide, not one that was merely due.
    usePropGuideRaised_ = true;
    guide->ShowRaceStep(static_cast<UIGuideType>(kUsePropGuideStep), kUsePropGuideTip);
}

void GamePlayerUIControllor::SetPropLock(bool lockFlag) {
    isPropLock = lockFlag;
    if (lockGO) lockGO->SetActive(lockFlag);
}

void GamePlayerUIControllor::UsePropOnClick() {
    if (isPropLock) return;
    Click();
    if (PropControl* props = PlayerProps()) props->UseCurProp();
    // Runs after the prop is used and empties the slot whether or not a PropControl was found. It
    // also ends the guide timer.
    SetPropIcon("");
}

// A stored item goes first, and the price is charged only if none is left. Nothing is deducted on
// a path that returns false: with a price of 30 and 25 in hand, the 25 stay. Callers must
// therefore pay before they apply the skill and stop on false.
bool GamePlayerUIControllor::PaySkill(int itemType, bool buyWhenEmpty) {
    PlayerData& profile = PlayerData::Instance();
    const auto type = static_cast<Item>(itemType);
    if (profile.GetItemNum(type) >= 1) {
        profile.ReduceItemNum(type, 1);
        return true;
    }
    if (!buyWhenEmpty) return false;
    Item currency = Item::Jewel;
    int cost = 0;
    if (!UIItemData::SkillPrice(type, &currency, &cost)) return false;
    if (profile.GetItemNum(currency) < cost) return false;
    profile.ReduceItemNum(currency, cost);
    return true;
}

// Expects the use to be paid for already. It applies the prop, starts the button's cool-down
// overlay and reports the use together with the mode and level.
void GamePlayerUIControllor::UseSkill(UIItemData* button, int propType) {
    if (PropControl* props = PlayerProps()) props->UsePropByType(static_cast<PropType>(propType));
    if (button) button->ShowClippedEffect();
    // Speed-up is the default; the two tests below replace it for the shield and the fly bomb. A
    // new skill needs its own test here or it is reported as a speed-up.
    CollectInfoEvent::EventType event = CollectInfoEvent::EventType::Prop_SpeedUp;
    if (propType == static_cast<int>(PropType::Shield)) event = CollectInfoEvent::EventType::Prop_Shield;
    if (propType == static_cast<int>(PropType::FlyBmob)) event = CollectInfoEvent::EventType::Prop_FlyBomb;
    PlayerData& profile = PlayerData::Instance();
    // The two keys read "chosen mode" and "chosen level".
    CollectInfoEvent::SendEvent(
        event, {"选择模式", profile.GetGameMode(), "选择关卡", std::to_string(profile.GetSelectedLevel())});
}

void GamePlayerUIControllor::UseSpeedUpProp() {
    if (!SpeedUpItemData || SpeedUpItemData->coolFlag) return;
    Click();
    const PropControl* props = PlayerProps();
    // Checked before payment, so pressing the button during a running speed-up costs nothing.
    if (props && props->isSpeedUp) return;
    if (!PaySkill(static_cast<int>(Item::SpeedUp), true)) return;
    UseSkill(SpeedUpItemData, static_cast<int>(PropType::SpeedUp));
    if (CreatePropManager* pickups = CreatePropManager::Instance) pickups->InsertGruop();
}

void GamePlayerUIControllor::UseFlyBmobProp() {
    // The cool-down is the only limit besides payment; there is no test for a bomb already in use.
    if (!FlyBombItemData || FlyBombItemData->coolFlag) return;
    Click();
    if (!PaySkill(static_cast<int>(Item::FlyBomb), true)) return;
    UseSkill(FlyBombItemData, static_cast<int>(PropType::FlyBmob));
}

void GamePlayerUIControllor::UseShieldProp() {
    if (!ShieldItemData || ShieldItemData->coolFlag) return;
    Click();
    const PropControl* props = PlayerProps();
    // As with the speed-up, an active shield ends the call before anything is paid.
    if (props && props->isShield) return;
    const PlatformSetting* platform = PlatformSetting::Instance();
    // Only this pay version may buy a shield when none is stored. With any other, or without
    // platform settings, an empty stock means no shield.
    const bool buys = platform && platform->payVersionType == PayVersionItemType::GuangDian;
    if (!PaySkill(static_cast<int>(Item::ProtectShield), buys)) return;
    UseSkill(ShieldItemData, static_cast<int>(PropType::Shield));
}

void GamePlayerUIControllor::PuaseButtonOnClick() {
    Click();
    // Only opens the box; the race is frozen by GamePauseControllor::Show.
    if (GameUIManager* boxes = GameUIManager::Instance) boxes->ShowModule(UISceneModuleType::GamePause);
}

void GamePlayerUIControllor::Back() {
    // A race already paused or decided ignores the key, so Back cannot open the pause box a second
    // time.
    if (IsRacing()) PuaseButtonOnClick();
}

}  // namespace game
