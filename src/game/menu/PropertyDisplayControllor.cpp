/*
 * Keeps the currency bar's numbers in step with the player profile. Show places the bar, picks its
 * layer, reads the balances and then subscribes to profile changes; Hide and OnDestroy
 * unsubscribe. Coin and jewel changes run a counting tween from the number on screen, while
 * strength is written at once and also polled in Update. The recovery time is read from
 * StrengthRecover and rewritten only when its second changes. Red-dot listeners are static, so
 * they belong to no single bar and outlast a scene's instance.
 */
#include "game/menu/PropertyDisplayControllor.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/StrengthRecover.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/services/QualitySetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

constexpr int kBarLayer = 5;
constexpr float kShowDuration = 0.4f;
// Ids by which a running count is found and stopped, when a newer change arrives or the bar is
// destroyed.
constexpr const char* kCoinTween = "ChangeCoinId";
constexpr const char* kJewelTween = "ChangeJewelId";

// The bar's drawing order on a layer: just above the boxes there (their panels sit one above
// the backdrop of the layer's level).
int BarOrderFor(int layer) {
    // From layer 11 on, each layer is 20 orders above the last: 26, 46, 66, 86. Layer 5, like
    // every other value, gets 6.
    switch (layer) {
        case 11:
            return 26;
        case 12:
            return 46;
        case 13:
            return 66;
        case 14:
            return 86;
        default:
            return 6;
    }
}

}  // namespace

int PropertyDisplayControllor::AddRedDotListener(std::function<void()> refresh) {
    // Handles start at 1, so a caller can keep 0 for "not registered". The owner has to remove its
    // listener before anything the callback captured goes away.
    const int handle = ++nextRedDotHandle_;
    redDotListeners_[handle] = std::move(refresh);
    return handle;
}

void PropertyDisplayControllor::RemoveRedDotListener(int handle) {
    redDotListeners_.erase(handle);
}

void PropertyDisplayControllor::RefreshRedDots() {
    // A refresh may add or remove listeners; walk a copy.
    const auto listeners = redDotListeners_;
    // Because of the copy, a listener removed during this pass is still called in it, and one
    // added during it waits for the next change.
    for (const auto& [handle, refresh] : listeners)
        if (refresh) refresh();
}

void PropertyDisplayControllor::Awake() {
    Instance = this;
}

void PropertyDisplayControllor::OnDestroy() {
    StopListening();
    // The tween callbacks capture this object, so they must not run after it is gone.
    engine::Tweens::Kill(kCoinTween);
    engine::Tweens::Kill(kJewelTween);
    if (Instance == this) Instance = nullptr;
}

void PropertyDisplayControllor::Init() {
    node()->SetLocalPosition(engine::Vec3(0.f));
    ChangeLayer(node(), kBarLayer);
    // The regeneration runs whether or not the bar is shown; make sure it runs.
    StrengthRecover::Instance();
    // Credits regeneration before the balances are read below, so the first numbers shown include
    // it.
    InitStrengthRecover();
    PlatformSetting* platform = PlatformSetting::Instance();
    // In this pay version low balances are raised: coins or jewels under 10000 become 9999999,
    // strength under 11 becomes 99, and higher balances stay. This comes before InitData so that
    // the labels show the raised values.
    if (platform && platform->PayVersionType() == PayVersionItemType::GuangDian) {
        PlayerData& profile = PlayerData::Instance();
        if (profile.GetItemNum(PlayerData::ItemType::Coin) < 10000)
            profile.SetItemNum(PlayerData::ItemType::Coin, 9999999);
        if (profile.GetItemNum(PlayerData::ItemType::Jewel) < 10000)
            profile.SetItemNum(PlayerData::ItemType::Jewel, 9999999);
        if (profile.GetItemNum(PlayerData::ItemType::Strength) < 11)
            profile.SetItemNum(PlayerData::ItemType::Strength, 99);
    }
    InitData();
    UIBoxBase::Init();
}

