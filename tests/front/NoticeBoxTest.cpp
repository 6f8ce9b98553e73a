// The window's notice of a problem with the player's data: shown above the game's own boxes, one
// at a time, closed by a click.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Notices.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/front/NoticeBox.h"

namespace {

class NoticeBoxTest : public ::testing::Test {
  protected:
    NoticeBoxTest() {
        // Notices, input and the event system are shared by the whole process, so they are reset
        // before each test and again in the destructor.
        engine::Notices::Reset();
        engine::Input::Reset();
        engine::UIEventSystem::Instance().Reset();
        engine::Screen::SetSize(1280, 720);
        // A game box under the notice, its button where the notice's panel is.
        engine::Node* root = world.CreateNode("UIRoot");
        root->AddComponent<engine::UIRoot>();
        // The mask has one bit per layer: 1 << 5 lets this camera see layer 5, the layer the game
        // button is put on below. Change one and the other must follow.
        world.CreateNode("Camera", root)->AddComponent<engine::UICamera>()->cullingMask = 1 << 5;
        engine::Node* game = world.CreateNode("GameButton", root);
        game->SetLayer(5);
        game->SetLocalPosition(engine::Vec3(0.f, 230.f, 0.f));
        game->AddComponent<engine::UISprite>("ui_dialog_panel")->size = engine::Vec2(300.f, 100.f);
        game->AddComponent<engine::UIBoxCollider>();
        // Counts the clicks that get through to the game, which is how the tests tell who received
        // one.
        game->AddComponent<engine::UIButton>()->onClick.push_back([this] { ++gameClicks; });
        box = game::NoticeBox::Create(world);
    }
    ~NoticeBoxTest() override {
        engine::Notices::Reset();
        engine::Input::Reset();
        engine::UIEventSystem::Instance().Reset();
    }
    // Stands in for the game loop: steps the world by 1/30 s and advances the frame counter by
    // hand.
    void Frame() {
        world.Step(1.f / 30.f);
        ++engine::Time::frameCount;
    }
    // Looks the panel up by path on each call. It has to be found while hidden too, as the tests
    // read activeSelf from it then.
    engine::Node* Panel() { return world.Find(std::string(game::NoticeBox::kNodeName) + "/Panel"); }
    // A click at the panel's centre.
    void ClickPanel() {
        const engine::Node* panel = Panel();
        const engine::Vec2 at = panel->GetComponent<engine::UIBoxCollider>()->ScreenCenter();
        // Press and release are queued together and handled by the one frame that follows. The
        // panel's position is used even when it is hidden, so the same spot can be clicked with
        // the notice gone.
        engine::Input::PushPointer(0, engine::PointerPhase::Down, at);
        engine::Input::PushPointer(0, engine::PointerPhase::Up, at);
        Frame();
    }

    engine::World world;
    game::NoticeBox* box = nullptr;
    int gameClicks = 0;
};

TEST_F(NoticeBoxTest, NoticesShowOneAtATimeAboveTheGameUntilClicked) {
    Frame();
    EXPECT_EQ(box->Shown(), "");
    EXPECT_FALSE(Panel()->activeSelf());
    // Two notices are reported before a frame runs, one through each reporting call, so the second
    // has to wait its turn.
    engine::Notices::ReportNotStored(
        "the progress could not be saved to /d/PlayerData: No space left on device");
    engine::Notices::Report(
        "the stored PlayerData is not Base64 text; it was kept as /d/PlayerData.unreadable");
    Frame();
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(box->Shown(), "the progress could not be saved to /d/PlayerData: No space left on device");
    // The label starts with a capital letter, while Shown gives the text as it was reported.
    EXPECT_EQ(Panel()->Find("Text")->GetComponent<engine::UILabel>()->text,
              "The progress could not be saved to /d/PlayerData: No space left on device");

    ClickPanel();
    // ClickPanel has already run a frame to deliver the click; this one lets the box move on to
    // the next notice.
    Frame();
    EXPECT_EQ(gameClicks, 0) << "the click was the notice's";
    EXPECT_NE(box->Shown().find("PlayerData.unreadable"), std::string::npos) << "the next one follows";
    ClickPanel();
    Frame();
    EXPECT_EQ(box->Shown(), "");
    EXPECT_FALSE(Panel()->activeSelf());
    // The third click on the same spot is the first to be counted, so the two before it never
    // reached the button.
    ClickPanel();
    EXPECT_EQ(gameClicks, 1) << "with the notice gone the game's button is reached again";
    EXPECT_TRUE(world.Find(game::NoticeBox::kNodeName)->persistent());
}

}  // namespace
