/*
 * Exercises the box framework with small test boxes: they are registered by type, the scene's
 * manager creates them, and ShowModule and Hide move the top box. The tests follow what hangs on
 * that top box, namely the input layer mask, the backdrop, the target of Back and the buttons the
 * focus can walk. Boxes are registered before Build, and checks often wait about half a second for
 * tweens and focus to settle. Much of the state is static and reached through Instance pointers,
 * so a scene must exist before it is read. Shorter tests cover the race dialog, quality tiers and
 * build-variant constants.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/race/GameData.h"
#include "game/ui/DialogBox.h"
#include "game/ui/EventLayerController.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/TranslucentUIMaskManager.h"
#include "game/ui/UIBoxLink.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIModuleInfo.h"
#include "ui/BoxTestSupport.h"

using namespace game;
using boxtest::BoxScene;
using boxtest::BoxSpec;
using T = UISceneModuleType;

namespace {

// Without a controller this gives -12345, which matches none of the masks expected here, so the
// check fails instead of dereferencing null.
int Mask() {
    return EventLayerController::Instance ? EventLayerController::Instance->CurrentMask() : -12345;
}

// Dereferences Instance without a check, so call it only once a scene with a backdrop has been
// built.
TranslucentUIMaskManager& Backdrop() {
    return *TranslucentUIMaskManager::Instance;
}

}  // namespace

TEST(UISceneModuleTypeTest, NamesRoundTripAndEveryIdHasARow) {
    for (const UIModuleInfo& row : AllUIModuleInfo()) {
        std::string name = UISceneModuleTypeName(row.type);
        ASSERT_FALSE(name.empty());
        UISceneModuleType parsed{};
        ASSERT_TRUE(ParseUISceneModuleType(name, &parsed)) << name;
        EXPECT_EQ(parsed, row.type);
    }
    // The count is fixed on purpose: adding or removing a row means changing this number too.
    EXPECT_EQ(AllUIModuleInfo().size(), 41u);
    // An id without a row gives an empty name rather than a failure.
    EXPECT_EQ(UISceneModuleTypeName(static_cast<T>(5)), "");
    // Parsing is case-sensitive, and a failed parse accepts a null output pointer.
    EXPECT_FALSE(ParseUISceneModuleType("gamerank", nullptr));
    // A layer's mask is one bit at its number: 0x800 is 1 << 11 and 0x20000 is 1 << 17. EveryThing
    // is -1, which has all bits set.
    EXPECT_EQ(EventLayerMask(EventLayer::FirstDialog), 0x800);
    EXPECT_EQ(EventLayerMask(EventLayer::Guide), 0x20000);
    EXPECT_EQ(EventLayerMask(EventLayer::EveryThing), -1);
}

TEST(BoxFramework, ShowAndHideChainsReturnTheTopBoxLayerAndBackdrop) {
    BoxScene s;
    for (T t : {T::MainInterface, T::LevelInfo, T::Strength}) s.Register(t);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    m->ShowModule(T::MainInterface);
    s.Seconds(0.5f);
    EXPECT_EQ(m->curBoxType, T::MainInterface);
    // 0x20 is 1 << 5, the main menu's layer. In the same way the masks below are bit 13 for
    // Strength and bit 11 for LevelInfo.
    EXPECT_EQ(Mask(), 0x20);
    EXPECT_EQ(Backdrop().color, Backdrop().hideColor);

    m->ShowModule(T::LevelInfo);
    m->ShowModule(T::Strength);
    s.Seconds(0.5f);
    EXPECT_EQ(m->curBoxType, T::Strength);
    // Each box remembers what was on top when it opened; hiding it returns there, which is how the
    // chain unwinds.
    EXPECT_EQ(s.Box(T::Strength)->preBoxType, T::LevelInfo);
    EXPECT_EQ(Mask(), 0x2000);
    EXPECT_EQ(Backdrop().sortingOrder, 60);
    // The backdrop's node takes the render layer of the top box, the same number as the bit in the
    // mask: 0x2000 is 1 << 13.
    EXPECT_EQ(Backdrop().imgBG->node()->layer(), 13);
    EXPECT_EQ(Backdrop().imgBG->color, Backdrop().showColor);
    EXPECT_GT(Backdrop().imgBG->node()->localScale().x, 0.f);

    s.Box(T::Strength)->Hide();
    s.Seconds(0.5f);
    EXPECT_EQ(m->curBoxType, T::LevelInfo);
    EXPECT_EQ(Mask(), 0x800);
    EXPECT_EQ(Backdrop().sortingOrder, 20);
    EXPECT_EQ(Backdrop().imgBG->node()->layer(), 11);
    EXPECT_LT(Backdrop().imgBG->node()->localScale().x, 0.f);  // mirrored behind the level info
    // The root is switched off only when the hide tween is over, hence the wait before this check.
    EXPECT_FALSE(m->GetBoxRoot(T::Strength)->activeSelf());

    s.Box(T::LevelInfo)->Hide();
    s.Seconds(0.5f);
    EXPECT_EQ(m->curBoxType, T::MainInterface);
    EXPECT_EQ(Mask(), 0x20);
    EXPECT_EQ(Backdrop().sortingOrder, 0);
    EXPECT_EQ(Backdrop().imgBG->color, Backdrop().hideColor);

    // Hiding a box that is not on top still returns to what it was opened over.
    m->ShowModule(T::LevelInfo);
    m->ShowModule(T::Strength);
    s.Box(T::LevelInfo)->Hide();
    // LevelInfo was opened over the main menu, so that becomes the top box, although Strength had
    // been opened later.
    EXPECT_EQ(m->curBoxType, T::MainInterface);
}

TEST(BoxFramework, PropertyDisplayLeavesTheTopBoxAlone) {
    BoxScene s;
    for (T t : {T::MainInterface, T::PropertyDisplay, T::LevelInfo}) s.Register(t);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    m->ShowModule(T::MainInterface);
    m->ShowModule(T::LevelInfo);
    s.Seconds(0.5f);
    // Remembered so the later check shows that PropertyDisplay did not move the backdrop.
    int order = Backdrop().sortingOrder;
    m->ShowModule(T::PropertyDisplay);
    s.Seconds(0.5f);
    EXPECT_EQ(s.Box(T::PropertyDisplay)->shows, 1);
    EXPECT_TRUE(m->GetBoxRoot(T::PropertyDisplay)->activeSelf());
    EXPECT_EQ(m->curBoxType, T::LevelInfo);
    EXPECT_EQ(Mask(), 0x800);
    EXPECT_EQ(Backdrop().sortingOrder, order);
    EXPECT_EQ(s.Box(T::PropertyDisplay)->preBoxType, T::MainInterface);  // never recorded

    // Its own Hide comes back to the manager; that must neither loop nor move the top box.
    EventLayerController::Instance->SetEventLayer(EventLayer::Nothing);
    // The layer was just set to Nothing, so the 0x800 found below must have been put back by this
    // call. One hide in the count shows that the box and the manager do not keep calling each
    // other.
    m->HideModule(T::PropertyDisplay);
    EXPECT_EQ(s.Box(T::PropertyDisplay)->hides, 1);
    EXPECT_EQ(m->curBoxType, T::LevelInfo);
    EXPECT_EQ(Mask(), 0x800);  // re-applied for the unchanged top box
    s.Seconds(0.5f);
    EXPECT_FALSE(m->GetBoxRoot(T::PropertyDisplay)->activeSelf());
}

TEST(BoxFramework, AnIdWithoutABoxIsLoggedAndChangesNothing) {
    BoxScene s;
    s.Register(T::MainInterface);
    s.Register(T::LevelInfo);
    s.Register(T::GameRank);  // a race box: the menu scene does not hold it
    UIModuleManager* m = s.Build(SceneType::UIScene);
    EXPECT_FALSE(m->HoldsBox(T::GameRank));
    EXPECT_FALSE(m->HoldsBox(T::Setting));
    m->ShowModule(T::MainInterface);
    m->ShowModule(T::LevelInfo);
    s.Seconds(0.5f);
    const int order = Backdrop().sortingOrder;
    // Capturing starts after the two valid shows, so only the messages of the missing boxes are
    // counted.
    engine::LogCapture log;
    // Two ways to be missing: GameRank is registered but belongs to the race, and Setting is not
    // registered at all.
    for (T missing : {T::GameRank, T::Setting}) {
        m->ShowModule(missing);
        s.Seconds(0.5f);
        EXPECT_EQ(m->curBoxType, T::LevelInfo);
        EXPECT_EQ(Mask(), 0x800);
        EXPECT_EQ(Backdrop().maskType, TranslucentUIMaskManager::MaskType::ImageBG);
        EXPECT_EQ(Backdrop().sortingOrder, order);
    }
    // One message for each of the two ids.
    EXPECT_EQ(log.Count("ShowModule: no box"), 2);
    EXPECT_TRUE(log.Contains("ShowModule: no box GameRank in the scene UIScene; nothing changes"));
    // The box on top still closes with Back, back to the main menu.
    s.Press(engine::KeyCode::Escape);
    EXPECT_EQ(s.Box(T::LevelInfo)->backs, 1);
    EXPECT_EQ(m->curBoxType, T::MainInterface);
    // Hiding an id it does not hold leaves the top box where it is.
    m->HideModule(T::GameRank);
    EXPECT_EQ(m->curBoxType, T::MainInterface);
    // Registering a template is not enough to get a box; the scene has to create it.
    EXPECT_EQ(s.Box(T::GameRank), nullptr);
}

TEST(BoxFramework, ButtonsOfBoxesThatCannotExistAreHidden) {
    BoxScene s;
    BoxSpec menu;
    menu.buttons = {{"SettingBtn", {-200.f, 0.f}}, {"SmashEggBtn", {0.f, 0.f}}, {"SignInBtn", {200.f, 0.f}}};
    s.Register(T::MainInterface, menu);
    s.Register(T::Setting);
    s.Register(T::SmashEgg);  // registered, but no scene creates the egg box
    UIModuleManager* m = s.Build(SceneType::UIScene);
    engine::Node* root = m->GetBoxRoot(T::MainInterface);
    const std::pair<const char*, T> links[] = {
        {"SettingBtn", T::Setting}, {"SmashEggBtn", T::SmashEgg}, {"SignInBtn", T::SignIn}};
    // The links are attached while the menu is still hidden, so they are in place when it is shown
    // and decides which buttons to keep.
    for (const auto& [name, target] : links) root->Find(name)->AddComponent<UIBoxLink>(target);
    EXPECT_TRUE(UIModuleManager::BoxAvailable(T::Setting, SceneType::UIScene));
    EXPECT_FALSE(UIModuleManager::BoxAvailable(T::Setting, SceneType::GameScene));
    EXPECT_FALSE(UIModuleManager::BoxAvailable(T::SmashEgg, SceneType::UIScene));
    // SignIn was not registered in this test, so its button has nothing to open.
    EXPECT_FALSE(UIModuleManager::BoxAvailable(T::SignIn, SceneType::UIScene));
    m->ShowModule(T::MainInterface);
    s.Seconds(0.5f);
    EXPECT_TRUE(root->Find("SettingBtn")->activeSelf());
    EXPECT_FALSE(root->Find("SmashEggBtn")->activeSelf());
    EXPECT_FALSE(root->Find("SignInBtn")->activeSelf());
    EXPECT_FALSE(UIBoxLink::Usable(root->Find("SignInBtn")));
    // A null node counts as usable: only a link whose box cannot exist rules a button out.
    EXPECT_TRUE(UIBoxLink::Usable(nullptr));
    // The focus walks only what is shown.
    PublicSceneObject* pso = PublicSceneObject::Instance();
    ASSERT_TRUE(pso->focusPoint.curFocusItem);
    EXPECT_EQ(pso->focusPoint.curFocusItem->node()->name(), "SettingBtn");
    s.Press(engine::KeyCode::RightArrow);
    // The two hidden buttons lie to the right, yet the arrow must not reach them, so the focus
    // stays put.
    EXPECT_EQ(pso->focusPoint.curFocusItem->node()->name(), "SettingBtn");
}

TEST(FocusNavigation, OnlyTheTopBoxOfALayerIsNavigable) {
    BoxScene s;
    BoxSpec menu;
    menu.buttons = {{"MenuLeftBtn", {-300.f, 0.f}}, {"MenuRightBtn", {300.f, 0.f}}};
    BoxSpec map;
    map.buttons = {{"MapBackBtn", {-500.f, 300.f}}, {"MapLevelBtn", {0.f, -100.f}}};
    s.Register(T::MainInterface, menu);
    s.Register(T::LevelSelect, map);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    PublicSceneObject* pso = PublicSceneObject::Instance();
    m->ShowModule(T::MainInterface);
    m->ShowModule(T::LevelSelect);  // same layer; the menu stays up beneath it
    s.Seconds(0.6f);
    ASSERT_TRUE(m->GetBoxRoot(T::MainInterface)->activeSelf());
    // Names are collected in list order, so the comparison also fixes the order in which the focus
    // list is built.
    std::vector<std::string> names;
    for (engine::UIButton* b : pso->curSelectBtnList) names.push_back(b->node()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"MapBackBtn", "MapLevelBtn"}));
    s.Box(T::LevelSelect)->Hide();
    s.Seconds(0.6f);
    names.clear();
    for (engine::UIButton* b : pso->curSelectBtnList) names.push_back(b->node()->name());
    // Closing the map must hand the layer's list back to the menu, which stayed active the whole
    // time.
    EXPECT_EQ(names, (std::vector<std::string>{"MenuLeftBtn", "MenuRightBtn"}));
}

TEST(BoxFramework, BackGoesToTheTopBoxOnlyWhenItExistsAndTheKeyIsOn) {
    BoxScene s;
    BoxSpec withButton;
    withButton.buttons = {{"SureBtn", {0.f, 0.f}}};
    s.Register(T::MainInterface, withButton);
    s.Register(T::PropertyDisplay);
    s.Register(T::LevelInfo, withButton);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    PublicSceneObject* pso = PublicSceneObject::Instance();

    // Nothing on top that the manager holds: Back does nothing.
    m->curBoxType = T::ExitGame;
    s.Press(engine::KeyCode::Escape);
    // PropertyDisplay does have a box here, but Back still passes it by.
    m->curBoxType = T::PropertyDisplay;
    s.Press(engine::KeyCode::Escape);
    EXPECT_EQ(s.Box(T::PropertyDisplay)->backs, 0);
    EXPECT_EQ(s.Box(T::MainInterface)->backs, 0);

    // Puts a real top box back before LevelInfo opens, because LevelInfo returns to whatever is
    // current at that moment.
    m->curBoxType = T::MainInterface;
    m->ShowModule(T::LevelInfo);
    s.Seconds(0.5f);
    ASSERT_TRUE(pso->focusPoint.curFocusItem);
    // The loading screen is up: Back is ignored and no other key is read in that frame.
    pso->SetIsReceiveAndroidBackKeyEvent(false);
    // Return goes down in the same frame as Escape; an empty click list then proves that the
    // ignored Back also kept the other keys from being read.
    engine::Input::PushKey(engine::KeyCode::Return, true);
    s.Press(engine::KeyCode::Escape);
    engine::Input::PushKey(engine::KeyCode::Return, false);
    EXPECT_EQ(s.Box(T::LevelInfo)->backs, 0);
    EXPECT_TRUE(s.clicks.empty());

    pso->SetIsReceiveAndroidBackKeyEvent(true);
    s.Press(engine::KeyCode::Escape);
    EXPECT_EQ(s.Box(T::LevelInfo)->backs, 1);
    EXPECT_EQ(m->curBoxType, T::MainInterface);
    // Gamepad B is Back too.
    m->ShowModule(T::LevelInfo);
    engine::Input::PushGamepadButton(engine::GamepadButton::B, true);
    s.Frames();
    engine::Input::PushGamepadButton(engine::GamepadButton::B, false);
    // The counter runs on from the Escape press above, so one more Back makes two.
    EXPECT_EQ(s.Box(T::LevelInfo)->backs, 2);
    EXPECT_EQ(pso->AndroidBackKeyEventCount(), 1);  // the manager is the only listener
}

TEST(BoxFramework, TweensRunOnHighQualityAndJumpBelowIt) {
    BoxScene s;
    s.Register(T::LevelInfo);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    engine::Node* root = m->GetBoxRoot(T::LevelInfo);
    auto* tween = root->GetComponent<UIBoxTween>();

    m->ShowModule(T::LevelInfo);
    // Checked before a frame has passed: showing puts the box at its start position at once, so it
    // does not flash at its final place.
    EXPECT_EQ(root->localPosition(), tween->LeftHidePos);  // slides in from the left
    s.Frames();
    EXPECT_GT(root->localPosition().x, -1000.f);
    EXPECT_LT(root->localPosition().x, 0.f);
    s.Seconds(0.3f);
    EXPECT_EQ(root->localPosition(), tween->ShowPos);
    s.Box(T::LevelInfo)->Hide();
    // Hiding keeps the root active while it slides out; only the end of the tween switches it off.
    EXPECT_TRUE(root->activeSelf());
    s.Seconds(0.4f);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->localPosition(), tween->RightHidePos);

    // Changing the modes on the live component is enough, since they are read anew at the next
    // show or hide.
    tween->ShowTweenMode = UIBoxTween::_ShowTweenMode::Enlarge;
    tween->HideTweenMode = UIBoxTween::_HideTweenMode::VerticalShrink;
    m->ShowModule(T::LevelInfo);
    EXPECT_EQ(root->localScale(), tween->HideScale);
    // Enlarge grows the box in place: it stands at ShowPos from the start and only its scale
    // moves. The position also has to be reset here, as the last hide left it at RightHidePos.
    EXPECT_EQ(root->localPosition(), tween->ShowPos);
    s.Seconds(0.4f);
    EXPECT_EQ(root->localScale(), tween->ShowScale);
    s.Box(T::LevelInfo)->Hide();
    s.Seconds(0.4f);
    EXPECT_EQ(root->localScale(), tween->VerticalHideScale);

    // Low quality: placed in the same frame, removed at once; the backdrop jumps too.
    QualitySetting::SetOverride(DeviceQualityLevel::Low);
    // The mode would start the box from below, so finding it at ShowPos without a frame in between
    // shows that the tween was skipped.
    tween->ShowTweenMode = UIBoxTween::_ShowTweenMode::BottomToTop;
    m->ShowModule(T::LevelInfo);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->localPosition(), tween->ShowPos);
    EXPECT_EQ(root->localScale(), tween->ShowScale);
    EXPECT_EQ(Backdrop().imgBG->color, Backdrop().showColor);
    // Show tweens are keyed by "Show" and the root's name, so this confirms that none was started.
    EXPECT_FALSE(engine::Tweens::IsTweening("Show" + root->name()));
    s.Box(T::LevelInfo)->Hide();
    EXPECT_FALSE(root->activeSelf());
    // Jumping still ends on the values the hide mode would have reached, ready for the next show.
    EXPECT_EQ(root->localScale(), tween->VerticalHideScale);

    // A box whose tween is switched off jumps as well, on any tier.
    QualitySetting::SetOverride(DeviceQualityLevel::High);
    tween->TweenEnabled = false;
    m->ShowModule(T::LevelInfo);
    EXPECT_EQ(root->localScale(), tween->ShowScale);
    s.Box(T::LevelInfo)->Hide();
    EXPECT_FALSE(root->activeSelf());
}

// With no tween component nothing switches the root off, so a box built this way has to do it in
// its own hide code. The manager still moves the top box on.
TEST(BoxFramework, ABoxWithoutTweenStaysUpUnlessItHidesItself) {
    BoxScene s;
    BoxSpec plain;
    plain.tween = false;
    s.Register(T::Setting, plain);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    m->ShowModule(T::Setting);
    s.Box(T::Setting)->Hide();
    s.Seconds(0.5f);
    EXPECT_TRUE(m->GetBoxRoot(T::Setting)->activeSelf());
    // The main menu is not registered here; its id is what a box falls back to when nothing else
    // was recorded.
    EXPECT_EQ(m->curBoxType, T::MainInterface);
}

TEST(BoxFramework, BackdropScaleCoversAnyScreenShape) {
    // The scale is measured against a 5:3 screen and does not go below 1 in these cases. Wider:
    // (16/9) / (5/3) = 1.0667. Narrower: (5/3) / (4/3) = 1.25.
    EXPECT_NEAR(TranslucentUIMaskManager::DiffScreenScaleFor(16.f / 9.f), 1.0667f, 1e-4f);
    EXPECT_NEAR(TranslucentUIMaskManager::DiffScreenScaleFor(4.f / 3.f), 1.25f, 1e-4f);
    EXPECT_NEAR(TranslucentUIMaskManager::DiffScreenScaleFor(5.f / 3.f), 1.f, 1e-4f);
    BoxScene s;
    // Set before Build, so the scene comes up on a 4:3 screen, as 1024 / 768 = 1.333.
    engine::Screen::SetSize(1024, 768);
    s.Register(T::MainInterface);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    m->ShowModule(T::MainInterface);
    EXPECT_NEAR(Backdrop().diffScreenScale, 1.25f, 1e-4f);
    EXPECT_NEAR(Backdrop().imgBG->node()->localScale().y, 1.25f, 1e-4f);
}

TEST(BoxFramework, MenuBoxesArriveOnePerFrameAndReadyFlagsFollowTheFirstSix) {
    BoxScene s;
    for (T t : {T::MainInterface, T::SignIn, T::Setting, T::GamePassedGfit, T::GamePlayerUI}) s.Register(t);
    // Built through UISceneSetup without running frames, so the boxes can be counted as they
    // arrive.
    UIModuleManager* m = UISceneSetup::Build(s.world, SceneType::UIScene);
    EXPECT_FALSE(GlobalConst::IsUIReady);
    // The manager starts: the backdrop and the first box, then one more at the end of each frame.
    s.Frames();
    // Two after one frame: the first box comes with the manager's start, the second at the end of
    // that same frame.
    EXPECT_EQ(m->BoxCount(), 2);
    EXPECT_TRUE(m->HoldsBox(T::MainInterface));
    EXPECT_TRUE(m->HoldsBox(T::SignIn));
    EXPECT_FALSE(GlobalConst::FirstIn);
    EXPECT_FALSE(GlobalConst::IsUIReady);
    s.Frames();
    EXPECT_EQ(m->BoxCount(), 3);
    // Both flags come up with the third box, while a fourth is still to be made, so being ready
    // does not mean that every box exists.
    EXPECT_TRUE(GlobalConst::IsUIReady);
    EXPECT_TRUE(GlobalConst::IsReady);
    s.Frames();
    EXPECT_EQ(m->BoxCount(), 4);
    s.Frames(5);
    EXPECT_EQ(m->BoxCount(), 4);  // the race HUD has no place in the menu scene
    EXPECT_FALSE(m->HoldsBox(T::GamePlayerUI));
    // Boxes are created hidden and wait for ShowModule.
    EXPECT_FALSE(m->GetBoxRoot(T::Setting)->activeSelf());
    EXPECT_EQ(m->GetBoxRoot(T::Setting)->parent()->name(), "SecondCanvas");
    EXPECT_EQ(m->GetBoxRoot(T::Setting)->layer(), 11);  // its input layer's render layer
    EXPECT_EQ(m->GetBoxRoot(T::GamePassedGfit)->parent()->name(), "ThirdCanvas");
    EXPECT_EQ(m->GetBoxRoot(T::GamePassedGfit)->GetComponent<engine::UIPanel>()->sortingOrder, 61);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
}

TEST(BoxFramework, RaceBoxesNeedInitAndMarkOnlyTheUiReady) {
    BoxScene s;
    for (T t : {T::GamePlayerUI, T::GameSkill, T::GamePause, T::Strength, T::MainInterface}) s.Register(t);
    // The cast relies on the GameScene setup creating a GameUIManager, which is the type that has
    // Init and DialogBoxGO.
    auto* m = static_cast<GameUIManager*>(UISceneSetup::Build(s.world, SceneType::GameScene));
    s.Frames(3);
    // Frames alone bring nothing in the race scene; the boxes start arriving only after Init.
    EXPECT_EQ(m->BoxCount(), 0);
    m->Init();
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
    s.Frames(2);
    EXPECT_TRUE(GlobalConst::IsUIReady);
    EXPECT_FALSE(GlobalConst::IsReady);  // the race controller sets that one
    s.Frames(10);
    // Five types were registered, but the main menu has no place in the race, which leaves four.
    // The dialog box is held in its own field and is not counted.
    EXPECT_EQ(m->BoxCount(), 4);
    EXPECT_FALSE(m->HoldsBox(T::MainInterface));
    ASSERT_TRUE(m->DialogBoxGO);
    EXPECT_EQ(m->DialogBoxGO->parent()->name(), "ThirdCanvas");
    EXPECT_EQ(m->GetBoxRoot(T::Strength)->parent()->name(), "SecondCanvas");
    EXPECT_EQ(m->GetBoxRoot(T::GamePause)->localPosition(), engine::Vec3(0.f));
    EXPECT_EQ(UIModuleManager::Current(), m);
    m->ShowModule(T::GamePlayerUI);
    m->ShowModule(T::GamePause);
    // The pause box gets the plain black backdrop, where the menu's boxes have the image one.
    EXPECT_EQ(Backdrop().maskType, TranslucentUIMaskManager::MaskType::BlackBG);
    s.Box(T::GamePause)->Hide();
    EXPECT_EQ(m->curBoxType, T::GamePlayerUI);
}

// Cells are 30 units wide. Positions on the far edges fall into cells 1280 / 30 = 42 and 720 / 30
// = 24, and counting from 0 that takes 43 columns and 25 rows.
TEST(FocusNavigation, GridIs43By25On1280x720) {
    PublicSceneObject::ComputeGridSize(1280, 720);
    EXPECT_EQ(PublicSceneObject::xCount(), 43);
    EXPECT_EQ(PublicSceneObject::yCount(), 25);
}

TEST(FocusNavigation, ArrowsWalkTheGridAndEnterClicks) {
    BoxScene s;
    BoxSpec grid;
    grid.buttons = {{"CloseBtn", {-300.f, 100.f}},
                    {"StartBtn", {0.f, 100.f}},
                    {"InfoBtn", {300.f, 100.f}},
                    {"BackBtn", {0.f, -200.f}}};
    s.Register(T::LevelInfo, grid);
    s.Register(T::MainInterface);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    PublicSceneObject* pso = PublicSceneObject::Instance();
    m->ShowModule(T::LevelInfo);
    s.Seconds(0.5f);
    ASSERT_TRUE(pso->focusPoint.curFocusItem);
    // CloseBtn was registered earlier, but a name that IsFirstBtn accepts wins the initial focus.
    EXPECT_EQ(pso->focusPoint.curFocusItem->node()->name(), "StartBtn");  // a "first" button
    EXPECT_TRUE(pso->focusPoint.focusPointTrans->activeSelf());
    EXPECT_EQ(pso->focusPoint.focusPointTrans->layer(), 11);
    // The centred UI position is shifted by half the 1280 × 720 screen and divided by 30 as
    // integers: x = 640 / 30 = 21 and y = 460 / 30 = 15.
    EXPECT_EQ(pso->x, (0 + 640) / 30);
    EXPECT_EQ(pso->y, (100 + 360) / 30);

    auto focused = [&] { return pso->focusPoint.curFocusItem->node()->name(); };
    s.Press(engine::KeyCode::RightArrow);
    EXPECT_EQ(focused(), "InfoBtn");
    s.Press(engine::KeyCode::RightArrow);  // nothing further right on this row: on to the row below
    EXPECT_EQ(focused(), "InfoBtn");
    s.Press(engine::KeyCode::LeftArrow);
    // Two presses walk the top row back from InfoBtn over StartBtn to CloseBtn, in columns 31, 21
    // and 11.
    s.Press(engine::KeyCode::LeftArrow);
    EXPECT_EQ(focused(), "CloseBtn");
    // Nothing below in this column: the search sweeps on column by column (leftwards, wrapping).
    s.Press(engine::KeyCode::DownArrow);
    // BackBtn lies at column 21, row 160 / 30 = 5, while CloseBtn is in column 11, so it is found
    // only by leaving the column.
    EXPECT_EQ(focused(), "BackBtn");
    engine::Input::PushGamepadButton(engine::GamepadButton::DPadRight, true);
    s.Frames();
    engine::Input::PushGamepadButton(engine::GamepadButton::DPadRight, false);
    EXPECT_EQ(focused(), "InfoBtn");  // nothing right on its row: rows below, wrapping to the top
    s.Press(engine::KeyCode::DownArrow);
    EXPECT_EQ(focused(), "BackBtn");
    s.Press(engine::KeyCode::Return);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"BackBtn"}));
    engine::Input::PushGamepadButton(engine::GamepadButton::A, true);
    s.Frames();
    // The gamepad's A clicks the focused button just as Return does, which adds a second entry to
    // the list.
    EXPECT_EQ(s.clicks.size(), 2u);

    // Leaving the layer takes the marker away.
    s.Box(T::LevelInfo)->Hide();
    // The main menu has no buttons in this test, so after the hide there is nothing to focus.
    EXPECT_EQ(pso->focusPoint.curFocusItem, nullptr);
    EXPECT_FALSE(pso->focusPoint.focusPointTrans->activeSelf());
}

TEST(FocusNavigation, ClosingADialogGivesTheFocusBackWhereItWas) {
    BoxScene s;
    BoxSpec menu;
    menu.buttons = {{"LeftBtn", {-300.f, 0.f}}, {"StartBtn", {0.f, 0.f}}, {"RightBtn", {300.f, 0.f}}};
    BoxSpec dialog;
    dialog.buttons = {{"OkBtn", {0.f, 0.f}}};
    s.Register(T::MainInterface, menu);
    s.Register(T::LevelInfo, dialog);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    PublicSceneObject* pso = PublicSceneObject::Instance();
    // Gives an empty string when nothing has the focus, so a failed check reports a name instead
    // of dereferencing null.
    auto focused = [&] {
        return pso->focusPoint.curFocusItem ? pso->focusPoint.curFocusItem->node()->name() : "";
    };
    m->ShowModule(T::MainInterface);
    s.Seconds(0.5f);
    EXPECT_EQ(focused(), "StartBtn");
    s.Press(engine::KeyCode::RightArrow);
    EXPECT_EQ(focused(), "RightBtn");
    m->ShowModule(T::LevelInfo);
    s.Seconds(0.6f);
    EXPECT_EQ(focused(), "OkBtn");
    s.Press(engine::KeyCode::Escape);
    s.Seconds(0.6f);
    // Back on the button that was left, not on StartBtn, which a fresh start would choose.
    EXPECT_EQ(focused(), "RightBtn");
    // The grid position must return together with the button, or the next arrow would search from
    // the dialog's cell: (300 + 640) / 30 = 31.
    EXPECT_EQ(pso->x, (300 + 640) / 30);
    // A box shown afresh starts on its first button again.
    m->GetBoxRoot(T::MainInterface)->SetActive(false);
    // The root was switched off first, which makes this a fresh show and not a return to a menu
    // that stayed up, so the remembered focus is dropped.
    m->ShowModule(T::MainInterface);
    s.Seconds(0.6f);
    EXPECT_EQ(focused(), "StartBtn");
}

TEST(FocusNavigation, ALayerWithoutActiveButtonsIsReported) {
    BoxScene s;
    BoxSpec one;
    one.buttons = {{"OkBtn", {0.f, 0.f}}};
    s.Register(T::Setting, one);
    UIModuleManager* m = s.Build(SceneType::UIScene);
    // The button still exists but is inactive, so the layer counts as having none.
    m->GetBoxRoot(T::Setting)->Find("OkBtn")->SetActive(false);
    engine::LogCapture log;
    m->ShowModule(T::Setting);
    s.Seconds(0.3f);
    EXPECT_TRUE(log.Contains("FirstDialog Layer hasn't any button, please check again!"));
    EXPECT_EQ(PublicSceneObject::Instance()->focusPoint.curFocusItem, nullptr);
}

TEST(FocusNavigation, IsFirstBtnNames) {
    engine::World w;
    // Nodes are made in a bare world, as the decision rests on the node's name and needs no box or
    // scene.
    auto named = [&](const char* n) { return PublicSceneObject::IsFirstBtn(w.CreateNode(n)); };
    EXPECT_TRUE(named("btnSure"));
    EXPECT_TRUE(named("GoLevelGameButton"));
    EXPECT_TRUE(named("YellowBuy"));
    EXPECT_TRUE(named("PauseBtn"));
    EXPECT_FALSE(named("CloseBtn"));
    EXPECT_FALSE(named(""));
}

TEST(FocusNavigation, RacingSendsTheArrowsToTheRace) {
    BoxScene s;
    BoxSpec hud;
    hud.buttons = {{"PauseBtn", {560.f, 300.f}}, {"PropBtn", {500.f, -250.f}}};
    s.Register(T::GamePlayerUI, hud);
    UIModuleManager* m = s.Build(SceneType::GameScene);
    auto* data = s.world.CreateNode("GameData")->AddComponent<GameData>();
    PublicSceneObject* pso = PublicSceneObject::Instance();
    std::vector<PublicSceneObject::KeyOrder> keys;
    // Records what reaches the race, in order, so presses the focus navigation uses up leave no
    // entry.
    pso->raceKeyHandler = [&](PublicSceneObject::KeyOrder k) { keys.push_back(k); };
    m->ShowModule(T::GamePlayerUI);
    s.Seconds(0.5f);
    ASSERT_TRUE(pso->focusPoint.curFocusItem);
    EXPECT_EQ(pso->focusPoint.curFocusItem->node()->name(), "PauseBtn");

    // Paused (the countdown): the arrows navigate.
    s.Press(engine::KeyCode::LeftArrow);
    EXPECT_TRUE(keys.empty());
    s.Frames();
    data->SetIsPause(false);
    EXPECT_TRUE(pso->IsPlayingGame());
    engine::Input::PushKey(engine::KeyCode::LeftArrow, true);
    // Left is held for three frames, yet the list below has a single LeftDown: steering is
    // reported when the key goes down and when it comes up, not on each frame.
    s.Frames(3);
    engine::Input::PushKey(engine::KeyCode::UpArrow, true);  // fire while steering
    s.Frames();
    engine::Input::PushKey(engine::KeyCode::UpArrow, false);
    engine::Input::PushKey(engine::KeyCode::LeftArrow, false);
    s.Frames();
    using K = PublicSceneObject::KeyOrder;
    // Up is reported once, on the press, with no entry for its release, and it comes through while
    // Left is still held.
    EXPECT_EQ(keys, (std::vector<K>{K::LeftDown, K::Up, K::LeftUp}));
    engine::Node* marker = pso->focusPoint.focusPointTrans;
    ASSERT_TRUE(marker);
    // Waits half a second longer than the marker's showing time, so it must have gone.
    s.Seconds(PublicSceneObject::kRaceFocusShowSeconds + 0.5f);
    EXPECT_FALSE(marker->activeSelf()) << "the marker sits on the HUD while the car is driven";
    // Down cycles the focus through the list while racing, and shows the marker for a moment.
    std::string before = pso->focusPoint.curFocusItem->node()->name();
    s.Press(engine::KeyCode::DownArrow);
    EXPECT_NE(pso->focusPoint.curFocusItem->node()->name(), before);
    s.Frames();
    EXPECT_TRUE(marker->activeSelf());
    s.Seconds(PublicSceneObject::kRaceFocusShowSeconds + 0.5f);
    EXPECT_FALSE(marker->activeSelf());
    data->IsWin = true;
    // Winning ends the playing state even though the race is not paused, and the arrows belong to
    // the focus again.
    EXPECT_FALSE(pso->IsPlayingGame());
    s.Frames();
    EXPECT_TRUE(marker->activeSelf()) << "the end of the race shows the focus again";
}

TEST(FocusNavigation, AGuideHintTurnsTheKeyIntoAClick) {
    BoxScene s;
    BoxSpec hud;
    hud.buttons = {{"PropBtn", {500.f, -250.f}}};
    s.Register(T::GamePlayerUI, hud);
    s.Register(T::UIGuide);
    UIModuleManager* m = s.Build(SceneType::GameScene);
    s.world.CreateNode("GameData")->AddComponent<GameData>()->SetIsPause(false);
    PublicSceneObject* pso = PublicSceneObject::Instance();
    int raceKeys = 0;
    pso->raceKeyHandler = [&](PublicSceneObject::KeyOrder) { ++raceKeys; };
    m->ShowModule(T::GamePlayerUI);
    s.Seconds(0.5f);
    engine::Node* guide = m->GetBoxRoot(T::UIGuide);
    // The hint is recognised by a child of this name under the active guide box, so a bare node is
    // enough to stand for the step.
    s.world.CreateNode("UseCurPropGO", guide);
    guide->SetActive(true);
    s.Press(engine::KeyCode::UpArrow);
    EXPECT_EQ(s.clicks, (std::vector<std::string>{"PropBtn"}));
    // The key must do one thing only: the click on PropBtn replaces the race's own key order.
    EXPECT_EQ(raceKeys, 0);
    guide->SetActive(false);
    s.Press(engine::KeyCode::UpArrow);
    // With the guide box inactive the same key goes to the race again, although the hint node is
    // still there.
    EXPECT_EQ(raceKeys, 1);
}

TEST(PublicSceneObjectTest, PauseSavesTheProfileAndSceneChangesForgetTheButtons) {
    BoxScene s;
    BoxSpec one;
    one.buttons = {{"OkBtn", {0.f, 0.f}}};
    s.Register(T::MainInterface, one);
    s.Build(SceneType::UIScene);
    PublicSceneObject* pso = PublicSceneObject::Instance();
    // Buttons are filed under the mask of their box's layer, here 0x20 for the main menu.
    EXPECT_EQ(pso->layerBtnDic.count(0x20), 1u);
    // Removed first, so that finding the file afterwards proves it was written by the pause.
    std::filesystem::remove(s.data.Data("PlayerData"));
    s.world.SendApplicationPause(true);
    // The frame rate target drops to 0 while the program is paused and goes back to 30 on return.
    EXPECT_EQ(engine::Application::targetFrameRate, 0);
    EXPECT_TRUE(std::filesystem::exists(s.data.Data("PlayerData")));
    s.world.SendApplicationPause(false);
    EXPECT_EQ(engine::Application::targetFrameRate, 30);

    s.world.scenes().Register("Empty", [](engine::World&) {});
    s.world.scenes().LoadScene("Empty");
    s.Frames();
    // The buttons went away with the old scene, and this object outlives them, so its table must
    // be emptied on the change.
    EXPECT_TRUE(pso->layerBtnDic.empty());
    EXPECT_EQ(PublicSceneObject::Instance(), pso);  // kept across the load
    EXPECT_EQ(UIManager::Instance, nullptr);
}

TEST(DialogBoxTest, CountsDownOnlyWhileTheRaceRuns) {
    BoxScene s;
    auto* m = static_cast<GameUIManager*>(s.Build(SceneType::GameScene));
    ASSERT_TRUE(DialogBox::Instance);
    DialogBox* d = DialogBox::Instance;
    // The dialog is parked at RightHidePos until it is shown; ShowDialog moves it to the centre.
    EXPECT_EQ(d->node()->localPosition(), GlobalConst::RightHidePos);
    auto* data = s.world.CreateNode("GameData")->AddComponent<GameData>();
    d->ShowDialog("Shield ready", 1.f);
    EXPECT_TRUE(d->node()->activeSelf());
    EXPECT_EQ(d->TextInfo->text, "Shield ready");
    EXPECT_EQ(d->node()->localPosition(), engine::Vec3(0.f));
    // Twice the dialog's one second, so it would be gone if the countdown ran during the pause.
    s.Seconds(2.f);
    EXPECT_TRUE(d->node()->activeSelf());  // paused: the time does not run down
    data->SetIsPause(false);
    s.Seconds(0.8f);
    EXPECT_TRUE(d->node()->activeSelf());
    // Brings the running time to 0.8 + 0.4 = 1.2 seconds, past the limit of 1.
    s.Seconds(0.4f);
    EXPECT_FALSE(d->node()->activeSelf());
    d->ShowDialog("Again", 5.f);
    // The button closes the dialog at once, with the five seconds still to run.
    d->OnButtonClick();
    EXPECT_FALSE(d->node()->activeSelf());
    (void)m;
}

TEST(QualitySettingTest, TiersFollowTheDevice) {
    struct Case {
        const char* version;
        bool es3;
        int gfx, sys, cpus;
        DeviceQualityLevel expected;
    };
    // Each row sits at a limit. The first two are Low because the version text and the es3 flag
    // must both allow it. Graphics memory of 180 is Middle and 181 passes, system memory of 1024
    // is Middle and 1025 passes, and one processor is Middle where two reach High.
    const Case cases[] = {
        {"OpenGL ES 2.0 Adreno", true, 1024, 4096, 8, DeviceQualityLevel::Low},
        {"OpenGL ES 3.0", false, 1024, 4096, 8, DeviceQualityLevel::Low},
        {"OpenGL ES 3.0", true, 1024, 1024, 8, DeviceQualityLevel::Middle},
        {"OpenGL ES 3.0", true, 180, 4096, 8, DeviceQualityLevel::Middle},
        {"OpenGL ES 3.0", true, 181, 1025, 1, DeviceQualityLevel::Middle},
        {"OpenGL ES 3.2", true, 181, 1025, 2, DeviceQualityLevel::High},
    };
    for (const Case& c : cases) {
        DeviceInfo info{c.version, c.es3, c.gfx, c.sys, c.cpus};
        EXPECT_EQ(QualitySetting::Classify(info), c.expected) << c.version << " " << c.sys;
    }
    // Version texts without "ES" are desktop ones and need 3.3, so "3.2 Mesa" fails while "OpenGL
    // ES 3.2" passes. An empty text counts as too old.
    EXPECT_TRUE(QualitySetting::IsOpenGLES3Class("3.3 (Core Profile) Mesa 22.3.6"));
    EXPECT_TRUE(QualitySetting::IsOpenGLES3Class("OpenGL 4.6 (Core Profile)"));
    EXPECT_TRUE(QualitySetting::IsOpenGLES3Class("OpenGL ES 3.2 Mesa 22.3.6"));
    EXPECT_FALSE(QualitySetting::IsOpenGLES3Class("OpenGL ES 2.0"));
    EXPECT_FALSE(QualitySetting::IsOpenGLES3Class("2.1 Mesa 22.3.6"));
    EXPECT_FALSE(QualitySetting::IsOpenGLES3Class("3.2 Mesa"));
    EXPECT_FALSE(QualitySetting::IsOpenGLES3Class(""));
}

TEST(QualitySettingTest, HeadlessIsHighAndTheOverrideWins) {
    // The override and device info are static and may be left from an earlier test, so both are
    // cleared before Init works out the level.
    QualitySetting::ClearOverride();
    QualitySetting::ClearDeviceInfo();
    QualitySetting::Init();
    EXPECT_TRUE(QualitySetting::IsHighQuality());
    QualitySetting::SetDeviceInfo(DeviceInfo{"OpenGL ES 2.0", false, 0, 0, 1});
    QualitySetting::Init();
    EXPECT_EQ(QualitySetting::deviceQualityLevel, DeviceQualityLevel::Low);
    DeviceQualityLevel level{};
    ASSERT_TRUE(QualitySetting::ParseLevel("Middle", &level));
    // A failed parse must leave level untouched: the Middle read on the line before is what the
    // override uses next.
    EXPECT_FALSE(QualitySetting::ParseLevel("ultra", &level));
    QualitySetting::SetOverride(level);
    QualitySetting::Init();
    // The device info still says Low, so Middle can only come from the override.
    EXPECT_EQ(QualitySetting::deviceQualityLevel, DeviceQualityLevel::Middle);
    // Clears the static state again, so tests that run later start from the High default.
    QualitySetting::ClearOverride();
    QualitySetting::ClearDeviceInfo();
    QualitySetting::Init();
    EXPECT_TRUE(QualitySetting::IsHighQuality());
}

TEST(GlobalConstTest, UnlockLevelFollowsTheBuildVariant) {
    BoxScene s;
    s.Build(SceneType::UIScene, 2);
    PlatformSetting* platform = PlatformSetting::Instance();
    ASSERT_TRUE(platform);
    platform->payVersionType = PayVersionItemType::LiBaoBai;
    // This variant opens the mode at level 8; the three in the loop below open it from level 1.
    EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 8);
    for (auto v : {PayVersionItemType::ShenHe, PayVersionItemType::DodezUru, PayVersionItemType::GuangDian}) {
        platform->payVersionType = v;
        EXPECT_EQ(GlobalConst::UnlockWujinLevel(), 1);
    }
    // A lower bound, so adding levels to the campaign does not break the test.
    EXPECT_GE(GlobalConst::MaxLevel(), 30);  // the shipped campaign
}
