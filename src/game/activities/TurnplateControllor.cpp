/*
 * Runs the wheel from opening the box to the confirmed prize. Init and Show work out the day's
 * schedule; StartTurnplate counts the spin, locks the buttons and Back and starts RotateIE, while
 * InitProbabilityData and CreateAwardId draw the sector. When the wheel stops, DealWithAwardData
 * credits and saves the prize before it opens the prize box, and CompleteShowAwardCall unlocks
 * everything. bIsRolling covers only the turning, while backKeyTaken_ lasts until the unlock. The
 * light chase and the countdown run beside this as routines of their own.
 */
#include "game/activities/TurnplateControllor.h"

#include <cmath>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/PhoneNumberInputControllor.h"
#include "game/activities/TurnplateAwardControllor.h"
#include "game/activities/TurnplateRedDot.h"
#include "game/data/TurnplateData.h"
#include "game/data/TurnplateJsonData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/profile/PlayerData.h"
#include "game/services/CollectInfoEvent.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;
using T = UISceneModuleType;

namespace {

// The light chase: its resting step, and how it speeds up and slows down while the wheel turns.
constexpr float kFlashRestStep = 0.6f;
constexpr float kFlashFastest = 0.09f;
constexpr float kFlashSpeedUpStep = 0.065f;
constexpr float kFlashSlowDownStep = 0.035f;
// The "no spin now" hint: where it pops up from and to, and how long it stays.
const engine::Vec3 kHintFrom{10.f, 10.f, 0.f};
const engine::Vec3 kHintTo{10.f, 90.f, 0.f};
constexpr float kHintMove = 0.3f;
constexpr float kHintStay = 1.f;
constexpr const char* kHintTween = "TurnplateCoinLessHint";

PayVersionItemType Variant() {
    const PlatformSetting* ps = PlatformSetting::Instance();
    // Without platform settings the wheel counts as LiBaoBai, which none of the checks below
    // single out, so it shows all its parts.
    return ps ? ps->payVersionType : PayVersionItemType::LiBaoBai;
}

void SetMenuBadge(int count) {
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->SetTurnplateCount(count);
}

}  // namespace

void TurnplateControllor::Awake() {
    Instance = this;
}

void TurnplateControllor::OnDisable() {
    // The box went away mid-spin (a scene change): the Back key must not stay off.
    StopSpin();
}

void TurnplateControllor::OnDestroy() {
    // Ends the spin here too, so that the buttons and Back are restored even if OnDisable has not
    // done it.
    StopSpin();
    // The callbacks given to PostData capture this box, so no request may answer after it is gone.
    for (const auto& r : requests_) r->Cancel();
    requests_.clear();
    // The listener captures this box as well; a handle of 0 means that none is registered.
    if (redDotHandle_ != 0) PropertyDisplayControllor::RemoveRedDotListener(redDotHandle_);
    redDotHandle_ = 0;
    if (Instance == this) Instance = nullptr;
}

void TurnplateControllor::Init() {
    Instance = this;
    InitFlashPoint();
    bIsRolling = false;
    InitTimeRecover();
    SetMenuBadge(isCanTurnplate ? 1 : 0);
    // The currency bar asks for a refresh on every coin or jewel change.
    redDotHandle_ = PropertyDisplayControllor::AddRedDotListener([this] { SetTurnTimes(); });
    // The badge follows the schedule while the box is closed too.
    if (engine::World* w = world()) {
        engine::Node* n = w->CreateNode("TurnplateRedDot");
        n->AddComponent<TurnplateRedDot>();
    }
    SetNetState("Prizes are drawn on this device");
    UIBoxBase::Init();
}

void TurnplateControllor::Show() {
    UIBoxBase::Show();
    // Comes after UIBoxBase::Show because the countdown starts only on a node that is active in
    // the hierarchy; the call in Init may have found it inactive.
    InitTimeRecover();
    SetMenuBadge(isCanTurnplate ? 1 : 0);
    ShowFlashPoint();
    raceboxes::SetShown(CoinLessHint ? CoinLessHint->node() : nullptr, false);
    ApplyVariant();
    RefreshTexts();
}

