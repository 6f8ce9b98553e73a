// The character box in both scenes and the currency bar: the carousel (wrap, clamp, page dots,
// one hero shown), stats and prices by level, unlocking and upgrading through the box, the race
// scene's fixed carousel, and the bar's layer, counts and countdown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioController.h"
#include "engine/AudioObject.h"
#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/menu/HeroCarousel.h"
#include "game/menu/PagePoint.h"
#include "game/menu/PropertyDisplayBox.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/menu/ToolController.h"
#include "game/sound/AudioManger.h"
#include "menu/MenuTestSupport.h"

namespace {

using game::CharacterDetailControllor;
using game::PlayerData;
using game::PropertyDisplayControllor;
using game::UISceneModuleType;

// Drives the character box and the currency bar through their own methods, pointer input and
// profile changes, then reads the widgets, the stored profile and the playing sounds. A test
// normally fills the profile first, then builds the menu or the race UI, and reaches the boxes
// through their static Instance pointers, which have to be set before the helpers here are used.
// Opening, closing and counting take time, so frames are run between an action and the checks that
// depend on it.
class CharacterBoxTest : public ::testing::Test, public menutest::SceneWorld {
  protected:
    CharacterDetailControllor* Box() { return CharacterDetailControllor::Instance; }
    game::HeroCarousel* Carousel() { return Box()->carousel; }
    // The index is set before the box is shown, so it opens on that hero. The frames afterwards
    // give the opening time to finish.
    void ShowBox(int index) {
        Box()->SetModelIndex(index);
        game::UIModuleManager::Current()->ShowModule(UISceneModuleType::CharacterDetail);
        Frames(20);
    }
    // Counts heroes that are active through all their parents, so the result is 0 once the box
    // around them is hidden. Empty slots are skipped.
    int ActiveModels() {
        int n = 0;
        for (engine::Node* m : Carousel()->modelTranArr) n += m && m->activeInHierarchy() ? 1 : 0;
        return n;
    }
    // A missing label gives a text that no check expects, so the test fails with a readable
    // message instead of following a null pointer.
    static std::string Text(const engine::UILabel* label) { return label ? label->text : "<none>"; }
};

TEST_F(CharacterBoxTest, TheCarouselWrapsBothWaysAndThePageDotFollows) {
    ASSERT_NE(BootMenu(), nullptr);
    ASSERT_NE(Box(), nullptr);
    const int count = Carousel()->modelCount;
    // The expected indices and the number of dots below rest on five heroes.
    ASSERT_EQ(count, 5);
    ShowBox(0);
    EXPECT_EQ(ActiveModels(), 1);
    // From index 0 a turn to the left goes round to the last hero, index 4. The index and the dot
    // change at once; the models are checked only after some frames.
    Box()->TurnToLeft();
    EXPECT_EQ(Box()->modelIndex(), count - 1);
    EXPECT_EQ(Box()->pagePoint->curPageIndex, count - 1);
    Frames(12);
    EXPECT_EQ(ActiveModels(), 1);
    EXPECT_TRUE(Carousel()->CurrentModel()->activeInHierarchy());
    // The hero dropped in from above and landed.
    EXPECT_FLOAT_EQ(Carousel()->CurrentModel()->localPosition().y, 0.f);
    Box()->TurnToRight();
    EXPECT_EQ(Box()->modelIndex(), 0);
    EXPECT_EQ(Box()->pagePoint->curPageIndex, 0);
    // Five turns from 0 pass through 1, 2, 3 and 4 and end on 0 again, so the wrap to the right is
    // crossed once.
    for (int i = 0; i < count; ++i) Box()->TurnToRight();
    EXPECT_EQ(Box()->modelIndex(), 0);
    // The dots sit in a row centred under the stage.
    const std::vector<engine::Vec3>& dots = Box()->pagePoint->backPos;
    ASSERT_EQ(dots.size(), 5u);
    EXPECT_FLOAT_EQ(dots.front().x, -dots.back().x);
}

TEST_F(CharacterBoxTest, ASwipeOverTheStageTurnsTheCarousel) {
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    ShowBox(1);
    Frames(15);
    // Screen pixels from the bottom left; the stage is right of the centre.
    auto swipe = [&](float fromX, float toX) {
        // Each phase gets a frame of its own, so the press, the move and the release are handled
        // one after the other, as with a real finger.
        engine::Input::PushPointer(0, engine::PointerPhase::Down, engine::Vec2(fromX, 400.f));
        Frames();
        engine::Input::PushPointer(0, engine::PointerPhase::Move, engine::Vec2(toX, 400.f));
        Frames();
        engine::Input::PushPointer(0, engine::PointerPhase::Up, engine::Vec2(toX, 400.f));
        Frames();
    };
    swipe(800.f, 900.f);  // to the right: the one before
    EXPECT_EQ(Box()->modelIndex(), 0);
    swipe(900.f, 800.f);  // to the left: the next
    EXPECT_EQ(Box()->modelIndex(), 1);
    // 20 pixels leave the index alone while the 100 pixels above turn it, so the shortest swipe
    // that counts lies between the two.
    swipe(850.f, 870.f);  // too short
    EXPECT_EQ(Box()->modelIndex(), 1);
    // The swipe area is no button for the focus to land on.
    for (engine::UIButton* button : Box()->BoxAllButtonList) EXPECT_NE(button->node(), Box()->SlideArea);
}

TEST_F(CharacterBoxTest, ADamagedStoredLevelIsShownAtTheTopLevel) {
    // An id is the hero number times 100 plus the level. 150 therefore claims level 50 for hero 1,
    // whose top level is 5, and the box has to show it as 105.
    Profile().SetModelState({150, 203});
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    ShowBox(0);
    EXPECT_EQ(Carousel()->CurrentId(), 105);
    EXPECT_TRUE(Box()->goMaxLevelButton->activeSelf());
    EXPECT_EQ(Text(Box()->textTitle), "Orvane Lvl.5");
}

TEST_F(CharacterBoxTest, ADamagedStartIndexIsClamped) {
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    // Setting an index clamps to 0 to 4, unlike turning, which wraps: 7 becomes 4 and not 2, and
    // -3 becomes 0.
    Box()->SetModelIndex(7);
    EXPECT_EQ(Box()->modelIndex(), 4);
    Box()->SetModelIndex(-3);
    EXPECT_EQ(Box()->modelIndex(), 0);
}

TEST_F(CharacterBoxTest, AHeroAtItsTopLevelShowsOnlyTheMaxLevelButtonAndNoNextValues) {
    Profile().SetModelState({105, 201});
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    ShowBox(0);
    EXPECT_TRUE(Box()->goMaxLevelButton->activeSelf());
    EXPECT_FALSE(Box()->goZaohuanButton->activeSelf());
    // The arrow stands between the current and the next value, so its absence means that no next
    // value is offered.
    for (const engine::UILabel* stat :
         {Box()->textRunSpeedValue, Box()->textAccelerationValue, Box()->textShapeTimeValue})
        EXPECT_EQ(Text(stat).find("->"), std::string::npos) << Text(stat);
    // At the top level there is nothing left to gain, and both bars are full.
    EXPECT_FLOAT_EQ(Box()->imageRunSpeedCurLevel->fillAmount, 1.f);
    EXPECT_FLOAT_EQ(Box()->imageRunSpeedNextLevel->fillAmount, 1.f);
    EXPECT_EQ(Text(Box()->textTitle), "Orvane Lvl.5");
    // Below the top level: current -> next, a Refit price; not owned: Buy.
    Box()->SetModelIndex(1);
    // The open box refreshes within SetModelIndex, so no frames are needed before these checks.
    EXPECT_FALSE(Box()->goMaxLevelButton->activeSelf());
    EXPECT_TRUE(Box()->goZaohuanButton->activeSelf());
    EXPECT_NE(Text(Box()->textRunSpeedValue).find("->"), std::string::npos);
    EXPECT_LT(Box()->imageRunSpeedCurLevel->fillAmount, Box()->imageRunSpeedNextLevel->fillAmount);
    // Which currency an upgrade costs depends on the hero's data, so the test asks the box and
    // then reads the button that belongs to that currency.
    const bool coin = Box()->upgradeType == PlayerData::ItemType::Coin;
    EXPECT_EQ(Text(coin ? Box()->CoinTypeBtnText : Box()->JewelTypeBtnText), "Refit");
    Box()->SetModelIndex(2);
    // Index 2 is hero 3, who is not in the stored list. Level 0 stands for a hero not owned yet.
    EXPECT_EQ(Box()->modelLevel, 0);
    const bool coin3 = Box()->upgradeType == PlayerData::ItemType::Coin;
    EXPECT_EQ(Text(coin3 ? Box()->CoinTypeBtnText : Box()->JewelTypeBtnText), "Buy");
    EXPECT_EQ(Box()->CoinTypeGO->activeSelf(), coin3);
    EXPECT_EQ(Box()->JewelTypeGO->activeSelf(), !coin3);
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the text begins with the word.
    EXPECT_EQ(Text(Box()->enableDesc1Text).rfind("Level", 0), 0u);
}

TEST_F(CharacterBoxTest, UpgradingThroughTheBoxPaysRefreshesAndTellsTheOtherBoxes) {
    Profile().SetModelState({101});
    Profile().SetItemNum(PlayerData::ItemType::Coin, 100000);
    BootMenu();
    ASSERT_NE(Box(), nullptr);
    ShowBox(0);
    std::vector<int> closed;
    // The event carries the index the box stood on when it closed, which the end of the test
    // compares with 3.
    CharacterDetailControllor::ClosedEvent.Add([&](int index) { closed.push_back(index); });
    // Kept before the purchase, because afterwards the box has moved on to level 2 and its own
    // price.
    const int price = Box()->upgradeCount;
    EXPECT_EQ(Box()->ZaohuanOnClick(), game::ToolController::UpgradeResult::Upgraded);
    EXPECT_EQ(Profile().GetModelState(), std::vector<int>({102}));
    EXPECT_EQ(Item(PlayerData::ItemType::Coin), 100000 - price);
    EXPECT_EQ(Text(Box()->textTitle), "Orvane Lvl.2");
    EXPECT_EQ(Carousel()->CurrentId(), 102);
    // Another box stores a level: this one follows.
    Profile().UpdateModelState(104);
    EXPECT_EQ(Text(Box()->textTitle), "Orvane Lvl.4");
    // Short of coins nothing changes.
    Profile().SetItemNum(PlayerData::ItemType::Coin, 0);
    // A refused upgrade must leave the stored level at 104.
    EXPECT_EQ(Box()->ZaohuanOnClick(), game::ToolController::UpgradeResult::CannotAfford);
    EXPECT_EQ(Profile().GetModelState(), std::vector<int>({104}));
    Box()->SetModelIndex(3);
    Box()->BackOnClick();
    Frames(20);
    EXPECT_EQ(closed, std::vector<int>({3}));
    EXPECT_FALSE(Box()->node()->activeSelf());
    EXPECT_EQ(ActiveModels(), 0);
}

TEST_F(CharacterBoxTest, ReachingTheSkillLevelAndTheTopLevelSoundDifferently) {
    Profile().SetModelState({101});
    // Both currencies are filled, so no step can fail for lack of funds, whichever one it costs.
    Profile().SetItemNum(PlayerData::ItemType::Coin, 1000000);
    Profile().SetItemNum(PlayerData::ItemType::Jewel, 1000);
    BootMenu();
    engine::AudioController* toolkit = game::AudioManger::AudioPool->GetComponent<engine::AudioController>();
    ASSERT_NE(toolkit, nullptr);
    // True if any sound playing at this moment has the given id.
    auto playing = [&](const std::string& id) {
        for (engine::AudioObject* o : toolkit->GetPlayingAudioObjects())
            if (o->id() == id) return true;
        return false;
    };
    // Shipped hero 1: skill at level 3, top level 5.
    const std::pair<int, const char*> steps[] = {
        {101, ""}, {102, "UpgredeMidLevel"}, {103, ""}, {104, "UpgredeMaxLevel"}};
    // Each step starts from the level the one before it stored, so the order matters. The sound
    // belongs to the level reached: 102 to 103 gives the skill sound, 104 to 105 the top level
    // sound, and the other two steps give neither.
    for (const auto& [from, sound] : steps) {
        // Silences the step before. Otherwise the skill sound could still be playing when the step
        // from 103 expects none.
        toolkit->StopAll();
        Frames();
        ASSERT_EQ(game::ToolController::UpgradeModelEvent(from),
                  game::ToolController::UpgradeResult::Upgraded)
            << from;
        EXPECT_EQ(playing("UpgredeMidLevel"), std::string(sound) == "UpgredeMidLevel") << from;
        EXPECT_EQ(playing("UpgredeMaxLevel"), std::string(sound) == "UpgredeMaxLevel") << from;
    }
}

TEST_F(CharacterBoxTest, TheCurrencyBarFollowsTheTopBoxsLayer) {
    BootMenu();
    PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance;
    ASSERT_NE(bar, nullptr);
    game::UIManager::Instance->ShowModule(UISceneModuleType::PropertyDisplay);
    Frames(15);
    EXPECT_EQ(bar->node()->layer(), 5);
    ShowBox(0);
    EXPECT_EQ(bar->node()->layer(), 12);
    // The label is checked as well as the bar, because the layer has to reach the child widgets
    // and not just the root node.
    EXPECT_EQ(bar->CoinCountText->node()->layer(), 12);
    // Drawn over the box (and so over its backdrop) on that layer.
    EXPECT_GT(bar->GetComponent<engine::UIPanel>()->sortingOrder,
              Box()->GetComponent<engine::UIPanel>()->sortingOrder);
    Box()->BackOnClick();
    Frames(20);
    EXPECT_EQ(bar->node()->layer(), 5);
}

TEST_F(CharacterBoxTest, TheCurrencyBarCountsToNewBalancesAndShowsTheCountdown) {
    Profile().SetItemNum(PlayerData::ItemType::Strength, 10);
    BootMenu();
    PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance;
    ASSERT_NE(bar, nullptr);
    game::UIManager::Instance->ShowModule(UISceneModuleType::PropertyDisplay);
    Frames(15);
    // With 10 strength nothing is being recovered, so the countdown stays hidden until a point is
    // spent below.
    EXPECT_FALSE(bar->StrengthRecoverCountTimeText->node()->activeSelf());
    Profile().SetItemNum(PlayerData::ItemType::Coin, 1234);
    // After 3 frames the number is still on its way to 1234; after 35 more it has arrived.
    Frames(3);
    EXPECT_NE(Text(bar->CoinCountText), "1234");
    Frames(35);
    EXPECT_EQ(Text(bar->CoinCountText), "1234");
    Profile().ReduceItemNum(PlayerData::ItemType::Strength, 1);
    Frames();
    EXPECT_EQ(Text(bar->StrengthCountText), "9");
    EXPECT_TRUE(bar->StrengthRecoverCountTimeText->node()->activeSelf());
    EXPECT_EQ(Text(bar->StrengthRecoverCountTimeText), "5:00");
    // 61 seconds off the full 5:00 leave 300 - 61 = 239 seconds, shown as 3:59.
    Wait(61.f);
    Frames();
    EXPECT_EQ(Text(bar->StrengthRecoverCountTimeText), "3:59");
}

TEST_F(CharacterBoxTest, TheBarHasNoPlusWithoutAStrengthBox) {
    // A build without the strength box: the bar's template leaves the "+" out.
    const std::string name = game::UISceneModuleTypeName(UISceneModuleType::Strength);
    // The registry is shared by all tests in the process. The destructor registers the templates
    // again on every way out, including an ASSERT that returns early.
    struct Restore {
        ~Restore() { game::MenuBoxes::RegisterTemplates(); }
    } restore;
    // Registers the full set first, so that the strength box is the one template missing when the
    // bar is built.
    game::MenuBoxes::RegisterTemplates();
    engine::PrefabRegistry::Instance().Unregister(name);
    engine::World bare;
    engine::Node* bar = game::BuildPropertyDisplay(bare);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->FindDeep("AddStrengthBtn"), nullptr);
}

