/*
 * Builds the level map and runs it while it is open. Init settles which level is next, loads the
 * button positions, and lays out zones, roads and pooled buttons from them. Show hides the main
 * menu, scrolls to the next level and schedules two delayed steps, the automatic level-info box
 * and the first focus; Hide cancels both and brings the menu back. Levels count from 1 but items_
 * and the positions from 0, so level n is at index n − 1. CurChallengeLevel decides which buttons
 * are passed, current or locked, and how far the focus may travel.
 */
#include "game/menu/LevelSelectControllor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PoolManager.h"
#include "engine/SpawnPool.h"
#include "engine/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/data/LevelData.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/LevelItemJsonData.h"
#include "game/menu/LevelSelectItem.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/profile/PlayerData.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

// The road between two buttons: its width, and how far it runs under each button.
constexpr float kRoadWidth = 54.f;
constexpr float kRoadOverlap = 10.f;
// The theme zones behind the road: their height, and how far the first and last reach out.
constexpr float kZoneHeight = 560.f;
constexpr float kZoneMargin = 600.f;
// The first zone's name stands this far left of the first button (near enough that it is wholly
// on screen at the map's left end).
constexpr float kFirstSignOffset = 120.f;

// Stays silent when there is no audio manager, so callers need no check of their own.
void Play(AudioManger::SoundName sound) {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(sound);
}

// "level_snow" → "Snow".
std::string ThemeTitle(const std::string& icon) {
    // rfind with start 0 can only match at the very beginning, which makes it a prefix test. A
    // name without the prefix is kept whole.
    std::string name = icon.rfind("level_", 0) == 0 ? icon.substr(6) : icon;
    // The cast matters: toupper is undefined for negative values, which a plain char can hold.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// A theme's tint on the map.
engine::Vec4 ThemeColor(const std::string& icon) {
    if (icon == "level_harbour") return {0.36f, 0.62f, 0.86f, 1.f};
    if (icon == "level_canyon") return {0.93f, 0.66f, 0.38f, 1.f};
    if (icon == "level_snow") return {0.82f, 0.9f, 0.98f, 1.f};
    if (icon == "level_forest") return {0.46f, 0.76f, 0.42f, 1.f};
    if (icon == "level_neon") return {0.5f, 0.36f, 0.78f, 1.f};
    if (icon == "level_volcano") return {0.72f, 0.34f, 0.3f, 1.f};
    // A theme without a tint of its own gets neutral grey, so its zone still shows on the map.
    return {0.7f, 0.74f, 0.8f, 1.f};
}

}  // namespace

void LevelSelectControllor::Awake() {
    Instance = this;
}

void LevelSelectControllor::OnDestroy() {
    // Cleared only while it still points here, so a box that has already taken over as Instance is
    // not lost when the old one goes.
    if (Instance == this) Instance = nullptr;
    // Without this the focus would go on calling SelectNext on a destroyed box.
    if (FocusNavigation::Current == this) FocusNavigation::Current = nullptr;
}