void TurnplateControllor::ApplyVariant() {
    const PayVersionItemType v = Variant();
    // These three variants share the reduced look, but only ShenHe also skips the requests and the
    // phone number.
    const bool review = v == PayVersionItemType::ShenHe || v == PayVersionItemType::DodezUru ||
                        v == PayVersionItemType::GuangDian;
    raceboxes::SetText(TitleText, "Lucky turntable");
    raceboxes::SetShown(DescText, !review);
    raceboxes::SetShown(ShenHeDescText, review);
    if (TurnplateCircleSprite)
        TurnplateCircleSprite->spriteName = review ? "turnplate_cycle_shenhe" : "turnplate_cycle";
    raceboxes::SetShown(LotteryWinnerDisplay, !review);
    raceboxes::SetShown(BottomPart, !review);
}

void TurnplateControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(T::Turnplate);
}

void TurnplateControllor::Back() {
    // The manager ignores Back while it is off; a focused Close is switched off as well.
    if (bIsRolling) return;
    raceboxes::Play(Sound::CloseBtClick);
    Hide();
}

void TurnplateControllor::CloseBtnOnClick() {
    Back();
}

void TurnplateControllor::HuaFeiCheckBtOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::HuaFeiDisplay);
}

void TurnplateControllor::HistoricCheckBtOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::HistoricHuaFeiDisplay);
}

engine::Vec3 TurnplateControllor::CalculateAngleToPoint(engine::Vec3 center, float radius, float theta) {
    return engine::Vec3(radius * std::cos(theta) + center.x, radius * std::sin(theta) + center.y, 0.f);
}

void TurnplateControllor::InitFlashPoint() {
    // A filled ring is left alone, so a second Init does not add another 30 lights.
    if (!tranFlashPointContainer || !flashPoints.empty()) return;
    engine::World* w = world();
    if (!w) return;
    constexpr float kTwoPi = 6.28318530718f;
    for (int i = 0; i < flashPointCount; ++i) {
        engine::Node* light = engine::PrefabRegistry::Instance().Build(kFlashPointTemplate, *w);
        if (!light) return;
        light->SetName("FlashPoint" + std::to_string(i));
        light->SetParent(tranFlashPointContainer, false);
        light->SetLayer(tranFlashPointContainer->layer());
        // The number of lights is even, so the colours alternate all the way round: light 29 is
        // yellow beside the pink light 0.
        if (auto* sprite = light->GetComponent<engine::UISprite>())
            sprite->spriteName = i % 2 == 0 ? kLightPink : kLightYellow;
        // The lights are 360 / 30 = 12 degrees apart: light 0 sits at (182, 5) and light 15
        // opposite it at (-182, 5).
        light->SetLocalPosition(
            CalculateAngleToPoint(centerPos, circleRadius, kTwoPi / flashPointCount * static_cast<float>(i)));
        flashPoints.push_back(light);
    }
}

void TurnplateControllor::ShowFlashPoint() {
    // The box can be shown many times; a second chase beside the first would move the lights twice
    // per step.
    if (!IsRoutineRunning("ShowFlashPointIE")) StartRoutine("ShowFlashPointIE", ShowFlashPointIE());
}

void TurnplateControllor::StepFlashPoints() {
    if (flashPoints.empty()) return;
    // Each light takes the place of the next one and keeps its colour, so the pattern moves on by
    // 12 degrees. The first place is saved because the loop overwrites it before the last light
    // needs it.
    const engine::Vec3 first = flashPoints.front()->localPosition();
    for (size_t i = 0; i + 1 < flashPoints.size(); ++i)
        flashPoints[i]->SetLocalPosition(flashPoints[i + 1]->localPosition());
    flashPoints.back()->SetLocalPosition(first);
    if (!bIsRolling) {
        ShowFlashPointTime = kFlashRestStep;
    } else if (spin.flashSpeedUp && ShowFlashPointTime > kFlashFastest) {
        // The limit is tested before the subtraction, so the wait ends slightly below it: eight
        // steps bring 0.6 down to 0.08.
        ShowFlashPointTime -= kFlashSpeedUpStep;
    } else if (!spin.flashSpeedUp && ShowFlashPointTime < kFlashRestStep) {
        // From 0.08 it takes fifteen steps to reach 0.605; once the wheel is at rest the branch
        // above sets exactly 0.6.
        ShowFlashPointTime += kFlashSlowDownStep;
    }
}

