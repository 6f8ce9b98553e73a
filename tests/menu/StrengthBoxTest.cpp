// The strength box: three offers from the table, bought only with the price in hand, opened by
// the currency bar's "+" in the menu scene and in the race scene; and the race scene's pausable
// clock with the texture scrolling that follows it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/data/StrengthData.h"
#include "game/menu/PropertyDisplayControllor.h"
#include "game/menu/StrengthControllor.h"
#include "game/menu/StrengthItem.h"
#include "game/race/GameData.h"
#include "game/race/TextureAnim.h"
#include "game/race/TimeManager.h"
#include "menu/MenuTestSupport.h"

namespace {

using game::StrengthControllor;
using menutest::Item;
using T = game::UISceneModuleType;

// Installs a three-row strength table in place of the shared one for the length of a test, and the
// tests below press buttons and step frames against it. Tests that build a scene with the box
// declare the table before the scene, so its rows are in place when the box makes its items and it
// is destroyed after the scene. The last tests leave the table out: they drive the race clock with
// the pause flag, check the scrolling arithmetic on fixed times, then join the two on one node.
class StrengthTable {
  public:
    StrengthTable() {
        text_ = menutest::Rows({"Id,Count,CostCount,TypeName,ItemType", "1,5,300,coin_icon,Coin",
                                "2,10,20,jewel_icon,Jewel", "3,30,25,jewel_icon,Jewel"});
        // The text is kept in a member, so it exists for as long as this table is installed.
        game::StrengthData::ResetInstance(std::make_unique<game::StrengthData>(game::TableText{text_}));
    }
    // The destructor body runs before members are destroyed, so the table is replaced while text_
    // still exists.
    ~StrengthTable() { game::StrengthData::ResetInstance(); }

  private:
    std::string text_;
};

TEST(StrengthBox, NineteenJewelsDoNotBuyATwentyJewelOfferAndTwentyDo) {
    StrengthTable table;
    menutest::SceneWorld scene;
    ASSERT_NE(scene.BootMenu(), nullptr);
    StrengthControllor* box = StrengthControllor::Instance;
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->items.size(), 3u);
    // Rows 1 … 3 at their heights, each showing its row.
    const float heights[] = {60.f, -42.f, -144.f};
    // Items are indexed from 0 but carry row ids from 1, and each sits 102 below the one before.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(box->items[static_cast<size_t>(i)]->iItemID, i + 1);
        EXPECT_FLOAT_EQ(box->items[static_cast<size_t>(i)]->node()->localPosition().y, heights[i]);
    }
    // Index 1 is row 2: 20 jewels buy 10 strength. The row's item type names the currency paid,
    // not the goods.
    game::StrengthItem* offer = box->items[1];
    EXPECT_EQ(offer->costCount, 20);
    EXPECT_EQ(offer->count, 10);
    EXPECT_EQ(offer->itemType, Item::Jewel);
    EXPECT_EQ(offer->goBuyButton->name(), "StrengthBuyBtn2");

    game::PlayerData& profile = scene.Profile();
    profile.SetItemNum(Item::Jewel, 19);
    profile.SetItemNum(Item::Strength, 4);
    // One jewel short: the refusal must leave both balances untouched, with no partial payment.
    EXPECT_FALSE(offer->BuyButtonOnClick());
    EXPECT_EQ(scene.Item(Item::Jewel), 19);
    EXPECT_EQ(scene.Item(Item::Strength), 4);
    profile.SetItemNum(Item::Jewel, 20);
    // The price exactly in hand is enough: 20 - 20 leaves 0 jewels and 4 + 10 gives 14 strength,
    // so a purchase may pass the limit of 10 that regeneration stops at.
    EXPECT_TRUE(offer->BuyButtonOnClick());
    EXPECT_EQ(scene.Item(Item::Jewel), 0);
    EXPECT_EQ(scene.Item(Item::Strength), 14);
    // With 0 jewels left the same button refuses again, so one payment cannot be used twice.
    EXPECT_FALSE(offer->BuyButtonOnClick());
    EXPECT_EQ(scene.Item(Item::Strength), 14);
}