void LevelSelectControllor::Init() {
    Instance = this;
    PlayerData& profile = PlayerData::Instance();
    const int maxLevel = GlobalConst::MaxLevel();
    // This build opens every level once the first few are done.
    const PlatformSetting* platform = PlatformSetting::Instance();
    if (platform && platform->payVersionType == PayVersionItemType::GuangDian &&
        profile.GetCurrentChallengeLevel() > 4) {
        for (int level = profile.GetCurrentChallengeLevel(); level <= maxLevel; ++level)
            profile.SetLevelStarState(level, 0);
        profile.SetCurrentChallengeLevel(maxLevel);
    }
    // Read only after the block above, so that the map uses a level raised there.
    CurChallengeLevel = profile.GetCurrentChallengeLevel();
    // A damaged profile value must neither lock every level nor open levels that do not exist.
    if (maxLevel > 0 && (CurChallengeLevel < 1 || CurChallengeLevel > maxLevel)) {
        engine::Log::Warning("LevelSelect: the challenge level " + std::to_string(CurChallengeLevel) +
                             " is no level; the map shows level " +
                             std::to_string(std::clamp(CurChallengeLevel, 1, maxLevel)) + " as the next");
        // Corrects the map's copy only; the profile keeps its value. With 40 levels, 0 becomes 1
        // and 99 becomes 40. The maxLevel > 0 test above is needed because std::clamp is undefined
        // when its lower bound exceeds the upper.
        CurChallengeLevel = std::clamp(CurChallengeLevel, 1, maxLevel);
    }

    const std::vector<engine::Vec3> positions = LevelItemJsonData::Load();
    const int layoutCount = static_cast<int>(positions.size());
    // The shorter of the two wins: 30 positions for 40 levels give 30 buttons. This keeps the
    // builders from reading past the positions or asking for levels that do not exist.
    const int count = std::min(layoutCount, maxLevel);
    if (layoutCount != maxLevel)
        engine::Log::Warning("LevelSelect: the map has " + std::to_string(layoutCount) +
                             " level buttons for " + std::to_string(maxLevel) + " levels; " +
                             std::to_string(count) + " are shown");
    BuildRoad(positions, count);
    BuildItems(positions, count);
    // The map's pieces are made after the box got its render layer; the map draws over the box's
    // sky and under its top bar.
    if (ItemContainer) ItemContainer->SetLayerRecursively(node()->layer());
    const auto* rootPanel = GetComponent<engine::UIPanel>();
    // Orders are counted from the box's own panel, so the stacking holds whatever order the box
    // was given: at 10, the map gets 11 and the top bar 12.
    const int order = rootPanel ? rootPanel->sortingOrder : 0;
    if (scrollArea) {
        if (auto* panel = scrollArea->GetComponent<engine::UIPanel>()) panel->sortingOrder = order + 1;
    }
    if (engine::Node* bar = node()->Find("TopBar")) {
        if (auto* panel = bar->GetComponent<engine::UIPanel>()) panel->sortingOrder = order + 2;
    }
    if (DianJiPS) DianJiPS->node()->SetActive(false);
    if (engine::Node* back = node()->FindDeep(kBackButtonName))
        backButton_ = back->GetComponent<engine::UIButton>();
    UIBoxBase::Init();
}

// Spawns one button per level and puts it in one of three states: passed, current or locked.
// Buttons are added to items_ in level order, which LevelButton and FocusCurrentLevel rely on. If
// a spawn fails, the list ends early, so code that indexes it must check its size.
void LevelSelectControllor::BuildItems(const std::vector<engine::Vec3>& positions, int count) {
    items_.clear();
    if (!LevelItemContainer || !world()) return;
    PlayerData& profile = PlayerData::Instance();
    const std::vector<int> stars = profile.GetLevelStarState();
    const int maxLevel = GlobalConst::MaxLevel();
    // At the last level CurChallengeLevel cannot rise further, so the number of star entries tells
    // whether that level is done. With 40 levels and CurChallengeLevel 40, 39 entries leave level
    // 40 current, while 40 entries make it passed.
    const bool allPassed = CurChallengeLevel == maxLevel && static_cast<int>(stars.size()) == maxLevel;
    const LevelData& levels = LevelData::Instance();
    engine::SpawnPool& pool = world()->pools().Get(kItemPool);
    for (int i = 0; i < count; ++i) {
        engine::Node* n = pool.Spawn(kItemTemplate, LevelItemContainer);
        auto* item = n ? n->GetComponent<LevelSelectItem>() : nullptr;
        if (!item) {
            engine::Log::Error(std::string("LevelSelect: no \"") + kItemTemplate +
                               "\" template to make level buttons");
            return;
        }
        itemTran = n;
        // SetCenterPosition finds a button by this name, so the two must build it the same way.
        n->SetName(std::string(kItemTemplate) + std::to_string(i + 1));
        // Scripts and the focus tell the buttons apart by name.
        if (item->goLevelButton)
            item->goLevelButton->SetName(std::string(kButtonName) + std::to_string(i + 1));
        n->SetActive(true);
        n->SetLocalPosition(positions[static_cast<size_t>(i)]);
        n->SetLocalScale(engine::Vec3(1.f));
        item->SetLevelText(i + 1);
        const std::string icon = levels.GetLevelIcon(i + 1);
        item->SetIconHeadImage(icon);
        item->SetIconHeadGrayImage(icon);
        // The node comes from a pool and may carry an earlier state. Lock and sparkles are cleared
        // here because only the locked and the current branch set them again.
        item->SetLockFlag(false);
        if (item->LevelPS) item->LevelPS->node()->SetActive(false);
        // With CurChallengeLevel 5, indices 0 to 3 (levels 1 to 4) are passed, index 4 is current,
        // and the rest are locked.
        if (i < CurChallengeLevel - 1 || allPassed) {
            if (i >= static_cast<int>(stars.size())) {
                engine::Log::Error("star State");
            } else {
                const int got = stars[static_cast<size_t>(i)];
                item->SetIconImage(got >= LevelSelectItem::kMaxStars ? LevelSelectItem::kFacePassed3
                                                                     : LevelSelectItem::kFacePassed);
                if (got >= LevelSelectItem::kMaxStars) {
                    item->HideHeadIcons();
                } else {
                    item->ShowHeadIcon(true);
                }
                item->SetButtonEnable(true);
                item->ShowStar(true);
                item->SetStarCount(got);
            }
        } else if (i == CurChallengeLevel - 1) {
            item->ShowHeadIcon(true);
            item->SetIconImage(LevelSelectItem::kFaceCurrent);
            item->SetButtonEnable(true);
            item->ShowStar(false);
            item->ShowLevelPS();
        } else {
            item->ShowHeadIcon(false);
            item->SetIconImage(LevelSelectItem::kFaceLocked);
            item->SetLockFlag(true);
            item->SetButtonEnable(false);
            item->ShowStar(false);
        }
        items_.push_back(item);
    }
}