engine::Routine TurnplateControllor::ShowFlashPointIE() {
    for (;;) {
        StepFlashPoints();
        // The wait is read anew on each pass, so a change made by StepFlashPoints counts from the
        // very next step.
        co_await engine::WaitSeconds{ShowFlashPointTime};
    }
}

void TurnplateControllor::InitTimeRecover() {
    schedule = TurnplateSchedule::Refresh(PlayerData::Instance(), TurnplateJsonData::Instance(),
                                          engine::WallClock::Now());
    intervalSecond = schedule.intervalSecond;
    TotalTime = schedule.TotalTime;
    leftUseTime = schedule.leftUseTime;
    leftSecond = schedule.leftSecond;
    // Three outcomes: used up means no spin and no countdown, not ready yet means a countdown, and
    // ready stops the countdown and offers the spin. The running check keeps repeated calls from
    // Init, Show and StartTurnplate from starting a second countdown.
    if (schedule.usedUp || !schedule.isCanTurnplate) {
        isCanTurnplate = false;
        SetMenuBadge(0);
        if (!schedule.usedUp && !IsRoutineRunning("UpdateTimeRecorver") && node()->activeInHierarchy())
            StartRoutine("UpdateTimeRecorver", UpdateTimeRecorver());
    } else {
        StopRoutine("UpdateTimeRecorver");
        SetCanTurnplate(true);
    }
    RefreshTexts();
}

engine::Routine TurnplateControllor::UpdateTimeRecorver() {
    for (;;) {
        // Read from the clock each second, so a slow frame or a moved clock never drifts.
        schedule = TurnplateSchedule::Refresh(PlayerData::Instance(), TurnplateJsonData::Instance(),
                                              engine::WallClock::Now());
        leftSecond = schedule.leftSecond;
        if (schedule.isCanTurnplate) {
            SetCanTurnplate(true);
            RefreshTexts();
            co_return;
        }
        // Written before the used-up exit, so the status line shows the final state when the
        // countdown ends.
        RefreshTexts();
        if (schedule.usedUp) co_return;
        co_await engine::WaitSeconds{1.f};
    }
}

void TurnplateControllor::SetCanTurnplate(bool can) {
    isCanTurnplate = can;
    SetMenuBadge(can ? 1 : 0);
    RefreshTexts();
}

void TurnplateControllor::SetTurnTimes() {
    // The schedule decides: the `Score` balance is never shown and may be below one spin's price.
    const TurnplateSchedule::State s = TurnplateSchedule::Refresh(
        PlayerData::Instance(), TurnplateJsonData::Instance(), engine::WallClock::Now());
    // Uses a fresh state without storing it, so a currency change does not touch the countdown's
    // values. While the wheel turns the badge stays dark, even if the schedule already offers
    // another spin.
    SetMenuBadge(s.isCanTurnplate && !bIsRolling ? 1 : 0);
}

void TurnplateControllor::RefreshTexts() {
    if (bIsRolling) return;
    TurnplateSchedule::State shown = schedule;
    // The box's own flag wins over the schedule's, so the status line agrees with what
    // StartTurnplate tests.
    shown.isCanTurnplate = isCanTurnplate;
    raceboxes::SetText(CurCoinText, TurnplateSchedule::StatusText(shown));
    // The count is capped at the day's total: 4 against a total of 3 reads "3 / 3".
    raceboxes::SetText(SpinCountText, "Spins today: " + std::to_string(std::min(leftUseTime, TotalTime)) +
                                          " / " + std::to_string(TotalTime));
}

void TurnplateControllor::SetNetState(const std::string& text) {
    raceboxes::SetText(NetStateText, text);
}

void TurnplateControllor::StartTurnplateBtOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    StartTurnplate();
}