TEST(StrengthBox, TheCurrencyBarsPlusOpensItInBothScenes) {
    StrengthTable table;
    {
        menutest::SceneWorld scene;
        ASSERT_NE(scene.BootMenu(), nullptr);
        ASSERT_NE(game::PropertyDisplayControllor::Instance, nullptr);
        game::PropertyDisplayControllor::Instance->AddStrengthOnClick();
        // Fifteen frames are half a second of game time, which lets the box change finish before
        // it is checked.
        scene.Frames(15);
        EXPECT_EQ(game::UIManager::Instance->curBoxType, T::Strength);
        // A second press while it is on top opens nothing more; closing returns to the menu.
        game::PropertyDisplayControllor::Instance->AddStrengthOnClick();
        // A single Back has to be enough to reach the main interface, which shows that the second
        // press stacked nothing.
        StrengthControllor::Instance->Back();
        scene.Frames(15);
        EXPECT_EQ(game::UIManager::Instance->curBoxType, T::MainInterface);
        EXPECT_FALSE(StrengthControllor::Instance->node()->activeSelf());
    }
    {
        menutest::SceneWorld scene;
        game::GameUIManager* race = scene.BuildRaceUI();
        ASSERT_NE(race, nullptr);
        // The menu's world ended with the block above, so this box must come from the race UI.
        ASSERT_NE(StrengthControllor::Instance, nullptr);
        EXPECT_EQ(StrengthControllor::Instance->items.size(), 3u);
        race->ShowModule(T::PropertyDisplay);
        game::PropertyDisplayControllor::Instance->AddStrengthOnClick();
        scene.Frames(15);
        EXPECT_EQ(race->curBoxType, T::Strength);
    }
}

TEST(TimeManagerClock, CountsOnlyUnpausedFrames) {
    menutest::SceneWorld scene;
    engine::Node* n = scene.world->CreateNode("Race");
    auto* data = n->AddComponent<game::GameData>();
    auto* clock = n->AddComponent<game::TimeManager>();
    ASSERT_EQ(game::TimeManager::Instance, clock);
    data->SetIsPause(false);
    scene.Frames(30);
    // Thirty frames of 1/30 s make one second; the tolerance absorbs the rounding of the summed
    // steps.
    EXPECT_NEAR(clock->RealTotaleTime(), 1.f, 1e-3f);
    data->SetIsPause(true);
    scene.Frames(30);
    EXPECT_NEAR(clock->RealTotaleTime(), 1.f, 1e-3f);
    data->SetIsPause(false);
    scene.Frames(15);
    // Of 75 frames, 45 ran unpaused: 1 s + 0.5 s. The paused second is not caught up after
    // resuming.
    EXPECT_NEAR(clock->RealTotaleTime(), 1.5f, 1e-3f);
}

TEST(TextureAnimOffset, ScrollsSmoothlyOrInStepsAndOnlyOnAxesWithATexture) {
    using game::TextureAnim;
    const engine::Vec2 shift(0.25f, 0.5f);
    // Smooth: 2.5 s of 1 s periods moves 0.625 on x, and 1.25 wraps to 0.25 on y.
    engine::Vec2 smooth = TextureAnim::OffsetAt(2.5f, 1.f, shift, true, engine::Vec2(1.f));
    EXPECT_NEAR(smooth.x, 0.625f, 1e-5f);
    EXPECT_NEAR(smooth.y, 0.25f, 1e-5f);
    // Stepped: only the two whole periods count.
    engine::Vec2 stepped = TextureAnim::OffsetAt(2.5f, 1.f, shift, false, engine::Vec2(1.f));
    EXPECT_NEAR(stepped.x, 0.5f, 1e-5f);
    // Two whole periods of 0.5 make exactly 1, which wraps to 0.
    EXPECT_NEAR(stepped.y, 0.f, 1e-5f);
    // An axis whose texture scale is not positive stays at 0; a negative shift wraps into 0 … 1.
    engine::Vec2 one =
        TextureAnim::OffsetAt(1.f, 1.f, engine::Vec2(-0.25f, 0.5f), true, engine::Vec2(2.f, 0.f));
    // One period moves x by -0.25, which wraps to 0.75; the scale of 2 only enables the axis and
    // does not multiply the offset.
    EXPECT_NEAR(one.x, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(one.y, 0.f);
}

TEST(TextureAnimOffset, StandsStillWhileTheRaceIsPaused) {
    menutest::SceneWorld scene;
    engine::Node* n = scene.world->CreateNode("Race");
    auto* data = n->AddComponent<game::GameData>();
    n->AddComponent<game::TimeManager>();
    engine::Material material;
    auto* anim = n->AddComponent<game::TextureAnim>();
    anim->material = &material;
    anim->dt = 1.f;
    anim->shift = engine::Vec2(0.1f, 0.f);
    data->SetIsPause(false);
    scene.Frames(15);
    const float moved = material.mainTextureOffset.x;
    // Half a second at 0.1 per 1 s period is about 0.05, far from wrapping. It also relies on
    // smooth scrolling being the default, since in steps no whole period would have passed yet.
    EXPECT_GT(moved, 0.f);
    data->SetIsPause(true);
    scene.Frames(30);
    // Another running second would have added 0.1, so an unchanged offset shows that the pause
    // holds the scrolling.
    EXPECT_FLOAT_EQ(material.mainTextureOffset.x, moved);
}

}  // namespace