// Draws the ground zones first, then the road pieces between neighbouring buttons. It uses the
// same positions and count as BuildItems, so the road ends meet the buttons.
void LevelSelectControllor::BuildRoad(const std::vector<engine::Vec3>& positions, int count) {
    if (!RoadItemContainer || !world() || count <= 0) return;
    engine::World& w = *world();
    const LevelData& levels = LevelData::Instance();
    // The theme zones: one stretch of ground per run of levels with the same picture.
    int first = 0;
    // Runs one step past the last index so that the final run is closed too. With levels 1 to 3
    // harbour and 4 to 5 snow, i = 3 closes the first zone and i = 5 the second.
    for (int i = 1; i <= count; ++i) {
        // The i < count test comes first, so no icon is asked for beyond the last button.
        if (i < count && levels.GetLevelIcon(i + 1) == levels.GetLevelIcon(first + 1)) continue;
        const std::string icon = levels.GetLevelIcon(first + 1);
        // A border lies midway between the two buttons around it: buttons at x = 600 and 800 meet
        // at 700. The zone before it computes its right edge from the same pair, so both agree.
        const float left =
            first == 0
                ? positions[0].x - kZoneMargin
                : (positions[static_cast<size_t>(first - 1)].x + positions[static_cast<size_t>(first)].x) *
                      0.5f;
        const float right =
            i == count
                ? positions[static_cast<size_t>(count - 1)].x + kZoneMargin
                : (positions[static_cast<size_t>(i - 1)].x + positions[static_cast<size_t>(i)].x) * 0.5f;
        engine::Node* zone = w.CreateNode("Zone" + std::to_string(first + 1), RoadItemContainer);
        zone->SetLocalPosition(engine::Vec3((left + right) * 0.5f, -20.f, 0.f));
        auto* ground = zone->AddComponent<engine::UISprite>("map_zone");
        // The 2 extra units push each edge out by 1, so neighbouring zones overlap slightly and no
        // gap shows at the border.
        ground->size = engine::Vec2(right - left + 2.f, kZoneHeight);
        ground->color = ThemeColor(icon);
        ground->depth = 0;
        engine::Node* title = w.CreateNode("ZoneTitle", zone);
        // The zone's name stands at its start, below the road, like a sign at a border.
        const float signX = first == 0 ? positions[0].x - kFirstSignOffset : left;
        // The title is a child of the zone, so the zone's centre is subtracted. With the first
        // button at x = 0 and the zone from −600 to 700, the sign at −120 gets the local x −170.
        title->SetLocalPosition(engine::Vec3(signX - (left + right) * 0.5f, -kZoneHeight * 0.5f + 34.f, 0.f));
        auto* label = title->AddComponent<engine::UILabel>();
        label->fontSize = 30.f;
        label->outline = true;
        label->depth = 1;
        label->color = engine::Vec4(1.f, 1.f, 1.f, 0.9f);
        label->SetText(ThemeTitle(icon));
        // The level that ended this run begins the next one.
        first = i;
    }
    // The road, one straight piece from each button to the next.
    for (int i = 0; i + 1 < count; ++i) {
        const engine::Vec3 a = positions[static_cast<size_t>(i)];
        const engine::Vec3 b = positions[static_cast<size_t>(i + 1)];
        const engine::Vec2 d(b.x - a.x, b.y - a.y);
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Two buttons on the same spot have no direction between them, so no piece is made.
        if (length <= 0.f) continue;
        engine::Node* piece = w.CreateNode("Road" + std::to_string(i + 1), RoadItemContainer);
        piece->SetLocalPosition(engine::Vec3((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0.f));
        // atan2 gives radians and the node takes degrees, hence the factor 180/π. A step of (100,
        // 100) turns the piece by 45°.
        piece->SetLocalEulerAngles(engine::Vec3(0.f, 0.f, std::atan2(d.y, d.x) * 57.29578f));
        auto* road = piece->AddComponent<engine::UISprite>("map_road");
        // Buttons 200 apart get a piece 220 long, 10 under each end, so no gap opens beside a
        // button.
        road->size = engine::Vec2(length + kRoadOverlap * 2.f, kRoadWidth);
        // Above the ground (0) and the zone's name (1).
        road->depth = 2;
    }
}

void LevelSelectControllor::Show() {
    // The currency bar comes up to this box's layer.
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
    UIBoxBase::Show();
    node()->SetLocalPosition(GlobalConst::ShowPos);
    if (scrollArea) {
        // The clip area follows what the screen really shows instead of the template's fixed size,
        // and is read anew at each Show in case that has changed.
        if (auto* panel = scrollArea->GetComponent<engine::UIPanel>())
            panel->clipSize = engine::UIRoot::VisibleSize();
    }
    ShowMainMenu(false);
    FocusNavigation::Current = this;
    SetCenterPosition(nullptr);
    // Cancelling first keeps a second Show without a Hide in between from leaving two calls
    // pending; the same goes for the focus call below.
    CancelInvoke("DelayedCheck");
    Invoke("DelayedCheck", kAutoOpenDelay, [this] { DelayedCheck(); });
    CancelInvoke("FocusCurrentLevel");
    Invoke("FocusCurrentLevel", kFocusDelay, [this] { FocusCurrentLevel(); });
}

// Takes a level number counted from 1, and gives null for a level without a button, so callers may
// pass a value out of range.
engine::UIButton* LevelSelectControllor::LevelButton(int level) const {
    if (level < 1 || level > static_cast<int>(items_.size())) return nullptr;
    engine::Node* n = items_[static_cast<size_t>(level - 1)]->goLevelButton;
    return n ? n->GetComponent<engine::UIButton>() : nullptr;
}

// Moves the focus along the levels for a key step. True means the step was dealt with here, even
// if the focus stayed put; false leaves it to the caller.
bool LevelSelectControllor::SelectNext(engine::UIButton* focused, int xInc, int yInc) {
    PublicSceneObject* input = PublicSceneObject::Existing();
    UIManager* boxes = UIManager::Instance;
    if (!input || !boxes || boxes->curBoxType != UISceneModuleType::LevelSelect || !focused) return false;
    // Locked levels lie beyond this number, so the focus cannot reach them.
    const int playable = std::min(CurChallengeLevel, static_cast<int>(items_.size()));
    engine::UIButton* target = nullptr;
    if (focused == backButton_) {
        // Down or right from the back button leads to the furthest playable level; other
        // directions keep the focus where it is.
        if (yInc < 0 || xInc > 0) target = LevelButton(playable);
    } else if (const auto* item = focused->node()->GetComponentInParent<LevelSelectItem>()) {
        if (yInc > 0) {
            target = backButton_;
        } else if (xInc != 0) {
            // At level 5 of 5 playable, a step right is clamped back to 5, which is the focused
            // button, so nothing moves. The inner max keeps the clamp's bounds in order when no
            // button exists.
            target = LevelButton(std::clamp(item->levelId + xInc, 1, std::max(1, playable)));
        }
    } else {
        // Not one of the map's buttons (the currency bar's): the grid knows its way.
        return false;
    }
    if (target && target != focused) input->focusPoint.SetCurrentFocusItem(target);
    return true;
}

void LevelSelectControllor::FocusCurrentLevel() {
    // After the focus has found this box's buttons, it starts on the level to play next.
    PublicSceneObject* input = PublicSceneObject::Existing();
    UIManager* boxes = UIManager::Instance;
    // This runs after a delay, and another box may have come to the front meanwhile; its focus
    // must not be taken away.
    if (!input || !boxes || boxes->curBoxType != UISceneModuleType::LevelSelect) return;
    // When nothing is focused, none is forced on the player.
    if (!input->focusPoint.curFocusItem) return;
    const int index = CurChallengeLevel - 1;
    // The challenge level can lie beyond the buttons when the layout has fewer entries than there
    // are levels.
    if (index < 0 || index >= static_cast<int>(items_.size()) ||
        !items_[static_cast<size_t>(index)]->goLevelButton)
        return;
    auto* button = items_[static_cast<size_t>(index)]->goLevelButton->GetComponent<engine::UIButton>();
    if (button) input->focusPoint.SetCurrentFocusItem(button);
}

// For a player still below kAutoOpenBelowLevel, opens the level-info box of the next level without
// a press. InitData comes before ShowModule so that the box appears with this level's contents.
void LevelSelectControllor::DelayedCheck() {
    if (GlobalConst::ShowModuleType == UISceneModuleType::LevelInfo ||
        CurChallengeLevel >= kAutoOpenBelowLevel)
        return;
    LevelInfoControllor* info = LevelInfoControllor::Instance;
    UIManager* boxes = UIManager::Instance;
    if (!info || !boxes) return;
    info->InitData(CurChallengeLevel);
    boxes->ShowModule(UISceneModuleType::LevelInfo);
}

void LevelSelectControllor::ShowMainMenu(bool show) {
    UIManager* boxes = UIManager::Instance;
    if (!boxes) return;
    // Switches only the menu's root node and does not go through the box manager, so the menu is
    // not shown or hidden as a module. Show and Hide must therefore call this in pairs.
    if (engine::Node* menu = boxes->GetBoxRoot(UISceneModuleType::MainInterface)) menu->SetActive(show);
}

void LevelSelectControllor::Hide() {
    // Has to be cancelled, or leaving the map quickly would still open the level-info box over the
    // main menu.
    CancelInvoke("DelayedCheck");
    CancelInvoke("FocusCurrentLevel");
    if (FocusNavigation::Current == this) FocusNavigation::Current = nullptr;
    node()->SetActive(false);
    // Parks the box away from its shown place; Show moves it back to ShowPos.
    node()->SetLocalPosition(GlobalConst::TopHidePos);
    ShowMainMenu(true);
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::LevelSelect);
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance) bar->ChangeLayer();
}