void TurnplateControllor::StartTurnplate() {
    if (bIsRolling) {
        engine::Log::Info("Rolling....");
        return;
    }
    if (!isCanTurnplate) {
        engine::Log::Info("coinCount: " + (CurCoinText ? CurCoinText->text : std::string()));
        ShowHint(schedule.usedUp ? "No more spins today" : "The next spin is not ready yet");
        return;
    }
    // A wheel that cannot draw any sector does not take a spin.
    if (!TurnplateDraw::Usable(TurnplateJsonData::Instance().GetProbability(false))) {
        engine::Log::Error(
            "Turnplate: every sector's weight is 0 in NoMoneyProbability; the spin is refused");
        ShowHint("The wheel is closed today");
        return;
    }
    SetMenuBadge(0);
    isCanTurnplate = false;
    TurnplateSchedule::UseSpin(PlayerData::Instance(), engine::WallClock::Now());
    // Has to follow UseSpin to see the spin just taken, and to precede bIsRolling, because
    // RefreshTexts writes nothing while the wheel turns.
    InitTimeRecover();
    bCompleteGetProbability = false;

    bIsRolling = true;
    raceboxes::Play(Sound::ButtonClick);
    SetButtonsEnabled(false);
    // The wheel starts before its sector is known. CreateAwardId sets the target later, once the
    // user-state request is answered, or straight away for ShenHe.
    spin.SpeedUp();
    StartRoutine("RotateIE", RotateIE());

    if (Variant() == PayVersionItemType::ShenHe) {
        // Any value but -1 makes InitProbabilityData keep the local weights.
        iUserState = 0;
        InitProbabilityData();
    } else {
        phoneInfoJson = CombineJsonData(PlatformSetting::GetPhoneInfoJsonData(), activityTypeData);
        PostData(OnlineActivityData::UrlType::GetUserStateUrl, phoneInfoJson,
                 [this] { InitProbabilityData(); });
    }
    // Taken whatever the balance: the profile keeps a count below zero as it is.
    PlayerData& profile = PlayerData::Instance();
    // With 5000 in hand the new balance is 5000 - 20000 = -15000.
    profile.SetItemNum(PlayerData::ItemType::Score,
                       profile.GetItemNum(PlayerData::ItemType::Score) - turnPrice);
}

void TurnplateControllor::SetButtonsEnabled(bool on) {
    for (engine::Node* n : {goCloseBtn, goStartTurnplateBt, goHuaFeiCheckBt, goHistoricCheckBt}) {
        if (!n) continue;
        if (auto* hit = n->GetComponent<engine::UIBoxCollider>()) hit->SetEnabled(on);
        if (auto* button = n->GetComponent<engine::UIButton>()) button->isEnabled = on;
    }
    if (PublicSceneObject* pso = PublicSceneObject::Existing()) {
        pso->SetIsReceiveAndroidBackKeyEvent(on);
        // Remembers that this box switched Back off, so StopSpin knows there is something to give
        // back.
        backKeyTaken_ = !on;
    }
}

void TurnplateControllor::StopSpin() {
    // After the wheel stops bIsRolling is already false, but Back stays off until the prize is
    // confirmed; the second flag covers that time. With both clear a repeated call does nothing,
    // so OnDisable and OnDestroy can both call this.
    if (!bIsRolling && !backKeyTaken_) return;
    StopRoutine("RotateIE");
    spin.Stop();
    bIsRolling = false;
    SetButtonsEnabled(true);
}

void TurnplateControllor::ShowHint(const std::string& text) {
    if (!CoinLessHint) return;
    CoinLessHint->SetText(text);
    // Stopping the earlier routine also drops its pending switch-off, which would otherwise hide
    // the new text too soon.
    StopRoutine("SocreLessHintIE");
    StartRoutine("SocreLessHintIE", SocreLessHintIE());
}

engine::Routine TurnplateControllor::SocreLessHintIE() {
    // Needs CoinLessHint to be set; ShowHint checks that before it starts the routine.
    engine::Node* hint = CoinLessHint->node();
    hint->SetLocalPosition(kHintFrom);
    hint->SetActive(true);
    // A hint restarted during its rise still has the old tween, which would pull on the same node
    // as the new one.
    engine::Tweens::Kill(kHintTween);
    engine::Tweens::MoveLocal(hint, kHintTo + GlobalConst::ShowPos, kHintMove)
        .SetId(kHintTween)
        .SetLink(hint);
    // The wait covers the rise as well: 0.3 + 1 = 1.3 seconds in all.
    co_await engine::WaitSeconds{kHintMove + kHintStay};
    hint->SetActive(false);
}

void TurnplateControllor::InitProbabilityData() {
    // The local weights are the ones StartTurnplate checked, so falling back to them still leaves
    // a sector to draw.
    std::vector<int> weights = TurnplateJsonData::Instance().GetProbability(false);
    if (iUserState == -1) {
        if (TurnplateDraw::Usable(iArrServerProbability))
            weights = iArrServerProbability;
        else
            engine::Log::Warning("Invalid background return probability");
    }
    draw.SetWeights(weights);
    CreateAwardId();
}

