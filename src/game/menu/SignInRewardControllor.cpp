/*
 * Grants the rewards of a claimed day and shows them in a dialog. InitData does the granting while
 * it fills the slots, so the button only closes the box and reports back to the sign-in box.
 * GrantDay is separate, so the sign-in box can pay out without this dialog.
 */
#include "game/menu/SignInRewardControllor.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/SignInData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/menu/SignInControllor.h"
#include "game/profile/PlayerData.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using Sound = AudioManger::SoundName;

std::string SignInRewardControllor::HintText(const std::vector<SignInRewardEntry::Grant>& grants) {
    std::string hint = kHintStart;
    for (size_t i = 0; i < grants.size(); ++i) {
        // Separators go only between entries; with no grants the hint is just its opening text.
        if (i > 0) hint += kHintSeparator;
        hint += grants[i].HintText();
    }
    return hint;
}

SignInRewardControllor::Granted SignInRewardControllor::GrantDay(int day) {
    Granted out;
    // Read once: a car granted by this day must not turn a later entry of the same type into
    // its fallback.
    const std::vector<int> owned = PlayerData::Instance().GetModelState();
    for (const SignInRewardEntry& entry : SignInRewardEntry::ForDay(day)) {
        SignInRewardEntry::Grant grant = entry.Resolve(owned);
        SignInRewardEntry::Give(grant);
        // Moved only after Give has used it.
        out.grants.push_back(std::move(grant));
    }
    out.hint = HintText(out.grants);
    return out;
}

void SignInRewardControllor::Awake() {
    Instance = this;
}

void SignInRewardControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SignInRewardControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

void SignInRewardControllor::Show() {
    open_ = true;
    UIBoxBase::Show();
}

void SignInRewardControllor::Hide() {
    UIBoxBase::Hide();
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::SignInReward);
}

void SignInRewardControllor::Back() {
    // Leaving by the back key takes the same path as the button, so the sign-in box still hears
    // that the rewards were closed.
    GetOnClick();
}

void SignInRewardControllor::InitData(int day) {
    index = day;
    const SignInData& table = SignInData::Instance();
    rewardIdArr = table.GetRewardId(day);
    rewardCountArr = table.GetRewardCount(day);
    modelState = PlayerData::Instance().GetModelState();
    // Pays out on every call, so InitData must run once per claim and not to refresh the display.
    const Granted granted = GrantDay(day);
    hasModel = false;
    for (size_t i = 0; i < Contents.size(); ++i) {
        const bool used = i < granted.grants.size();
        raceboxes::SetShown(Contents[i], used);
        if (!used) continue;
        const SignInRewardEntry::Grant& g = granted.grants[i];
        // Set when at least one displayed grant carries a model id above 0.
        hasModel = hasModel || g.modelId > 0;
        if (i < iconImages.size() && iconImages[i]) iconImages[i]->spriteName = g.icon;
        if (i < countTexts.size()) raceboxes::SetText(countTexts[i], g.CountText());
    }
    // Slots side by side, centred on the box.
    const float gap = 170.f;
    const size_t shown = std::min(granted.grants.size(), Contents.size());
    // Offsets are counted from the middle slot position: three slots land at -170, 0 and 170, two
    // at -85 and 85, one at 0.
    for (size_t i = 0; i < shown; ++i)
        if (Contents[i])
            Contents[i]->SetLocalPosition(
                engine::Vec3((static_cast<float>(i) - (static_cast<float>(shown) - 1.f) * 0.5f) * gap,
                             Contents[i]->localPosition().y, 0.f));
    raceboxes::SetText(textRewardHint, granted.hint);
}

void SignInRewardControllor::GetOnClick() {
    raceboxes::Play(Sound::ButtonClick);
    // A second press while the box goes away closes nothing more.
    if (!open_) return;
    // Cleared before Hide, and set again only by Show, so one showing reports its closing once.
    open_ = false;
    Hide();
    raceboxes::Play(Sound::CashMachine);
    // Comes after this box is hidden, because RewardClosed may hide the sign-in box and start the
    // menu's guide hooks.
    if (SignInControllor* signIn = SignInControllor::Instance) signIn->RewardClosed();
}

}  // namespace game