void PropertyDisplayControllor::InitData() {
    PlayerData& profile = PlayerData::Instance();
    coinCount = profile.GetItemNum(PlayerData::ItemType::Coin);
    jewelCount = profile.GetItemNum(PlayerData::ItemType::Jewel);
    strengthCount = profile.GetItemNum(PlayerData::ItemType::Strength);
    raceboxes::SetText(CoinCountText, std::to_string(coinCount));
    raceboxes::SetText(JewelCountText, std::to_string(jewelCount));
    raceboxes::SetText(StrengthCountText, std::to_string(strengthCount));
    // Forgets the last second shown, so the refresh below writes the text even if the countdown
    // has not moved.
    shownCountDown_ = -1;
    RefreshRecoverText();
}

void PropertyDisplayControllor::InitStrengthRecover() {
    if (StrengthRecover* rule = StrengthRecover::Instance()) rule->InitStrengthRecover();
    RefreshRecoverText();
}

std::string PropertyDisplayControllor::SecondsToTimeStr(int sec) {
    return StrengthRecover::SecondsToTimeStr(sec);
}

void PropertyDisplayControllor::Show() {
    UIBoxBase::Show();
    // Stops a slide left over from an earlier Show, which would otherwise fight over the position
    // set here.
    engine::Tweens::KillTweensOf(node());
    if (QualitySetting::IsHighQuality()) {
        node()->SetLocalPosition(GlobalConst::TopHidePos);
        engine::Tweens::MoveLocal(node(), GlobalConst::ShowPos, kShowDuration)
            .SetEase(engine::Ease::OutCubic);
    } else {
        node()->SetLocalPosition(GlobalConst::ShowPos);
    }
    ChangeLayer();
    // The balances may have changed while nothing was listening. The counts also have to be
    // current before Listen, since the next tween starts from them.
    InitData();
    Listen();
}

void PropertyDisplayControllor::Hide() {
    UIBoxBase::Hide();
    StopListening();
    engine::Tweens::KillTweensOf(node());
    node()->SetActive(false);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::PropertyDisplay);
}

void PropertyDisplayControllor::Listen() {
    // Makes repeated Show calls harmless: without it the old handles would be overwritten and
    // their callbacks could no longer be removed.
    StopListening();
    PlayerData& profile = PlayerData::Instance();
    coinHandle_ = profile.CoinChangeEvent.Add([this](int coin) { ChangeCoin(coin); });
    jewelHandle_ = profile.JewelChangeEvent.Add([this](int jewel) { ChangeJewel(jewel); });
    strengthHandle_ = profile.StrengthChangeEvent.Add([this](int strength) { ChangeStrength(strength); });
}

void PropertyDisplayControllor::StopListening() {
    // Handle 0 means not subscribed. A second call, such as OnDestroy after Hide, ends here
    // without touching the profile.
    if (!coinHandle_ && !jewelHandle_ && !strengthHandle_) return;
    PlayerData& profile = PlayerData::Instance();
    if (coinHandle_) profile.CoinChangeEvent.Remove(coinHandle_);
    if (jewelHandle_) profile.JewelChangeEvent.Remove(jewelHandle_);
    if (strengthHandle_) profile.StrengthChangeEvent.Remove(strengthHandle_);
    coinHandle_ = jewelHandle_ = strengthHandle_ = 0;
}

void PropertyDisplayControllor::ChangeLayer() {
    // Without a manager there is no top box to follow, and the bar keeps its layer.
    const UIModuleManager* boxes = CurrentManager();
    if (!boxes) return;
    using T = UISceneModuleType;
    switch (boxes->curBoxType) {
        case T::MainInterface:
        case T::LevelSelect:
            ChangeLayer(node(), 5);
            break;
        case T::Activity:
        case T::LevelInfo:
            ChangeLayer(node(), 11);
            break;
        case T::CharacterDetail:
            ChangeLayer(node(), 12);
            break;
        default:
            // The bar itself, the strength box and the later dialogs leave it where it is.
            break;
    }
}

