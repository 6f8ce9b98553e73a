/*
 * Turns the level table's award text into typed rewards, pays out those of newly reached stars,
 * and shows a list of rewards in a box. The static SaveData does the paying and needs no box; it
 * hands back what it credited, and whoever wants it listed copies that into `rewards` before Show.
 * The star count stored in the profile is the guard against paying twice. Closing by button or
 * Back takes the same path through CloseOnClick to Hide.
 */
#include "game/flow/GamePassedGfitControllor.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ConvertTool.h"
#include "game/data/LevelData.h"
#include "game/flow/RaceBoxSupport.h"
#include "game/profile/ValueText.h"
#include "game/race/GameData.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/UIModuleManager.h"

namespace game {

namespace {

// Tolerates an empty slot or a missing child by returning null, so callers test the result and a
// slot may lack some of its parts.
template <class T>
T* Part(engine::Node* slot, const char* name) {
    engine::Node* child = slot ? slot->Find(name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// Entries are separated by '|' and their fields by '=', in the order name, item type, icon, count.
// An entry such as "A=B" has two fields, so it is skipped while the others are still read.
std::vector<GamePassedGfitControllor::StarReward> GamePassedGfitControllor::StarRewards(int star, int level) {
    std::vector<StarReward> list;
    const std::string text = LevelData::Instance().GetLevelAwardStarStr(star, level);
    for (const std::string& entry : ValueText::Split(text, '|')) {
        if (entry.empty()) continue;
        const std::vector<std::string> fields = ValueText::Split(entry, '=');
        StarReward reward;
        reward.star = star;
        // The size test stands first, so short-circuiting keeps fields[1] and fields[3] from being
        // read out of range. Fields past the fourth are ignored.
        bool ok = fields.size() >= 4 && PlayerData::ParseItemType(fields[1], &reward.type) &&
                  ConvertTool::TryParseInt(fields[3], reward.count) && reward.count > 0;
        if (!ok) {
            engine::Log::Error("LevelData: the award of star " + std::to_string(star) + " of level " +
                               std::to_string(level) + " has an entry \"" + entry +
                               "\" that names no item and count; it is not given");
            continue;
        }
        reward.name = fields[0];
        reward.icon = fields[2];
        list.push_back(reward);
    }
    return list;
}

// With 1 star stored and 3 reached, stores 3 and pays stars 2 and 3. Calling again with 3 returns
// an empty list and changes nothing.
std::vector<GamePassedGfitControllor::StarReward> GamePassedGfitControllor::SaveData(int level,
                                                                                     int starCount) {
    std::vector<StarReward> credited;
    PlayerData& profile = PlayerData::Instance();
    // Read before SetLevelStarState, because the loop needs the previous best to know where the
    // new stars begin.
    const int old = profile.GetLevelStarState(level);
    if (starCount <= old) return credited;
    profile.SetLevelStarState(level, starCount);
    for (int star = old + 1; star <= starCount; ++star) {
        for (const StarReward& reward : StarRewards(star, level)) {
            profile.AddItemNum(reward.type, reward.count);
            credited.push_back(reward);
        }
    }
    return credited;
}

// Without GameData the star count is 0.
std::vector<GamePassedGfitControllor::StarReward> GamePassedGfitControllor::SaveData() {
    const int stars = GameData::Instance ? GameData::Instance->StarCount : 0;
    return SaveData(PlayerData::Instance().GetSelectedLevel(), stars);
}

void GamePassedGfitControllor::Awake() {
    Instance = this;
}

void GamePassedGfitControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GamePassedGfitControllor::Init() {
    Instance = this;
    UIBoxBase::Init();
}

// Slot i takes reward i, and the slots are filled before the base class shows the box. Slots past
// the end of the list are switched off, so nothing from a longer, earlier list stays visible.
void GamePassedGfitControllor::Show() {
    for (size_t i = 0; i < rewardSlots.size(); ++i) {
        engine::Node* slot = rewardSlots[i];
        if (!slot) continue;
        const bool used = i < rewards.size();
        slot->SetActive(used);
        if (!used) continue;
        const StarReward& r = rewards[i];
        if (auto* icon = Part<engine::UISprite>(slot, "Icon")) icon->spriteName = r.icon;
        if (auto* count = Part<engine::UILabel>(slot, "Count")) count->SetText("x" + std::to_string(r.count));
        if (auto* name = Part<engine::UILabel>(slot, "Name")) name->SetText(r.name);
    }
    UIBoxBase::Show();
    raceboxes::PlaceOnScreen(*this);
}

// Besides hiding itself, the box is moved off screen and reported to the manager, if there is one,
// as a hidden module.
void GamePassedGfitControllor::Hide() {
    UIBoxBase::Hide();
    raceboxes::PlaceOffScreen(*this, GlobalConst::RightHidePos);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::GamePassedGfit);
}

// Goes through the button handler, so Back also plays the close sound.
void GamePassedGfitControllor::Back() {
    CloseOnClick();
}

void GamePassedGfitControllor::CloseOnClick() {
    raceboxes::Play(AudioManger::SoundName::CloseBtClick);
    Hide();
}

}  // namespace game
