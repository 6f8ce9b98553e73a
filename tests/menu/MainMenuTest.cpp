/*
 * Drives the booted main menu through its buttons, keys and boxes and checks what the player would
 * see, what the profile keeps and which box is on top. A test usually prepares the profile first,
 * since the menu reads it while booting, then calls Boot, acts through Press, PressKey or a
 * controller method, and lets frames run before it looks. The boxes, controllers, audio and
 * platform settings are reached through static instances, so most checks compare such shared state
 * with `boxes()->curBoxType`. Two small graph helpers near the end compare the buttons the arrow
 * keys can reach with those the game lists as selectable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/flow/GameController.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/menu/ComplainControllor.h"
#include "game/menu/ExitGameControllor.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/MainInterfaceBox.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/SettingControllor.h"
#include "game/profile/DateTimeText.h"
#include "game/profile/IDTool.h"
#include "game/race/GameData.h"
#include "game/services/PlatformSetting.h"
#include "game/sound/AudioManger.h"
#include "game/ui/PublicSceneObject.h"
#include "menu/MenuTestSupport.h"

using game::MainInterfaceControllor;
using game::SettingControllor;
using T = game::UISceneModuleType;

namespace {

// Adds menu-specific shortcuts to MenuScene, which supplies `profile()`, `boxes()`, `info()` and
// the `game` world. `menu()` reads a static instance, so it and the two helpers built on it, Find
// and Press, belong after Boot.
class MainMenuTest : public menutest::MenuScene {
  protected:
    MainInterfaceControllor* menu() const { return MainInterfaceControllor::Instance; }
    engine::Node* Find(const char* name) const { return menu()->node()->FindDeep(name); }
    // Clicks the button component directly, so neither pointer position nor keyboard focus
    // matters. The ASSERT leaves just this helper when the name is missing; the calling test
    // carries on and fails again at its next check.
    void Press(const char* name) {
        engine::Node* n = Find(name);
        ASSERT_NE(n, nullptr) << name;
        n->GetComponent<engine::UIButton>()->Click();
        game.Frames(2);
    }
    // One frame runs between key down and key up, so the game steps once with the key held. The 15
    // frames afterwards give a box time to open or close before the caller looks at `curBoxType`.
    void PressKey(engine::KeyCode key) {
        engine::Input::PushKey(key, true);
        game.Frames();
        engine::Input::PushKey(key, false);
        game.Frames(15);
    }
    // Today's sign-in claimed an hour ago.
    void SignedInToday() {
        // Call this before Boot, because the landing decides then whether to offer the sign-in.
        // The date comes from the engine's wall clock and not the system's, and one hour back is
        // the same day as long as that clock is past one in the morning.
        profile().SetSignInTimes(1);
        profile().SetLastSignInDate(
            game::DateTimeText::Format(static_cast<std::time_t>(engine::WallClock::Now() - 3600)));
    }
};

// Tries both sides of the unlock boundary with the same button: level 7 is refused, level 8, equal
// to the unlock level, is let through.
TEST_F(MainMenuTest, EndlessOpensTheLockTipBelowTheUnlockLevelAndTheEndlessRaceAtIt) {
    profile().SetCurrentChallengeLevel(7);
    SignedInToday();  // else the landing offers today's sign-in over the menu
    Boot();
    ASSERT_EQ(game::GlobalConst::UnlockWujinLevel(), 8);
    ASSERT_EQ(boxes()->curBoxType, T::MainInterface);
    Press("ClassicGameButton");
    EXPECT_EQ(boxes()->curBoxType, T::LockTip);
    EXPECT_EQ(game::GlobalConst::SceneName, game::SceneType::UIScene);

    // The tip has to be closed and gone before the second press, so that the press is made from
    // the bare menu again.
    boxes()->GetBox(T::LockTip)->Back();
    game.Frames(10);
    profile().SetCurrentChallengeLevel(8);
    Press("ClassicGameButton");
    EXPECT_EQ(profile().GetGameMode(), "WuJin");
    // Starting a race also stores the hero in front as the selected one; the race reads its hero
    // from the profile side, which the check for 101 further down confirms.
    EXPECT_EQ(profile().GetSelectedModel(), menu()->FrontModelId());
    EXPECT_EQ(game::GlobalConst::SceneName, game::SceneType::GameScene);
    EXPECT_TRUE(game.Loading()->IsShowing());
    // The endless race itself comes up with the hero in front.
    game.FramesWhile([&] {
        // The order matters: the controller does not exist until the race scene is up, and the
        // short circuit keeps the wait going on that alone. The loading screen is tested last, so
        // the wait ends when the race is both ready and uncovered.
        return !game::GameController::Instance || !game::GlobalConst::IsReady || game.Loading()->IsShowing();
    });
    ASSERT_NE(game::GameData::Instance, nullptr);
    EXPECT_EQ(game::GameData::Instance->selectedModelId, 101);
    EXPECT_TRUE(profile().IsWuJinGameMode());
}

// Level 0 is how the menu marks a hero the player does not own. With such a hero in front, the
// level button and the endless button both lead to the summon box and not to the map or a race.
TEST_F(MainMenuTest, AHeroNotOwnedOpensTheSummonBoxFromBothPlayButtons) {
    Boot();
    ASSERT_GE(menu()->modelCount, 2);
    menu()->SetModelIndex(1);  // the second hero: a fresh profile owns only the first
    ASSERT_EQ(menu()->modelLevel, 0);
    EXPECT_EQ(Find("CoinTypeBtnText")->GetComponent<engine::UILabel>()->text, "Buy");
    for (const char* button : {"LevelGameButton", "ClassicGameButton"}) {
        Press(button);
        EXPECT_EQ(boxes()->curBoxType, T::KestranZhaohuan) << button;
        // Closing the box and waiting puts the main menu back on top, so the second button starts
        // from the same state as the first.
        boxes()->GetBox(T::KestranZhaohuan)->Back();
        game.Frames(10);
        EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    }
    // An owned hero goes to the level map, with level info aimed at the same hero.
    menu()->SetModelIndex(0);
    Press("LevelGameButton");
    EXPECT_EQ(boxes()->curBoxType, T::LevelSelect);
    EXPECT_EQ(info()->modelIndex, 0);
}

TEST_F(MainMenuTest, NameLevelAndTheDescriptionByLines) {
    // DescriptionLines is static and works on plain text, so these two checks need no booted
    // scene. Each '|' becomes a line break, and text without one comes back unchanged.
    EXPECT_EQ(MainInterfaceControllor::DescriptionLines("Fast|Tough|Loud"), "Fast\nTough\nLoud");
    EXPECT_EQ(MainInterfaceControllor::DescriptionLines("One line"), "One line");
    Boot();
    const int id = menu()->FrontModelId();
    const game::ModelData& models = game::ModelData::Instance();
    // The caption is the table's name, then " Lvl", then the level taken from the model id, as in
    // "Belmar Lvl1" for id 201.
    EXPECT_EQ(menu()->NameText->text,
              models.GetName(id) + " Lvl" + std::to_string(game::IDTool::GetModelLevel(id)));
    const std::string desc = models.GetDesc(id);
    EXPECT_EQ(menu()->DescText->text, MainInterfaceControllor::DescriptionLines(desc));
    // Counting breaks against bars guards the replacement independently of DescriptionLines
    // itself: a description with two bars must show exactly two line breaks.
    EXPECT_EQ(std::count(menu()->DescText->text.begin(), menu()->DescText->text.end(), '\n'),
              std::count(desc.begin(), desc.end(), '|'));
    EXPECT_EQ(Find("CoinTypeBtnText")->GetComponent<engine::UILabel>()->text, "Up");
}

// A badge is the parent node of its count label, so visibility is checked on the parent while the
// text is checked on the label.
TEST_F(MainMenuTest, RedDotsCountAndHideAtZero) {
    Boot();
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // 99 is the last number written out and 100 the first that turns into "99+". At 0 the badge
    // hides, yet its label is still updated to "0", so no old number stays behind.
    for (const Case& c :
         {Case{100, true, "99+"}, Case{99, true, "99"}, Case{1, true, "1"}, Case{0, false, "0"}}) {
        menu()->SetTurnplateCount(c.count);
        EXPECT_EQ(menu()->TurnplateCountText->text, c.text);
        EXPECT_EQ(menu()->TurnplateCountText->node()->parent()->activeSelf(), c.shown) << c.count;
    }
    menu()->SetAchievementCount(100);
    EXPECT_EQ(menu()->AchievementCountText->text, "100");  // only the wheel's badge is capped
    // A negative count is treated like zero and hides the badge.
    menu()->SetTaskCount(-3);
    EXPECT_FALSE(menu()->TaskCountText->node()->parent()->activeSelf());
}

TEST_F(MainMenuTest, ButtonsOfMissingBoxesAreHiddenAndShowModuleOfOneChangesNothing) {
    Boot();
    // No box stands behind this button in the booted menu, so the menu switches the button itself
    // off.
    EXPECT_FALSE(Find("SmashEggButton")->activeSelf());
    // The sign-in, wheel, activity, achievement, mission and exchange boxes exist, so their
    // buttons show.
    for (const char* shown : {"SettingButton", "CharactersButton", "SignInButton", "TurnplateButton",
                              "LevelGameButton", "ClassicGameButton", "ActivityButton",
                              "ExchangeActivityButton", "AchieveButton", "MissionButton", "ConversionButton"})
        EXPECT_TRUE(Find(shown)->activeInHierarchy()) << shown;
    // The shown ones close up from the left end of the row.
    EXPECT_FLOAT_EQ(Find("CharactersButton")->localPosition().x, 0.f);
    EXPECT_GT(Find("SettingButton")->localPosition().x, 0.f);
    EXPECT_LT(Find("SettingButton")->localPosition().x, 120.f);

    // The capture starts after Boot, so the count of one covers just the click below and not
    // messages from building the scene.
    engine::LogCapture log;
    // Calls the handler directly because the button is hidden. The request for an absent box must
    // log once and leave the current box as it was, or the later Escape would act on the wrong
    // one.
    menu()->SmashEggOnClick();
    game.Frames(5);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_EQ(log.Count("ShowModule: no box"), 1);
    // The menu still answers: Back opens the exit box.
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::ExitGame);
}

// Escape works as a toggle here: from the menu it opens the exit box, and from the exit box it
// returns without asking to quit. Opening the box also moves the focus to "ExitSureBtn", which is
// why a bare Return later confirms.
TEST_F(MainMenuTest, EscOpensTheExitBoxAndQuitSavesFirst) {
    Boot();
    game::PublicSceneObject* input = game::PublicSceneObject::Instance();
    // The keyboard starts on Race.
    ASSERT_TRUE(input->focusPoint.curFocusItem);
    EXPECT_EQ(input->focusPoint.curFocusItem->node()->name(), "LevelGameButton");
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::ExitGame);
    ASSERT_TRUE(input->focusPoint.curFocusItem);
    EXPECT_EQ(input->focusPoint.curFocusItem->node()->name(), "ExitSureBtn");
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_FALSE(engine::Application::quitRequested);

    PressKey(engine::KeyCode::Escape);
    // The coins are changed after the exit box is open and the file is deleted next, so a file
    // found after Return can only come from the save made on quitting.
    profile().SetItemNum(menutest::Item::Coin, 4321);
    std::filesystem::remove(game.data.Data("PlayerData"));
    PressKey(engine::KeyCode::Return);  // on "Quit"
    EXPECT_TRUE(engine::Application::quitRequested);
    ASSERT_TRUE(std::filesystem::exists(game.data.Data("PlayerData")));
    // Dropping the profile in memory forces the next Instance call to load from disk, so 4321
    // proves what was written and not what was still held.
    game::PlayerData::ResetInstance();
    EXPECT_EQ(game::PlayerData::Instance().GetItemNum(menutest::Item::Coin), 4321);
}

TEST_F(MainMenuTest, TheMusicSliderNeverGoesBelowAThousandth) {
    Boot();
    Press("SettingButton");
    ASSERT_EQ(boxes()->curBoxType, T::Setting);
    SettingControllor* settings = SettingControllor::Instance;
    game::AudioManger* audio = game::AudioManger::Instance();
    // The button-down call marks the slider as being dragged. While that lasts, a frame carries
    // the bar's value over to the audio and the profile, and a value of 0 is raised to 0.001 on
    // the way.
    settings->MusicVolumeBtDown();
    settings->MusicValueBar->SetValue(0.f);
    game.Frames();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.001f);
    EXPECT_FLOAT_EQ(profile().GetMusicVolume(), 0.001f);
    settings->MusicValueBar->SetValue(0.6f);
    game.Frames();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    settings->MusicVolumeBtUp();
    settings->MusicValueBar->SetValue(0.2f);  // no longer dragged: nothing follows
    game.Frames();
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
    // The keyboard's steps, down to the floor.
    for (int i = 0; i < 4; ++i) settings->MusicStep(-1);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.001f);
    // The sound goes all the way to 0 and is kept under "SoundVolume".
    settings->SoundVolumeBtDown();
    // Unlike the music, the sound volume has no floor, so a bar at 0 gives exactly 0 in both the
    // audio and the profile.
    settings->SoundValueBar->SetValue(0.f);
    game.Frames();
    settings->SoundVolumeBtUp();
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.f);
    EXPECT_FLOAT_EQ(profile().GetSoundVolume(), 0.f);
    // Closing keeps both in the profile file.
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    // Reloading from the file shows that closing the settings with Escape saved both volumes, the
    // music with its floor value and the sound as a true zero.
    game::PlayerData::ResetInstance();
    EXPECT_FLOAT_EQ(game::PlayerData::Instance().GetMusicVolume(), 0.001f);
    EXPECT_FLOAT_EQ(game::PlayerData::Instance().GetSoundVolume(), 0.f);
}

// Walks the three layouts of the lower part of the settings box. Without extra buttons the content
// stays at y 0; with one it rises to 20 and the button is centred; with two they sit at 80 and
// -80.
TEST_F(MainMenuTest, AboutAndMoreGamesShowByTheBuildConfiguration) {
    Boot();
    game::PlatformSetting* platform = game::PlatformSetting::Instance();
    struct Case {
        bool more, about;
        float contentY, moreX, aboutX;
    };
    for (const Case& c : {Case{false, false, 0.f, 0.f, 0.f}, Case{true, false, 20.f, 0.f, 0.f},
                          Case{true, true, 20.f, 80.f, -80.f}}) {
        // The flags are set before ShowModule because the box lays itself out when it opens;
        // changing them on an open box is not covered here.
        platform->showMoreGame = c.more;
        platform->showAboutInfo = c.about;
        boxes()->ShowModule(T::Setting);
        SettingControllor* s = SettingControllor::Instance;
        EXPECT_EQ(s->goMoreButton->activeSelf(), c.more);
        EXPECT_EQ(s->goAboutButton->activeSelf(), c.about);
        EXPECT_FLOAT_EQ(s->ContentTran->localPosition().y, c.contentY);
        EXPECT_FLOAT_EQ(s->BottomTran->localPosition().y, -200.f);
        // A hidden button's position carries no meaning, so x is compared only for a button that
        // is shown.
        if (c.more) {
            EXPECT_FLOAT_EQ(s->goMoreButton->localPosition().x, c.moreX);
        }
        if (c.about) {
            EXPECT_FLOAT_EQ(s->goAboutButton->localPosition().x, c.aboutX);
        }
        // The box is closed and given time to go, so the next round opens it afresh and picks up
        // the new flags.
        s->CloseOnClick();
        game.Frames(10);
    }
}

}  // namespace

namespace {

// Returns the names in the order of the game's selection list, including buttons without a click
// handler; Navigable further down leaves those out.
std::vector<std::string> NavigableNames() {
    std::vector<std::string> names;
    for (engine::UIButton* b : game::PublicSceneObject::Instance()->curSelectBtnList)
        names.push_back(b->node()->name());
    return names;
}

TEST_F(MainMenuTest, TheKeyboardStaysInTheTopBoxAndWorksTheSettings) {
    // The level and the sign-in are set before Boot to keep other boxes from opening on their own
    // and taking the focus from the one under test.
    profile().SetCurrentChallengeLevel(6);  // the map does not open a level by itself
    SignedInToday();
    Boot();
    // The level map lies over the main menu on the same layer: only its buttons are walked.
    Press("LevelGameButton");
    game.Frames(40);
    ASSERT_EQ(boxes()->curBoxType, T::LevelSelect);
    const std::vector<std::string> onMap = NavigableNames();
    ASSERT_FALSE(onMap.empty());
    // A name is looked up under the main menu's node and must not be found there. This also means
    // that a map button sharing its name with a menu node would fail the check.
    for (const std::string& name : onMap) EXPECT_EQ(menu()->node()->FindDeep(name), nullptr) << name;
    PressKey(engine::KeyCode::Escape);
    game.Frames(30);
    ASSERT_EQ(boxes()->curBoxType, T::MainInterface);
    const std::vector<std::string> onMenu = NavigableNames();
    EXPECT_NE(std::find(onMenu.begin(), onMenu.end(), "LevelGameButton"), onMenu.end());

    // Settings by keys alone: − and + beside the slider, Enter presses, Esc closes.
    menu()->SettingOnClick();
    game.Frames(30);
    ASSERT_EQ(boxes()->curBoxType, T::Setting);
    game::PublicSceneObject* input = game::PublicSceneObject::Instance();
    SettingControllor* settings = SettingControllor::Instance;
    ASSERT_TRUE(input->focusPoint.curFocusItem);
    EXPECT_EQ(input->focusPoint.curFocusItem->node()->name(), "MusicUpBtn");
    engine::Node* down = settings->node()->FindDeep("MusicDownBtn");
    // Focus is moved by hand and the grid is then rebuilt, so that the arrow key below starts from
    // "MusicDownBtn" and finds its neighbours.
    input->focusPoint.SetCurrentFocusItem(down->GetComponent<engine::UIButton>());
    input->PlaceBtnToGrid(true);
    PressKey(engine::KeyCode::Return);
    // One press of the minus button lowers the volume by a tenth, from the initial 1 to 0.9, and
    // the plus button below brings it back to 1. The tolerance absorbs float rounding of the
    // steps.
    EXPECT_NEAR(game::AudioManger::Instance()->MusicVolume(), 0.9f, 1e-4f);
    PressKey(engine::KeyCode::RightArrow);  // over the slider to "+"
    ASSERT_TRUE(input->focusPoint.curFocusItem);
    EXPECT_EQ(input->focusPoint.curFocusItem->node()->name(), "MusicUpBtn");
    PressKey(engine::KeyCode::Return);
    EXPECT_NEAR(game::AudioManger::Instance()->MusicVolume(), 1.f, 1e-4f);
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
}

}  // namespace

namespace {

// The activity list is built by a later feature; a plain box stands in for it here.
class StandInActivity : public game::UIBoxBase {
  public:
    // Closes at once, without an animation: the node goes off first, then the current manager, if
    // there is one, is told that the activity box is hidden.
    void Hide() override {
        node()->SetActive(false);
        if (game::UIModuleManager* m = CurrentManager()) m->HideModule(T::Activity);
    }
};

class MainMenuWithActivityTest : public MainMenuTest {
  protected:
    MainMenuWithActivityTest() {
        engine::PrefabRegistry::Instance().Register("Activity", [](engine::World& w) {
            engine::Node* root = w.CreateNode("Activity");
            root->AddComponent<StandInActivity>();
            return root;
        });
    }
    ~MainMenuWithActivityTest() override { engine::PrefabRegistry::Instance().Unregister("Activity"); }
};

TEST_F(MainMenuWithActivityTest, TheBuildVariantPicksTheButtonsAndTheActivityButtonShakes) {
    Boot();
    game::PlatformSetting* platform = game::PlatformSetting::Instance();
    using V = game::PayVersionItemType;
    // Two inputs, the variant and the open flag, followed by the expected visibility of the
    // characters button, the activity button and the winners' display.
    struct Case {
        V variant;
        bool open;
        bool characters, activity, winners;
    };
    // The characters button is off just for GuangDian, and the activity button for ShenHe and
    // DodezUru. The winners' display needs both LiBaoBai and an open activity: the same variant
    // appears twice to show that the flag alone switches it.
    const Case cases[] = {
        {V::LiBaoBai, false, true, true, false},  {V::LiBaoBai, true, true, true, true},
        {V::GuangDian, true, false, true, false}, {V::ShenHe, true, true, false, false},
        {V::DodezUru, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::PlatformSetting::PayVersionItemTypeName(c.variant));
        platform->payVersionType = c.variant;
        platform->isOpenActivity = c.open;
        // The visibility is worked out anew when the menu is shown, so Show must follow the change
        // of the settings.
        menu()->Show();
        game.Frames();
        EXPECT_EQ(menu()->goCharactersButton->activeSelf(), c.characters);
        EXPECT_EQ(menu()->goActivityButton->activeSelf(), c.activity);
        EXPECT_EQ(menu()->goWinnerDisplay->activeSelf(), c.winners);
    }

    // The shake: still for 2 s, then it moves, and it always comes back to rest.
    platform->payVersionType = V::LiBaoBai;
    platform->isOpenActivity = true;
    menu()->Show();
    engine::Node* button = menu()->goActivityButton;
    const engine::Vec3 home = button->localPosition();
    // These 55 frames lie within the two seconds of rest; the loop below allows up to 20 more for
    // the first movement.
    game.Frames(55);
    EXPECT_EQ(button->localPosition(), home);
    bool moved = false;
    // Stops at the first frame in which the button is off its place, so the distance check that
    // follows is made in the middle of a shake, where x may differ by at most 5.
    for (int i = 0; i < 20 && !moved; ++i) {
        game.Frames();
        moved = button->localPosition() != home;
    }
    EXPECT_TRUE(moved);
    EXPECT_LE(std::abs(button->localPosition().x - home.x), 5.f);
    platform->isOpenActivity = false;
    // Called while the button is displaced, with no frame in between: closing the activity must
    // put the button back immediately and, as the 90 frames after it show, keep the shake from
    // starting again.
    menu()->SetBtnOnlineControl();
    EXPECT_EQ(button->localPosition(), home);
    game.Frames(90);
    EXPECT_EQ(button->localPosition(), home);
    // Its button opens the activity list like any other.
    menu()->ActivityOnClick();
    EXPECT_EQ(boxes()->curBoxType, T::Activity);
}

}  // namespace

namespace {

// Follows one hero from not owned to owned through a single button, whose effect depends on
// ownership: first it buys, afterwards it opens the character box.
TEST_F(MainMenuTest, BuyUnlocksOnTheSpotOnlyWhenPaidAndTheCharacterBoxHandsBackItsHero) {
    Boot();
    menu()->SetModelIndex(1);
    ASSERT_EQ(menu()->modelLevel, 0);
    // Id 201 is the second hero at level 1, so its upgrade cost is the price of unlocking the
    // hero. Reading it from the table keeps the test valid when prices change.
    const auto currency = game::ModelData::Instance().GetUpgradeCostType(201);
    const int price = game::ModelData::Instance().GetUpgradeCost(201);
    ASSERT_GT(price, 0);
    // Short by one: nothing happens.
    profile().SetItemNum(currency, price - 1);
    // With one unit too few the press must change nothing: no level, no partial payment and no
    // other box.
    Press("ZaohuanButton");
    EXPECT_EQ(menu()->modelLevel, 0);
    EXPECT_EQ(profile().GetItemNum(currency), price - 1);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    // Paid: the hero is the player's, the button turns to "Up".
    profile().SetItemNum(currency, price);
    Press("ZaohuanButton");
    EXPECT_EQ(menu()->modelLevel, 1);
    EXPECT_EQ(menu()->FrontModelId(), 201);
    EXPECT_EQ(profile().GetItemNum(currency), 0);
    EXPECT_EQ(menu()->NameText->text, "Belmar Lvl1");
    // The button has one label for each currency, and the one in use follows the cost of the next
    // level. Having bought 201, that is the cost type of 202.
    const bool jewel = game::ModelData::Instance().GetUpgradeCostType(202) == menutest::Item::Jewel;
    EXPECT_EQ((jewel ? menu()->JewelTypeBtnText : menu()->CoinTypeBtnText)->text, "Up");
    // An owned hero's button opens the character box at it; closing it brings its hero back.
    Press("ZaohuanButton");
    ASSERT_EQ(boxes()->curBoxType, T::CharacterDetail);
    game::CharacterDetailControllor* detail = game::CharacterDetailControllor::Instance;
    EXPECT_EQ(detail->modelIndex(), 1);
    // Another hero is picked inside the character box; going back must carry that choice, index 3,
    // to the menu and not restore the index 1 it was opened with.
    detail->SetModelIndex(3);
    detail->Back();
    game.Frames(20);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    EXPECT_EQ(menu()->modelIndex, 3);
}

}  // namespace

namespace {

// Records the calls the game makes on its host.
class RecordingHost : public engine::HostBridge {
  public:
    // Keeps the method names in call order and drops the arguments, since the test compares only
    // which calls came and in what order.
    std::optional<std::string> CallStatic(const std::string& method,
                                          const std::vector<std::string>&) override {
        calls.push_back(method);
        return std::string();
    }
    std::vector<std::string> calls;
};

// Puts the desktop host back however the test ends.
struct HostGuard {
    // Holds a plain pointer without owning it. In the test the host is declared before the guard,
    // so the guard is destroyed first and the bridge lets go of the host before it dies. Copying
    // is disabled because a copy's destructor would remove the host too early.
    explicit HostGuard(engine::HostBridge* host) { engine::HostBridge::SetInstance(host); }
    ~HostGuard() { engine::HostBridge::SetInstance(nullptr); }
    HostGuard(const HostGuard&) = delete;
    HostGuard& operator=(const HostGuard&) = delete;
};

TEST_F(MainMenuTest, TheHostGetsTheSdkExitAndTheAboutAndMoreGamesPages) {
    RecordingHost host;
    HostGuard guard(&host);
    Boot();
    game::PlatformSetting* platform = game::PlatformSetting::Instance();
    // On the SDK channel Escape is passed to the host and no exit box opens. The channel is set
    // back to the default before the settings are tried.
    platform->channelType = game::ChannelItemType::SDK;
    PressKey(engine::KeyCode::Escape);
    EXPECT_EQ(boxes()->curBoxType, T::MainInterface);  // the host runs its own exit dialog
    platform->channelType = game::ChannelItemType::Default;
    menu()->SettingOnClick();
    game.Frames(10);
    SettingControllor::Instance->AboutOnClick();
    SettingControllor::Instance->MoreGameOnClick();
    const std::vector<std::string> expected = {"OnExitGame", "OnAboutInfo", "OnMoreGame"};
    std::vector<std::string> seen;
    // Other calls may reach the host as well, so only the three of interest are kept. Their order
    // is preserved, and a missing or repeated call makes the comparison fail.
    for (const std::string& c : host.calls)
        if (std::find(expected.begin(), expected.end(), c) != expected.end()) seen.push_back(c);
    EXPECT_EQ(seen, expected);
}

}  // namespace

namespace {

TEST_F(MainMenuTest, TheComplaintBoxShowsTheHostsNumberAndClosesOnOk) {
    Boot();
    game::ComplainControllor* box = nullptr;
    // "-" stands for having no number: the label is then hidden. A real number is shown unchanged.
    for (const char* number : {"-", "400-800-1234"}) {
        game::PlatformSetting::Instance()->SetTelephoneNumber(number);
        // A new capture in each round makes sure the message found below was logged by this
        // round's press and not by the one before.
        engine::LogCapture log;
        Press("ComplainButton");
        ASSERT_EQ(boxes()->curBoxType, T::Complain);
        box = game::ComplainControllor::Instance;
        EXPECT_TRUE(log.Contains("Disable SendEvent"));  // the level report, switched off
        EXPECT_EQ(box->PhoneComplainNO->node()->activeSelf(), std::string(number) != "-") << number;
        if (std::string(number) != "-") {
            EXPECT_EQ(box->PhoneComplainNO->text, number);
        }
        box->ComplainOnClick();
        game.Frames(15);
        EXPECT_EQ(boxes()->curBoxType, T::MainInterface);
    }
}

}  // namespace

namespace {

TEST_F(MainMenuTest, ADamagedSelectedHeroStartsTheCarouselAtTheNearestOne) {
    // The id matches no hero in the table and must be set before Boot, when the carousel picks its
    // start. It lies beyond the last hero, so the nearest one is the last index. The log capture
    // also begins before Boot, because the message is written while booting.
    profile().SetSelectedModel(9901);
    engine::LogCapture log;
    Boot();
    EXPECT_EQ(menu()->modelIndex, menu()->modelCount - 1);
    EXPECT_TRUE(log.Contains("the carousel starts at hero"));
}

TEST_F(MainMenuTest, TheCarouselStartsAtTheSelectedHero) {
    profile().SetSelectedModel(301);
    Boot();
    // The index counts from 0 and the hero type from 1, so id 301, of type 3, lands at index 2.
    EXPECT_EQ(menu()->modelIndex, 2);
    EXPECT_EQ(game::IDTool::GetModelType(menu()->FrontModelId()), 3);
}

}  // namespace

namespace {

// Every button the focus can reach from where it is with the four arrow keys.
std::set<std::string> ReachableByArrows() {
    game::PublicSceneObject* input = game::PublicSceneObject::Instance();
    std::set<engine::UIButton*> seen;
    std::vector<engine::UIButton*> todo;
    // Without a focused button there is nothing to start from, and the result is an empty set.
    if (input->focusPoint.curFocusItem) todo.push_back(input->focusPoint.curFocusItem);
    while (!todo.empty()) {
        engine::UIButton* from = todo.back();
        todo.pop_back();
        // A button is expanded once, which ends the search even though arrows lead back and forth.
        // A move with no neighbour leaves the focus where it was, and that button is dropped here
        // when it comes up again.
        if (!seen.insert(from).second) continue;
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            // SelectNextBtn moves the focus, so before each direction the focus is put back on
            // `from` and the grid rebuilt. Without that, the second arrow would start from
            // wherever the first one ended. The focus is not restored at the end, so callers must
            // not rely on it.
            input->focusPoint.SetCurrentFocusItem(from);
            input->PlaceBtnToGrid(true);
            input->SelectNextBtn(dx, dy);
            if (input->focusPoint.curFocusItem) todo.push_back(input->focusPoint.curFocusItem);
        }
    }
    std::set<std::string> names;
    for (engine::UIButton* b : seen) names.insert(b->node()->name());
    return names;
}

std::set<std::string> Navigable() {
    std::set<std::string> names;
    for (engine::UIButton* b : game::PublicSceneObject::Instance()->curSelectBtnList)
        if (b->HasClickHandler()) names.insert(b->node()->name());
    return names;
}

TEST_F(MainMenuTest, EveryShownButtonOfAMenuBoxIsReachableWithTheArrows) {
    Boot();
    struct Case {
        T box;
        const char* mustReach;
    };
    for (const Case& c : {Case{T::MainInterface, "SettingButton"}, Case{T::Setting, "MusicUpBtn"},
                          Case{T::ExitGame, "ExitCancelBtn"}, Case{T::Complain, "ComplainCloseBtn"},
                          // The other menus' boxes follow the same rules.
                          Case{T::CharacterDetail, nullptr}, Case{T::KestranZhaohuan, nullptr},
                          Case{T::LockTip, nullptr}, Case{T::LevelInfo, nullptr}}) {
        SCOPED_TRACE(game::UISceneModuleTypeName(c.box));
        if (c.box != T::MainInterface) boxes()->ShowModule(c.box);
        game.Frames(30);
        // Read before the search runs, because the search moves the focus around.
        const std::set<std::string> all = Navigable();
        EXPECT_FALSE(all.empty());
        if (c.mustReach) {
            EXPECT_TRUE(all.count(c.mustReach));
        }
        // Equality works in both directions: a listed button that the arrows miss fails, and so
        // does one they reach outside the box's list.
        EXPECT_EQ(ReachableByArrows(), all);
        if (c.box != T::MainInterface) {
            boxes()->GetBox(c.box)->Back();
            game.Frames(20);
        }
    }
}

}  // namespace

TEST_F(MainMenuTest, EveryNavigationButtonKeepsClearOfThePlayButtonsOnWideAndSquareScreens) {
    // Six fit before Race on the design canvas; a wider screen takes more.
    EXPECT_EQ(game::MainInterfaceButtonsPerRow(1280.f), 6);
    EXPECT_GT(game::MainInterfaceButtonsPerRow(1706.f), 6);
    EXPECT_EQ(game::MainInterfaceButtonsPerRow(100.f), 1);
    Boot();
    // Every button the row can hold, as a build with every box would show them.
    engine::Node* row = Find("NavButtons");
    ASSERT_NE(row, nullptr);
    // Switches on the buttons that are normally hidden too, so the layout is tested at its
    // fullest. The row has to be packed again afterwards, which the loop does for each screen
    // size.
    for (int i = 0; i < row->childCount(); ++i) row->GetChild(i)->SetActive(true);
    // Two opposite corners are enough for an upright rectangle: the first is used as its low x and
    // y, the second as its high ones.
    auto rect = [](const engine::Node* n) {
        const auto c = n->GetComponent<engine::UISprite>()->ScreenCorners();
        return std::pair{c[0], c[2]};
    };
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{800, 600}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::SetSize(w, h);
        game::PackMainInterfaceButtons(row);
        game.Frames(2);
        const auto [raceLo, raceHi] = rect(Find("LevelGameButton"));
        for (int i = 0; i < row->childCount(); ++i) {
            const engine::Node* b = row->GetChild(i);
            const auto [lo, hi] = rect(b);
            // Two rectangles are apart if there is a gap along at least one axis. Touching counts
            // as apart: a button ending at x 400 beside one starting at 400 passes.
            const bool apart = hi.x <= raceLo.x || lo.x >= raceHi.x || hi.y <= raceLo.y || lo.y >= raceHi.y;
            EXPECT_TRUE(apart) << b->name() << " overlaps Race";
            EXPECT_GE(lo.x, 0.f) << b->name();
            EXPECT_LE(hi.y, static_cast<float>(h)) << b->name();
        }
        // The winners' caption of the activity button is clear of every other button.
        const auto corners = Find("WinnerDisplay")->GetComponent<engine::UILabel>()->ScreenCorners();
        const engine::Vec2 capLo = corners[0], capHi = corners[2];
        EXPECT_GE(capLo.x, 0.f);
        for (int i = 0; i < row->childCount(); ++i) {
            const engine::Node* b = row->GetChild(i);
            // The caption belongs to the activity button and may lie over it, so that one is left
            // out of the comparison.
            if (b->name() == "ActivityButton") continue;
            const auto [lo, hi] = rect(b);
            const bool apart = hi.x <= capLo.x || lo.x >= capHi.x || hi.y <= capLo.y || lo.y >= capHi.y;
            EXPECT_TRUE(apart) << "the winners' caption overlaps " << b->name();
        }
    }
    // The screen size is static and outlives the test, so it is set back to the design size for
    // the tests that follow.
    engine::Screen::SetSize(1280, 720);
}