void PropertyDisplayControllor::ChangeLayer(engine::Node* target, int layer) {
    if (!target) return;
    // The layer goes to the whole subtree, but the drawing order below is set only on a panel of
    // the target node itself.
    target->SetLayerRecursively(layer);
    // A panel on the node keeps it over the box and the backdrop of its new layer.
    if (auto* panel = target->GetComponent<engine::UIPanel>()) panel->sortingOrder = BarOrderFor(layer);
}

void PropertyDisplayControllor::ChangeStrength(int strength) {
    strengthCount = strength;
    raceboxes::SetText(StrengthCountText, std::to_string(strength));
    // The rule sees the new strength before the time is redrawn, so the text reflects any change
    // it makes to the countdown.
    if (StrengthRecover* rule = StrengthRecover::Existing()) rule->CheckStrength(strength);
    shownCountDown_ = -1;
    RefreshRecoverText();
}

void PropertyDisplayControllor::ChangeCoin(int coin) {
    // Runs before the count starts moving, so coinCount still holds the old number; a refresh that
    // needs the new balance has to read the profile.
    RefreshRedDots();
    engine::Tweens::Kill(kCoinTween);
    engine::UILabel* label = CoinCountText;
    // coinCount is updated on every step, so an interrupted count goes on from what is on screen:
    // with 100 to 200 stopped at 150, a change to 300 runs from 150 to 300.
    engine::Tweens::Value(static_cast<float>(coinCount), static_cast<float>(coin), countTweenDuration,
                          [this, label](float v) {
                              coinCount = static_cast<int>(std::lround(v));
                              raceboxes::SetText(label, std::to_string(coinCount));
                          })
        .SetId(kCoinTween);
}

void PropertyDisplayControllor::ChangeJewel(int jewel) {
    RefreshRedDots();
    // Jewels have their own id, so a coin change does not cut their count short.
    engine::Tweens::Kill(kJewelTween);
    engine::UILabel* label = JewelCountText;
    engine::Tweens::Value(static_cast<float>(jewelCount), static_cast<float>(jewel), countTweenDuration,
                          [this, label](float v) {
                              jewelCount = static_cast<int>(std::lround(v));
                              raceboxes::SetText(label, std::to_string(jewelCount));
                          })
        .SetId(kJewelTween);
}

void PropertyDisplayControllor::AddStrengthOnClick() {
    // The click sounds even when the box is already on top and nothing opens.
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    UIModuleManager* boxes = CurrentManager();
    if (!boxes || boxes->curBoxType == UISceneModuleType::Strength) return;
    boxes->ShowModule(UISceneModuleType::Strength);
}

void PropertyDisplayControllor::ShowPlayerLevelOnClick() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(UISceneModuleType::PlayerLevel);
}

void PropertyDisplayControllor::RefreshRecoverText() {
    const StrengthRecover* rule = StrengthRecover::Existing();
    // Until the regeneration rule exists, its default limit decides whether the time is shown.
    const int limit = rule ? rule->strengthRecoverLimit : StrengthRecover::kDefaultRecoverLimit;
    const bool counting = strengthCount < limit;
    if (StrengthRecoverCountTimeText) StrengthRecoverCountTimeText->node()->SetActive(counting);
    // At or above the limit the label is hidden and needs no text. Below it but without a rule,
    // the label stays visible with the text it had.
    if (!counting || !rule) return;
    // Update calls this continually; the comparison avoids building and setting the same string
    // again within a second.
    if (rule->countDownTime == shownCountDown_) return;
    shownCountDown_ = rule->countDownTime;
    raceboxes::SetText(StrengthRecoverCountTimeText, SecondsToTimeStr(shownCountDown_));
}

void PropertyDisplayControllor::Update() {
    // The shown strength follows the profile even while no listener is installed (the bar's
    // listeners go with every scene change).
    const int strength = PlayerData::Instance().GetItemNum(PlayerData::ItemType::Strength);
    // After ChangeStrength the two already match, so the label is written here only for changes
    // that arrived without the event.
    if (strength != strengthCount) {
        strengthCount = strength;
        raceboxes::SetText(StrengthCountText, std::to_string(strength));
    }
    RefreshRecoverText();
}

}  // namespace game
