/*
 * Checks the level map from the saved progress to what the player sees and can press: button faces
 * and locks, focus, touches, scrolling, and the layout and level tables it is built from. Progress
 * is mainly the list of stars for passed levels plus the challenge level, the one to play next;
 * tests write both before the boot. Input is pushed as key or pointer events and takes effect when
 * frames run, so a press and its release are placed in separate frames. The tests at the end cover
 * the parsing of the layout and the message box for the endless mode.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/data/LevelData.h"
#include "game/menu/LevelItemJsonData.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "menu/MenuTestSupport.h"

namespace {

using game::LevelSelectItem;
using game::UISceneModuleType;
using menutest::MenuScene;

// Asks for visibility through all parents, so an active node under a hidden one counts as not
// shown. A null node counts as hidden too.
bool Shown(const engine::Node* n) {
    return n && n->activeInHierarchy();
}

// Counts the yellow stars that are visible. The container is tested first, so a button with its
// star row switched off gives 0 whatever its stars are set to.
int StarsShown(const LevelSelectItem* item) {
    if (!Shown(item->StarContainer)) return 0;
    int n = 0;
    for (int i = 0; i < 3; ++i) n += Shown(item->YellowStarTran->Find("Star" + std::to_string(i))) ? 1 : 0;
    return n;
}

class LevelMap : public MenuScene {};

TEST_F(LevelMap, ButtonsShowStarsFacesHeadIconsAndLocksByProgress) {
    // Four levels are passed and level 5 is next. Level 4 was passed with 0 stars, which must
    // still leave it open and green: being open depends on the challenge level, not on the stars.
    profile().SetLevelStarState({3, 1, 2, 0});
    profile().SetCurrentChallengeLevel(5);
    Boot();
    boxes()->ShowModule(UISceneModuleType::LevelSelect);
    game.Frames(2);
    struct Case {
        int level;
        const char* face;
        bool headIcon, grayIcon;
        int stars;
        bool enabled, locked, particle;
    };
    // Four faces are told apart: three stars, passed with fewer, next to play, and locked. Just
    // the next level runs its particles, and a level with all three stars shows no head icon.
    const std::vector<Case> cases = {
        {1, "btn_level_color", false, false, 3, true, false, false},
        {2, "btn_level_green", true, false, 1, true, false, false},
        {3, "btn_level_green", true, false, 2, true, false, false},
        {4, "btn_level_green", true, false, 0, true, false, false},
        {5, "btn_level_yellow", true, false, 0, true, false, true},
        {6, "btn_level_gray", false, true, 0, false, true, false},
        {32, "btn_level_gray", false, true, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        LevelSelectItem* item = Level(c.level);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IconImage->spriteName, c.face);
        EXPECT_EQ(Shown(item->IconHeadImage->node()), c.headIcon);
        EXPECT_EQ(Shown(item->IconHeadGrayImage->node()), c.grayIcon);
        EXPECT_EQ(StarsShown(item), c.stars);
        EXPECT_EQ(item->goLevelButton->GetComponent<engine::UIButton>()->isEnabled, c.enabled);
        EXPECT_EQ(item->lockFlag, c.locked);
        EXPECT_EQ(Shown(item->LockImage), c.locked);
        EXPECT_EQ(item->LevelPS->isPlaying(), c.particle);
    }
    // A locked level ignores a press.
    Level(6)->LevelOnClick();
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelSelect);
    Level(3)->LevelOnClick();
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(info()->levelId, 3);
}

TEST_F(LevelMap, ANewPlayerSeesLevelOneNextAndItsInfoOpensByItself) {
    Boot();
    boxes()->ShowModule(UISceneModuleType::LevelSelect);
    // The info opens by itself a few frames after the map, not at once: after one frame the map
    // must still be the current box, and after five more the info of level 1.
    game.Frames(1);
    EXPECT_EQ(Level(1)->IconImage->spriteName, "btn_level_yellow");
    EXPECT_TRUE(Level(1)->LevelPS->isPlaying());
    for (int level = 2; level <= 32; ++level) EXPECT_TRUE(Level(level)->lockFlag) << level;
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelSelect);
    game.Frames(5);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(info()->levelId, 1);
    // Back walks info → map → the menu.
    info()->Back();
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelSelect);
    map()->Back();
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::MainInterface);
    EXPECT_FALSE(map()->node()->activeSelf());
}

// The first zone's name, at the map's left end, is wholly on screen at the sizes players use
// (it stood half off the left edge).
TEST_F(LevelMap, TheFirstZonesNameIsWhollyOnScreen) {
    Boot();
    boxes()->ShowModule(UISceneModuleType::LevelSelect);
    engine::Node* zone = map()->RoadItemContainer->Find("Zone1");
    ASSERT_NE(zone, nullptr);
    const auto* title = zone->Find("ZoneTitle")->GetComponent<engine::UILabel>();
    // The sizes mix 16:9 with the narrower 4:3 of 800x600, as the left edge of the map falls
    // differently when the aspect ratio changes.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        game.Frames(2);
        // Corner 0 gives the left edge and corner 2 the right edge, in screen pixels, so the pair
        // bounds the whole label.
        const auto corners = title->ScreenCorners();
        EXPECT_GE(corners[0].x, 0.f);
        EXPECT_LE(corners[2].x, static_cast<float>(w));
    }
    // The screen size is static state, so it is put back for the tests that follow.
    engine::Screen::SetSize(1280, 720);
}

TEST_F(LevelMap, TheFocusStartsOnTheLevelToPlayNextWalksTheRoadAndEnterOpensItsInfo) {
    profile().SetLevelStarState({2, 2, 2, 2, 2, 2});
    profile().SetCurrentChallengeLevel(7);
    Boot();
    boxes()->ShowModule(UISceneModuleType::LevelSelect);
    game.Frames(15);
    // Name of the focused button, or "none" when nothing has the focus, so a failed comparison
    // tells where the focus went.
    auto focused = [] {
        const engine::UIButton* item = game::PublicSceneObject::Instance()->focusPoint.curFocusItem;
        return item ? item->node()->name() : std::string("none");
    };
    EXPECT_EQ(focused(), "LevelBtn7");
    // The arrows walk the road among the levels open to play, up reaches Back, down comes back.
    using K = engine::KeyCode;
    // Each step starts from where the one before ended, so their order matters. Right from 7 stays
    // there because 8 is locked. Down from Back goes to 7, the level to play next, and not to 5
    // where the focus had left the road.
    const std::vector<std::pair<K, std::string>> steps = {
        {K::RightArrow, "LevelBtn7"},       {K::LeftArrow, "LevelBtn6"}, {K::LeftArrow, "LevelBtn5"},
        {K::UpArrow, "LevelSelectBackBtn"}, {K::DownArrow, "LevelBtn7"}, {K::LeftArrow, "LevelBtn6"},
        {K::RightArrow, "LevelBtn7"},
    };
    for (const auto& [key, expected] : steps) {
        // The key is held for one frame and released before the next step, so each entry counts as
        // one fresh press.
        engine::Input::PushKey(key, true);
        game.Frames();
        engine::Input::PushKey(key, false);
        game.Frames(2);
        EXPECT_EQ(focused(), expected);
    }
    // The focused level is scrolled into view.
    EXPECT_FLOAT_EQ(map()->ItemContainer->localPosition().x, -Level(7)->node()->localPosition().x);
    engine::Input::PushKey(engine::KeyCode::Return, true);
    game.Frames();
    engine::Input::PushKey(engine::KeyCode::Return, false);
    game.Frames(2);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(info()->levelId, 7);
}

// A touch at a button's centre, as a finger (or a script) gives it.
void Touch(gametest::GameWorld& game, const engine::Node* button) {
    const engine::Vec2 at = button->GetComponent<engine::UIBoxCollider>()->ScreenCenter();
    engine::Input::PushPointer(0, engine::PointerPhase::Down, at);
    game.Frames();
    engine::Input::PushPointer(0, engine::PointerPhase::Up, at);
    game.Frames(2);
}

TEST_F(LevelMap, TouchesOpenALevelAndCloseItsInfoAndADragScrollsTheMap) {
    profile().SetLevelStarState({2, 2, 2, 2, 2, 2});
    profile().SetCurrentChallengeLevel(7);
    Boot();
    boxes()->ShowModule(UISceneModuleType::LevelSelect);
    game.Frames(5);
    Touch(game, map()->LevelItemContainer->FindDeep("LevelBtn6"));
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(info()->levelId, 6);
    // Gives the info box time to open before its back button is touched.
    game.Frames(15);
    Touch(game, info()->goBackButton);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelSelect);
    // A locked level takes no touch.
    Touch(game, map()->LevelItemContainer->FindDeep("LevelBtn8"));
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelSelect);
    // Dragging the map to the left shows later levels.
    const float before = map()->ItemContainer->localPosition().x;
    // The start point is given in design units and converted, but the moves below are in screen
    // pixels: ten steps of 30 make 300 to the left.
    engine::Vec2 at = engine::UIRoot::DesignToScreen(engine::Vec2(300.f, -250.f));
    engine::Input::PushPointer(0, engine::PointerPhase::Down, at);
    game.Frames();
    for (int i = 0; i < 10; ++i) {
        at.x -= 30.f;
        // One move per frame, so the map sees a gradual drag and not a single jump.
        engine::Input::PushPointer(0, engine::PointerPhase::Move, at);
        game.Frames();
    }
    engine::Input::PushPointer(0, engine::PointerPhase::Up, at);
    game.Frames(10);
    // The map must follow for more than 200 units, which leaves slack for how the drag begins and
    // settles. Letting go must not count as a press on whatever button is under the finger, hence
    // the check of the current box.
    EXPECT_LT(map()->ItemContainer->localPosition().x, before - 200.f);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LevelSelect);
}

TEST(LevelMapProfile, ADamagedChallengeLevelStillLeavesALevelToPlay) {
    // Zero and below become level 1, and anything past the map becomes 32, its last button.
    for (int damaged : {0, -4, 9999}) {
        SCOPED_TRACE(damaged);
        // Each value gets a world of its own, since the damaged number has to be in the profile
        // before the boot. The log capture also begins before the boot, because the complaint is
        // written during it.
        gametest::GameWorld fresh;
        game::PlayerData::Instance().SetCurrentChallengeLevel(damaged);
        engine::LogCapture log;
        fresh.Boot();
        // The loading page may not exist in the first frames, so its absence counts as still
        // loading.
        fresh.FramesWhile([&] { return !fresh.Loading() || fresh.Loading()->IsShowing(); });
        fresh.Frames(10);
        game::LevelSelectControllor* levels = game::LevelSelectControllor::Instance;
        ASSERT_NE(levels, nullptr);
        const int next = damaged < 1 ? 1 : 32;
        EXPECT_EQ(levels->CurChallengeLevel, next);
        // Items are indexed from 0 while levels count from 1. The corrected level must be open, or
        // the player would have nothing to play.
        EXPECT_FALSE(levels->Items()[static_cast<size_t>(next - 1)]->lockFlag);
        EXPECT_TRUE(log.Contains("is no level"));
    }
}

// The label is padded to two digits, not cut to them: 7 becomes "07" and 10 stays as it is.
TEST(LevelSelectItemText, LevelNumbersHaveTwoDigitsAtLeast) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "01"}, {7, "07"}, {9, "09"}, {10, "10"}, {32, "32"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(LevelSelectItem::LevelLabel(level), text) << level;
}

TEST_F(LevelMap, ButtonsAreNamedAndLabelledByLevel) {
    Boot();
    EXPECT_EQ(Level(9)->LevelText->text, "09");
    EXPECT_EQ(Level(10)->LevelText->text, "10");
    EXPECT_EQ(Level(10)->levelId, 10);
}

TEST_F(LevelMap, CentringFollowsTheLevelAndStopsAtTheEndOfTheMap) {
    // Eleven passed levels make 12 the next one, far enough along the road that centring it needs
    // real scrolling.
    profile().SetLevelStarState(std::vector<int>(11, 2));
    profile().SetCurrentChallengeLevel(12);
    Boot();
    boxes()->ShowModule(UISceneModuleType::LevelSelect);
    game.Frames(1);
    const engine::Node* content = map()->ItemContainer;
    // Showing centres the level to play next.
    EXPECT_FLOAT_EQ(content->localPosition().x, -Level(12)->node()->localPosition().x);
    struct Case {
        int level;
        float x;
    };
    // Level 1 lies left of the middle; level 32 beyond 7900 − 800.
    for (const Case& c : std::vector<Case>{{1, 0.f}, {5, -620.f}, {32, -7100.f}}) {
        SCOPED_TRACE(c.level);
        // Confirms that level 32 lies past the stop, so that its -7100 comes from the clamp and
        // not from its own position. For the other levels the bound is so low that it asks
        // nothing.
        ASSERT_GT(Level(c.level)->node()->localPosition().x, c.level == 32 ? 7100.f : -1e9f);
        map()->SetCenterPosition(Level(c.level)->goLevelButton);
        EXPECT_FLOAT_EQ(content->localPosition().x, c.x);
    }
    // Anything but a level button centres the level to play next.
    map()->SetCenterPosition(nullptr);
    EXPECT_FLOAT_EQ(content->localPosition().x, -Level(12)->node()->localPosition().x);
}

TEST_F(LevelMap, TheLayoutRunsLeftToRightWithOneButtonPerShippedLevel) {
    const std::vector<engine::Vec3> layout = game::LevelItemJsonData::Load();
    // Layout entries and levels are matched by position, so the counts must agree; otherwise the
    // map would show just the smaller number, as the test of a three-level table shows.
    ASSERT_EQ(static_cast<int>(layout.size()), game::LevelData::Instance().GetDataRow());
    for (size_t i = 1; i < layout.size(); ++i) {
        // The gap keeps neighbours apart and in reading order, so a higher level is always further
        // right.
        EXPECT_GT(layout[i].x - layout[i - 1].x, 150.f) << i;
        EXPECT_LT(std::abs(layout[i].y), 250.f) << i;
    }
}

TEST_F(LevelMap, MoreLevelsThanButtonsOrFewerShowTheSmallerCountAndSayIt) {
    // A level table of three levels against the map's 32 buttons.
    std::string table =
        "Id,DropItemRewardIdList,DropItemRewardIdListCount,MissionIdList,MissionNumList,LevelAward1Star,"
        "LevelAward2Star,LevelAward3Star,LevelIcon,AheadDis,LastDis\r\n";
    for (int i = 1; i <= 3; ++i)
        table += std::to_string(i) + ",10|11|12,3|3|3,1|2|3,3|60|1,1=90,1=135,2=3,level_snow,60,250\r\n";
    // Both the replacement table and the log capture have to be in place before the boot, which
    // builds the buttons and writes the message about the counts.
    game::LevelData::ResetInstance(std::make_unique<game::LevelData>(game::TableText{table}));
    engine::LogCapture log;
    Boot();
    EXPECT_TRUE(log.Contains("the map has 32 level buttons for 3 levels; 3 are shown"));
    EXPECT_EQ(map()->Items().size(), 3u);
    // Buttons beyond the table are absent from the map, not just locked.
    EXPECT_EQ(Level(4), nullptr);
    game::LevelData::ResetInstance();
}

TEST(LevelItemJsonDataParse, BrokenEntriesAreLoggedAndKeptInLine) {
    engine::LogCapture log;
    const auto positions = game::LevelItemJsonData::Parse(
        R"({"level0": "10|20|0", "level1": "x|2|0", "level3": "5|6", "level2": "300|-4.5|1"})");
    ASSERT_EQ(positions.size(), 4u);
    EXPECT_EQ(positions[0], engine::Vec3(10.f, 20.f, 0.f));
    // A broken entry goes one step right of the one before.
    EXPECT_EQ(positions[1], engine::Vec3(265.f, 20.f, 0.f));
    EXPECT_EQ(positions[2], engine::Vec3(300.f, -4.5f, 1.f));
    EXPECT_EQ(positions[3], engine::Vec3(555.f, -4.5f, 1.f));
    EXPECT_TRUE(log.Contains("\"level1\" is not three numbers"));
    EXPECT_TRUE(log.Contains("\"level3\" is not three numbers"));
    // Valid JSON that is not an object and text that is not JSON at all end alike, with an empty
    // list and a log line.
    EXPECT_TRUE(game::LevelItemJsonData::Parse("[1, 2]").empty());
    EXPECT_TRUE(game::LevelItemJsonData::Parse("not json").empty());
    EXPECT_TRUE(log.Contains("is not a JSON object"));
}

}  // namespace

namespace {

class LockTip : public menutest::MenuScene {};

TEST_F(LockTip, ComingBackAfterUnlockingTheEndlessModeOpensTheUnlockMessage) {
    // Set before the boot, because the menu reads it while starting to decide which box to open
    // first.
    game::GlobalConst::ShowModuleType = UISceneModuleType::LockTip;
    Boot();
    game::LockTipControllor* tip = game::LockTipControllor::Instance;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::LockTip);
    // Arriving this way shows the unlock message, tipStr2, with no InitData call from the test.
    EXPECT_EQ(tip->tipText->text, tip->tipStr2);
    // The locked message names the level that opens the endless mode.
    tip->InitData(game::LockTipType::LockTip);
    // Looks for the number alone, so the wording around it may change without breaking the test.
    EXPECT_NE(tip->tipText->text.find(std::to_string(game::GlobalConst::UnlockWujinLevel())),
              std::string::npos);
    tip->Back();
    game.Frames(20);
    EXPECT_FALSE(tip->node()->activeSelf());
    EXPECT_EQ(boxes()->curBoxType, UISceneModuleType::MainInterface);
}

}  // namespace