void TurnplateControllor::CreateAwardId() {
    const std::optional<int> sector = draw.Draw(&temp_id);
    if (!sector) {
        // Checked before the spin started; the service's weights fall back to the local ones.
        engine::Log::Error("Turnplate: no sector can be drawn; the wheel stops on sector 0 with its prize");
    }
    // The prize is settled here and not by the wheel's angle: RotateIE later credits this number.
    // It must stay within 0 to 7, as it also indexes the running sums.
    AwardId = sector.value_or(0);
    bCompleteGetProbability = true;
    spin.SetTarget(AwardId);
    engine::Log::Info("AwardId (0 - 7) : " + std::to_string(AwardId) +
                      "  temp_id : " + std::to_string(temp_id) + "  " +
                      std::to_string(draw.AwardIdRandomSum[static_cast<size_t>(AwardId)]));
}

engine::Routine TurnplateControllor::RotateIE() {
    for (;;) {
        co_await engine::NextFrame{};
        const bool ended = spin.Step(engine::Time::deltaTime);
        // The last step is applied before the loop ends, so the face rests on the spin's final
        // angle.
        if (tranTurnplateCircle) tranTurnplateCircle->SetLocalEulerAngles(engine::Vec3(0.f, 0.f, spin.angle));
        if (ended) break;
    }
    // Cleared before the prize is handled, because RefreshTexts in CompleteShowAwardCall would
    // otherwise write nothing. The buttons and Back are still off at this point.
    bIsRolling = false;
    DealWithAwardData(AwardId);
}

void TurnplateControllor::DealWithAwardData(int id) {
    const TurnplateData& prizes = TurnplateData::Instance();
    const std::vector<std::string> analytics = prizes.AddAward(id);
    if (!analytics.empty()) CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Turnplate, analytics);
    // A prize is kept at once: leaving the game now must not lose it.
    if (!PlayerData::Instance().SaveData())
        engine::Log::Error("Turnplate: the profile could not be saved after a prize");
    raceboxes::SetText(LotteryWinnerText, "Last prize: " + prizes.GetAwardName(id));

    TurnplateAwardControllor* award = TurnplateAwardControllor::Instance;
    UIModuleManager* boxes = CurrentManager();
    if (award && boxes && boxes->HoldsBox(T::TurnplateAward)) {
        // Filled before it is shown, so the box does not open with the previous prize or without a
        // callback.
        award->InitData(id, [this] { CompleteShowAwardCall(); });
        boxes->ShowModule(T::TurnplateAward);
    } else {
        // Without the prize box nothing would ever give the buttons back.
        engine::Log::Warning("Turnplate: no prize box to show the prize in; the wheel is free again");
        CompleteShowAwardCall();
    }
    if (Variant() != PayVersionItemType::ShenHe) {
        // Reported numbers start at 1, so sector 3 goes out as AwardID 4. The merge replaces the
        // AwardID left by the previous spin and keeps the ActivityType.
        awardInfoData = CombineJsonData(awardInfoData, "{\"AwardID\":" + std::to_string(id + 1) + "}");
        awardInfoJson = CombineJsonData(PlatformSetting::GetPhoneInfoJsonData(), awardInfoData);
        PostData(OnlineActivityData::UrlType::PostAwardInfoUrl, awardInfoJson, {});
    }
}

void TurnplateControllor::CompleteShowAwardCall() {
    raceboxes::Play(Sound::CashMachine);
    SetButtonsEnabled(true);
    RefreshTexts();
    SetMenuBadge(isCanTurnplate ? 1 : 0);
    if (Variant() == PayVersionItemType::ShenHe) return;
    // AwardId still holds the confirmed sector, since no new spin can start from the button before
    // the unlock above.
    if (TurnplateData::Instance().GetItemType(AwardId) != TurnplateData::kHuaFei) return;
    if (!PlayerData::Instance().GetPhoneNumber().empty()) {
        SendAwardInfo();
        return;
    }
    // Set before the number box opens, so that the report can follow as soon as a number is
    // committed.
    PhoneNumberInputControllor::CommitPhoneNumCallBack = [this] { SendAwardInfo(); };
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(T::PhoneNumberInput);
}

}  // namespace game
