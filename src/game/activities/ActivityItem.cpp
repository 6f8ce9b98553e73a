/*
 * Fills one list entry from its table row and decides whether it offers a way into the activity.
 * Init copies the icon and texts, turns the row's box name into a module type, gives the go button
 * a link to that box and then sets the button state. SetBtnState can run again later by itself,
 * because it reads the platform switches afresh and depends only on the target Init stored.
 * GoOnClick hands that same target to the current module manager.
 */
#include "game/activities/ActivityItem.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/TextLayer.h"
#include "game/data/ActivityData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/UIBoxLink.h"
#include "game/ui/UIModuleManager.h"

namespace game {
namespace {

// The table's text as one paragraph, wrapped anew to the field's width.
std::string Rewrapped(std::string text, int lineWidth) {
    // Line breaks from the table go first; left in, they would mix with those of the new wrapping.
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return lineWidth > 1 ? TextLayer::WarpWord(text, lineWidth) : text;
}

}  // namespace

void ActivityItem::Init(int rowIndex) {
    index = rowIndex;
    const ActivityData& table = ActivityData::Instance();
    SetIconImage(table.GetIconName(index));
    SetTitleText(table.GetTitle(index));
    SetDescText(table.GetDesc(index));
    const std::string target = table.GetSceneModuleType(index);
    if (!ParseUISceneModuleType(target, &goSceneModuleType)) {
        engine::Log::Warning("ActivityData row " + std::to_string(index) + " names no box (\"" + target +
                             "\"); its entry offers no go button");
        // The main interface has no case in ActivitySwitchedOn, so this fallback leaves the entry
        // on its gray button.
        goSceneModuleType = UISceneModuleType::MainInterface;
    }
    // The go button's link hides it, like any button to a box this build does not have.
    if (goGetButton) {
        auto* link = goGetButton->GetComponent<UIBoxLink>();
        // An existing link is reused, so a repeated Init does not stack a second one on the
        // button.
        if (!link) link = goGetButton->AddComponent<UIBoxLink>();
        link->target = goSceneModuleType;
    }
    // Comes after the link has its target, since the state depends on UIBoxLink::Usable for this
    // same button.
    SetBtnState();
}

bool ActivityItem::ActivitySwitchedOn(UISceneModuleType target) {
    const PlatformSetting* platform = PlatformSetting::Instance();
    // Without platform settings every activity counts as switched off.
    if (!platform) return false;
    switch (target) {
        case UISceneModuleType::ExchangeActivity:
            return platform->isOpenExchangeActivity;
        case UISceneModuleType::LuckyNumbers:
            return platform->isOpenLuckyNumbersActivity;
        case UISceneModuleType::GamePlayingActivity:
            return platform->isOpenGamePlayingActivity;
        case UISceneModuleType::ClearanceRedPaper:
            return platform->isOpenClearanceRedPaper;
        default:
            return false;
    }
}

void ActivityItem::SetBtnState() {
    // Both conditions must hold: the activity is switched on and the button's link is usable. The
    // two buttons get opposite values, so one replaces the other in the entry.
    const bool open = ActivitySwitchedOn(goSceneModuleType) && UIBoxLink::Usable(goGetButton);
    raceboxes::SetShown(goGetButton, open);
    raceboxes::SetShown(grayGetButton, !open);
}

void ActivityItem::SetIconImage(const std::string& name) {
    if (IconImage) IconImage->spriteName = name;
}

void ActivityItem::SetTitleText(const std::string& text) {
    raceboxes::SetText(TitleText, Rewrapped(text, titleLineWidth));
}

void ActivityItem::SetDescText(const std::string& text) {
    raceboxes::SetText(DescText, Rewrapped(text, descLineWidth));
}

void ActivityItem::GoOnClick() {
    raceboxes::Play(AudioManger::SoundName::ButtonClick);
    if (UIModuleManager* boxes = UIModuleManager::Current()) boxes->ShowModule(goSceneModuleType);
}

}  // namespace game