void LevelSelectControllor::Back() {
    BackOnClick();
}

void LevelSelectControllor::BackOnClick() {
    Play(AudioManger::SoundName::ButtonClick);
    Hide();
}

void LevelSelectControllor::SetCenterPosition(engine::Node* item) {
    if (!ItemContainer || !LevelItemContainer) return;
    // Without an item, or with a node that belongs to no level button, the map centres on the
    // level to play next.
    int target = CurChallengeLevel;
    if (item) {
        if (const auto* level = item->GetComponentInParent<LevelSelectItem>()) target = level->levelId;
    }
    engine::Node* button = LevelItemContainer->Find(std::string(kItemTemplate) + std::to_string(target));
    // If that level has no button, the map stays where it is.
    if (!button) return;
    float x = button->localPosition().x;
    engine::Vec3 at = ItemContainer->localPosition();
    // The content moves left by the button's x, but no further than its end. With contentLength
    // 5000 and visibleLength 1280, a button at 900 gives −900 and one at 4800 gives −3720; a
    // button left of 0 gives 0.
    at.x = x >= 0.f ? -std::min(x, contentLength - visibleLength) : 0.f;
    // The scroll view's offset and the node's position are set to the same value, so that the two
    // agree when the next drag begins.
    if (scrollArea) scrollArea->SetScrollOffset(engine::Vec2(at.x, at.y));
    ItemContainer->SetLocalPosition(at);
}

// Takes a world position, because the burst hangs under the top bar and not under the scrolled
// map. The node is activated before Play since Init left it switched off.
void LevelSelectControllor::PlayDianJiPS(const engine::Vec3& position) {
    if (!DianJiPS) return;
    DianJiPS->node()->SetActive(true);
    DianJiPS->node()->SetPosition(position);
    DianJiPS->Play();
}

}  // namespace game