TEST_F(CharacterBoxTest, WithAStrengthBoxThePlusOpensIt) {
    BootMenu();
    PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance;
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->node()->FindDeep("AddStrengthBtn"), nullptr);
    // The click handler is called directly, and the manager's current box shows that the strength
    // box was opened.
    bar->AddStrengthOnClick();
    EXPECT_EQ(game::UIManager::Instance->curBoxType, UISceneModuleType::Strength);
}

TEST_F(CharacterBoxTest, InTheRaceSceneTheCarouselStaysOnTheRacedHero) {
    // Hero 301 is the third one, so the carousel has to start and stay on index 2.
    Profile().SetSelectedModel(301);
    Profile().SetModelState({101, 301});
    game::GameUIManager* race = BuildRaceUI();
    ASSERT_NE(race, nullptr);
    ASSERT_NE(Box(), nullptr);
    ASSERT_NE(PropertyDisplayControllor::Instance, nullptr);
    race->ShowModule(UISceneModuleType::CharacterDetail);
    Frames(20);
    EXPECT_EQ(Box()->modelIndex(), 2);
    EXPECT_FALSE(Box()->SlideArea->activeSelf());
    // In the race the arrows remain as nodes but take no touches, and their tint is halved to look
    // disabled.
    for (engine::Node* arrow : {Box()->goLeftButton, Box()->goRightButton}) {
        EXPECT_FALSE(arrow->GetComponent<engine::UIBoxCollider>()->enabled());
        EXPECT_FLOAT_EQ(arrow->GetComponent<engine::UISprite>()->color.r, 0.5f);
    }
    // Calling the handlers directly goes past the disabled colliders, so the handlers themselves
    // have to refuse to turn.
    Box()->LeftOnClick();
    Box()->RightOnClick();
    EXPECT_EQ(Box()->modelIndex(), 2);
    EXPECT_TRUE(PropertyDisplayControllor::Instance->node()->activeSelf());
    // Going back hides the currency bar along with the box and makes the main interface the
    // current box again.
    Box()->BackOnClick();
    Frames(20);
    EXPECT_FALSE(PropertyDisplayControllor::Instance->node()->activeSelf());
    EXPECT_EQ(race->curBoxType, UISceneModuleType::MainInterface);
}

TEST_F(CharacterBoxTest, ADamagedSelectedHeroStartsTheRaceSceneCarouselAtAnEnd) {
    // Id 901 names a ninth hero, index 8, which is clamped to the last one, index 4. It is stored
    // before the race UI is built, because the carousel takes its start from it.
    Profile().SetSelectedModel(901);
    game::GameUIManager* race = BuildRaceUI();
    ASSERT_NE(Box(), nullptr);
    race->ShowModule(UISceneModuleType::CharacterDetail);
    Frames(5);
    EXPECT_EQ(Box()->modelIndex(), 4);
}

}  // namespace
