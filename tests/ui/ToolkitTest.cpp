/*
 * Exercises the UI toolkit from canvas scaling through input, hit testing and widgets to font
 * metrics and draw order. The scene tests build nodes in a UiWorld, push input, step frames so
 * that it takes effect, and then read component state; the metrics tests call TextMetrics
 * directly. Positions are in design units with the origin at the canvas centre and y pointing up.
 * Tests that expect a particular screen size other than the initial 1280 × 720 set it themselves
 * and step a frame before checking the layout.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UIDrawOrder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIMessageReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITextInput.h"
#include "ui/UiTestSupport.h"

using namespace engine;
using uitest::UiWorld;

// The rows all fit one rule: the scale is the smaller of w/1200 and h/720, and the visible size is
// the pixel size divided by it. For 1024 × 768 that is min(0.853, 1.067) = 0.853, which leaves 768
// / 0.853 = 900 units of height.
TEST(UICanvas, ScaleAndVisibleAreaFollowTheArtworkAspect) {
    struct Case {
        int w, h;
        float scale;
        Vec2 visible;
    };
    const Case cases[] = {
        {1280, 720, 1.f, {1280.f, 720.f}},              // 16:9: the design canvas exactly
        {1920, 1080, 1.5f, {1280.f, 720.f}},            // 16:9 larger
        {1200, 720, 1.f, {1200.f, 720.f}},              // 5:3: the artwork exactly
        {1024, 768, 1024.f / 1200.f, {1200.f, 900.f}},  // 4:3 keeps the artwork's width
        {2560, 1080, 1.5f, {2560.f / 1.5f, 720.f}},     // wider than 16:9 keeps the height
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(UIRoot::ScaleFor(c.w, c.h), c.scale);
        Vec2 v = UIRoot::VisibleSizeFor(c.w, c.h);
        EXPECT_NEAR(v.x, c.visible.x, 0.01f);
        EXPECT_NEAR(v.y, c.visible.y, 0.01f);
    }
}

TEST(UICanvas, DesignPointsMapToScreenPixelsAndBack) {
    UiWorld ui;
    Screen::SetSize(1024, 768);
    ui.Frames();
    Vec2 s = UIRoot::DesignToScreen(Vec2(600.f, -360.f));
    EXPECT_NEAR(s.x, 1024.f, 0.01f);  // the artwork's right edge is the screen's
    // Screen y also grows upward: 384 - 307.2 = 76.8 pixels, below the middle at 384.
    EXPECT_NEAR(s.y, 384.f - 360.f * 1024.f / 1200.f, 0.01f);
    Vec2 back = UIRoot::ScreenToDesign(s);
    EXPECT_NEAR(back.x, 600.f, 0.01f);
    EXPECT_NEAR(back.y, -360.f, 0.01f);
    // The root node carries the same scale once a frame has run after the resize.
    EXPECT_FLOAT_EQ(ui.root->localScale().x, 1024.f / 1200.f);
}

// An anchored widget's position is the visible edge plus its offset, worked out again when the
// screen changes. At 1280 × 720 the right edge is 640, so x = 640 - 50 = 590; at 1200 × 900 it is
// 600 and the top is 450, giving 550 and 410.
TEST(UICanvas, AnchoredWidgetsFollowTheScreenEdges) {
    UiWorld ui;
    Node* n = ui.world.CreateNode("Pause", ui.root);
    auto* s = n->AddComponent<UISprite>("icon_pause");
    s->anchorX = UIAnchorX::Right;
    s->anchorY = UIAnchorY::Top;
    s->anchorOffset = Vec2(-50.f, -40.f);
    ui.Frames();
    EXPECT_FLOAT_EQ(n->localPosition().x, 590.f);
    EXPECT_FLOAT_EQ(n->localPosition().y, 320.f);
    Screen::SetSize(1024, 768);  // 1200 × 900 visible
    ui.Frames();
    EXPECT_FLOAT_EQ(n->localPosition().x, 550.f);
    EXPECT_FLOAT_EQ(n->localPosition().y, 410.f);
}

TEST(UIInputTest, PushedEventsBelongToExactlyTheNextFrame) {
    UiWorld ui;
    Input::PushKey(KeyCode::Escape, true);
    Input::PushGamepadButton(GamepadButton::B, true);
    // A push only queues the event; nothing can be read until a frame begins.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    ui.Frames();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::B));
    ui.Frames();
    // The down edge lasts a single frame, while the held state stays until the release has been
    // processed.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::PushKey(KeyCode::Escape, false);
    ui.Frames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(UIInputTest, ResetInputAxesHidesTheRestOfTheFrame) {
    UiWorld ui;
    Input::PushKey(KeyCode::UpArrow, true);
    Input::PushKey(KeyCode::DownArrow, true);
    ui.Frames();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    // Blanks both the edges and the held states for whatever reads input later in this frame. The
    // real key state is kept underneath, which is why the key is held again one frame on.
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::DownArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::UpArrow));
    ui.Frames();
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));  // only that frame was blanked
    Input::PushKey(KeyCode::UpArrow, false);
    ui.Frames();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));  // and the release is still seen
}

TEST(UIInputTest, NamesRoundTripForScripts) {
    // Two codes sharing a name, or one without a name, would break the round trip, so a new key
    // code needs its own name.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_EQ(Input::KeyFromName(Input::KeyName(static_cast<KeyCode>(k))), static_cast<KeyCode>(k));
    // Lookup ignores case. An unknown key gives None and an unknown gamepad button gives Count, so
    // callers must test for those values.
    EXPECT_EQ(Input::KeyFromName("leftarrow"), KeyCode::LeftArrow);
    EXPECT_EQ(Input::KeyFromName("NoSuchKey"), KeyCode::None);
    EXPECT_EQ(Input::GamepadButtonFromName("dpadleft"), GamepadButton::DPadLeft);
    EXPECT_EQ(Input::GamepadButtonFromName("Z"), GamepadButton::Count);
}

TEST(UIHitTest, TopmostByDepthWinsAndMasksFilterLayers) {
    UiWorld ui;
    // Along x, Low covers -100 to 100, High -50 to 150 and Dialog -150 to 50. The probes below
    // pick points where different sets overlap: all three at 0, Low and Dialog at -95, only Dialog
    // at -120 and only High at 120.
    UIButton* low = ui.MakeButton("Low", nullptr, Vec2(0.f), Vec2(200.f, 100.f), 1);
    UIButton* high = ui.MakeButton("High", nullptr, Vec2(50.f, 0.f), Vec2(200.f, 100.f), 5);
    UIButton* dialog = ui.MakeButton("Dialog", nullptr, Vec2(-50.f, 0.f), Vec2(200.f, 100.f), 0, 11);
    ui.Frames();
    auto hitAt = [&](Vec2 design) {
        // No frame is stepped between the changes and the probes below, so a raycast must read
        // masks, enabled flags and active state as they are at the call.
        UIHit h = UIEventSystem::Instance().Raycast(ui.world, UiWorld::Screen(design));
        return h.collider ? h.collider->node()->name() : std::string("-");
    };
    EXPECT_EQ(hitAt(Vec2(0.f)), "High");        // every layer: the highest depth
    EXPECT_EQ(hitAt(Vec2(-95.f, 0.f)), "Low");  // depth 1 over the dialog's 0
    ui.camera->eventReceiverMask = 1 << 5;
    EXPECT_EQ(hitAt(Vec2(0.f)), "High");
    EXPECT_EQ(hitAt(Vec2(-95.f, 0.f)), "Low");
    EXPECT_EQ(hitAt(Vec2(-120.f, 0.f)), "-");
    EXPECT_EQ(hitAt(Vec2(400.f, 0.f)), "-");
    ui.camera->eventReceiverMask = 1 << 11;
    EXPECT_EQ(hitAt(Vec2(0.f)), "Dialog");
    EXPECT_EQ(hitAt(Vec2(120.f, 0.f)), "-");  // the UI layer is masked off
    ui.camera->eventReceiverMask = 0;
    EXPECT_EQ(hitAt(Vec2(0.f)), "-");
    // A disabled hit area or an inactive node cannot be hit.
    ui.camera->eventReceiverMask = 1 << 5;
    high->GetComponent<UIBoxCollider>()->SetEnabled(false);
    EXPECT_EQ(hitAt(Vec2(0.f)), "Low");
    low->node()->SetActive(false);
    // Dialog still covers this point, but its layer 11 is outside the mask, so nothing is left to
    // hit.
    EXPECT_EQ(hitAt(Vec2(0.f)), "-");
    (void)dialog;
}

TEST(UIHitTest, PanelOrderBeatsDepthAndHigherCamerasGoFirst) {
    UiWorld ui;
    Node* front = ui.world.CreateNode("Front", ui.root);
    // The panel's order is compared before widget depth, so InPanel at depth 0 beats Deep at depth
    // 50 on the same spot.
    front->AddComponent<UIPanel>()->sortingOrder = 21;
    ui.MakeButton("Deep", nullptr, Vec2(0.f), Vec2(100.f), 50);
    ui.MakeButton("InPanel", front, Vec2(0.f), Vec2(100.f), 0);
    ui.Frames();
    UIHit h = UIEventSystem::Instance().Raycast(ui.world, UiWorld::Screen(Vec2(0.f)));
    ASSERT_TRUE(h.collider);
    EXPECT_EQ(h.collider->node()->name(), "InPanel");

    // A second camera of higher depth that reaches only layer 12 takes touches there first.
    ui.MakeButton("Over", nullptr, Vec2(0.f), Vec2(100.f), 0, 12);
    Node* cam2 = ui.world.CreateNode("DialogCamera1", ui.root);
    auto* c2 = cam2->AddComponent<UICamera>();
    c2->depth = 5.f;
    // Over has depth 0 and no panel, so it would lose to the other two within one camera. It wins
    // because the camera with the higher depth is asked first, and that camera sees only layer 12.
    c2->cullingMask = 1 << 12;
    ui.camera->cullingMask = 1 << 5;
    ui.Frames();
    h = UIEventSystem::Instance().Raycast(ui.world, UiWorld::Screen(Vec2(0.f)));
    ASSERT_TRUE(h.collider);
    EXPECT_EQ(h.collider->node()->name(), "Over");
    EXPECT_EQ(h.camera, c2);
}

TEST(UIHitTest, CollapsedOrScaledBoxesHitWhereTheyAreDrawn) {
    UiWorld ui;
    Node* box = ui.world.CreateNode("Box", ui.root);
    UIButton* b = ui.MakeButton("Ok", box, Vec2(100.f, 0.f), Vec2(100.f, 50.f));
    box->SetLocalScale(Vec3(2.f, 2.f, 1.f));
    ui.Frames();
    auto hit = [&](Vec2 design) {
        return UIEventSystem::Instance().Raycast(ui.world, UiWorld::Screen(design)).collider;
    };
    // Scaling by 2 moves the button's centre from 100 to 200 and its half width from 50 to 100.
    // Unscaled it would end at 150, so a hit at 290 proves that the parent's scale counts.
    EXPECT_EQ(hit(Vec2(290.f, 0.f)), b->GetComponent<UIBoxCollider>());  // drawn at 100..300
    // At zero scale the box shrinks to a point at the origin, and even a touch exactly there must
    // miss.
    box->SetLocalScale(Vec3(0.f));
    EXPECT_EQ(hit(Vec2(0.f)), nullptr);
    // With z at 0 the full 3D transform has no inverse, so the hit test has to work in x and y
    // alone.
    box->SetLocalScale(Vec3(1.f, 1.f, 0.f));  // flat in z still hits
    EXPECT_EQ(hit(Vec2(100.f, 0.f)), b->GetComponent<UIBoxCollider>());
}

// The button covers -100 to 100 by -40 to 40. A click needs the press and the release both inside
// it, with little travel between them, and the button enabled.
TEST(UIButtonTest, ClicksOnPressAndReleaseInsideOnly) {
    UiWorld ui;
    UIButton* b = ui.MakeButton("Start", nullptr, Vec2(0.f), Vec2(200.f, 80.f));
    int clicks = 0;
    std::vector<bool> presses;
    b->onClick.push_back([&] { ++clicks; });
    b->onPress.push_back([&](bool p) { presses.push_back(p); });
    auto* sprite = b->GetComponent<UISprite>();

    ui.Down(Vec2(10.f, 10.f));
    EXPECT_TRUE(b->IsPressed());
    EXPECT_LT(sprite->color.r, 1.f);  // pressed feedback
    ui.Up(Vec2(20.f, 5.f));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_FLOAT_EQ(sprite->color.r, 1.f);
    // Each press is paired with one release, so a listener can switch something on and off with
    // it.
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));

    ui.Down(Vec2(0.f));
    ui.Up(Vec2(400.f, 0.f));  // released outside
    EXPECT_EQ(clicks, 1);
    ui.Down(Vec2(400.f, 0.f));
    ui.Up(Vec2(0.f));  // pressed outside
    EXPECT_EQ(clicks, 1);
    ui.Down(Vec2(-90.f, 0.f));
    // Both ends lie inside the button, so the 50 units of travel alone cancel the click.
    ui.MoveTo(Vec2(-40.f, 0.f));  // dragged beyond the threshold
    ui.Up(Vec2(-40.f, 0.f));
    EXPECT_EQ(clicks, 1);

    b->isEnabled = false;
    // The tint follows isEnabled when a frame runs, not at the assignment.
    ui.Frames();
    EXPECT_LT(sprite->color.r, 1.f);  // disabled look
    ui.Tap(Vec2(0.f));
    EXPECT_EQ(clicks, 1);
    // A direct Click skips the pointer but still respects isEnabled, and its result tells whether
    // the button took the click.
    EXPECT_FALSE(b->Click());
    b->isEnabled = true;
    ui.Frames();
    EXPECT_FLOAT_EQ(sprite->color.r, 1.f);
    EXPECT_TRUE(b->Click());
    EXPECT_EQ(clicks, 2);
}

TEST(UIButtonTest, AScriptPressesAButtonAtItsScreenCentre) {
    UiWorld ui;
    Node* box = ui.world.CreateNode("Box", ui.root);
    box->SetLocalPosition(Vec3(200.f, -100.f, 0.f));
    box->SetLocalScale(Vec3(1.5f, 1.5f, 1.f));
    UIButton* b = ui.MakeButton("Restart", box, Vec2(40.f, 20.f), Vec2(100.f, 40.f));
    int clicks = 0;
    b->onClick.push_back([&] { ++clicks; });
    Screen::SetSize(1920, 1080);
    ui.Frames();
    Vec2 at = b->GetComponent<UIBoxCollider>()->ScreenCenter();
    // The button's own offset is scaled by the box and the sum by the canvas: x = 960 + (200 + 40
    // × 1.5) × 1.5 = 1350, and y = 540 + (-100 + 20 × 1.5) × 1.5 = 435.
    EXPECT_NEAR(at.x, 960.f + (200.f + 60.f) * 1.5f, 0.01f);
    EXPECT_NEAR(at.y, 540.f + (-100.f + 30.f) * 1.5f, 0.01f);
    // Down and up arrive in the same frame and must still be handled in order as a full click; a
    // script need not wait between them.
    Input::PushPointer(0, PointerPhase::Down, at);
    Input::PushPointer(0, PointerPhase::Up, at);
    ui.Frames();
    EXPECT_EQ(clicks, 1);
}

TEST(UIButtonTest, TwoPointersPressTwoButtonsAtOnce) {
    UiWorld ui;
    UIButton* left = ui.MakeButton("Left", nullptr, Vec2(-400.f, -250.f), Vec2(150.f));
    UIButton* prop = ui.MakeButton("Prop", nullptr, Vec2(400.f, -250.f), Vec2(150.f));
    int propClicks = 0;
    prop->onClick.push_back([&] { ++propClicks; });
    // Pointer 1 stays down while pointer 2 taps. Press state is kept per pointer, so the second
    // touch neither releases the first button nor is blocked by it.
    ui.Down(Vec2(-400.f, -250.f), 1);
    ui.Tap(Vec2(400.f, -250.f), 2);
    EXPECT_TRUE(left->IsPressed());
    EXPECT_EQ(propClicks, 1);
    ui.Up(Vec2(-400.f, -250.f), 1);
    EXPECT_FALSE(left->IsPressed());
}

namespace {
// Accepts a single method name. Returning false tells the sender that the message was not handled
// here.
class Receiver : public Component, public UIMessageReceiver {
  public:
    bool OnUIMessage(const std::string& method, UIButton&) override {
        if (method != "OnOk") return false;
        ++calls;
        return true;
    }
    int calls = 0;
};
}  // namespace

TEST(UIButtonTest, ClickFiresCallbacksItemCallbackAndMessage) {
    UiWorld ui;
    UIButton* b = ui.MakeButton("Ok", nullptr, Vec2(0.f), Vec2(100.f));
    // Any handler would turn this true, so it is checked before the callbacks are attached.
    EXPECT_FALSE(b->HasClickHandler());
    Node* target = ui.world.CreateNode("Box", ui.root);
    auto* r = target->AddComponent<Receiver>();
    std::vector<std::string> order;
    b->onClick.push_back([&] { order.push_back("click"); });
    b->onClickItem = [&](Node* item) { order.push_back("item " + item->name()); };
    b->messageTarget = target;
    b->messageMethod = "OnOk";
    EXPECT_TRUE(b->HasClickHandler());
    ui.Tap(Vec2(0.f));
    // The list fixes the order of onClick before onClickItem. The message is checked only by its
    // count, so its place in the sequence is not pinned down.
    EXPECT_EQ(order, (std::vector<std::string>{"click", "item Ok"}));
    EXPECT_EQ(r->calls, 1);
    // Capturing must start before the click. A method no receiver accepts is logged by name, so a
    // misspelt messageMethod shows up in the log.
    LogCapture log;
    b->messageMethod = "Nope";
    b->Click();
    EXPECT_TRUE(log.Contains("Nope"));
}

TEST(UIButtonTest, HidingTheBoxWhilePressedLetsGoWithoutAClick) {
    UiWorld ui;
    Node* box = ui.world.CreateNode("Box", ui.root);
    UIButton* b = ui.MakeButton("Ok", box, Vec2(0.f), Vec2(100.f));
    int clicks = 0;
    b->onClick.push_back([&] { ++clicks; });
    ui.Down(Vec2(0.f));
    // Deactivating an ancestor has to drop the press at once; the check below runs without a frame
    // in between.
    box->SetActive(false);
    EXPECT_FALSE(b->IsPressed());
    // The box is back before the release, so the pointer comes up inside an active button. It
    // still may not click, because the press was forgotten.
    box->SetActive(true);
    ui.Up(Vec2(0.f));
    EXPECT_EQ(clicks, 0);
}

namespace {
// A vertical list of 10 rows, 100 units apart, in a 400-unit-high viewport.
struct ListFixture {
    // The nodes belong to the world; the fixture keeps plain pointers, so it must not be used
    // after the UiWorld is gone. Row centres run from 150 down to -750 and each row is 90 high, so
    // the content spans 195 to -795 while the view spans 200 to -200.
    explicit ListFixture(UiWorld& ui) {
        Node* view = ui.world.CreateNode("List", ui.root);
        view->SetLayer(uitest::kUiLayer);
        auto* panel = view->AddComponent<UIPanel>();
        panel->clipping = true;
        panel->clipSize = Vec2(300.f, 400.f);
        // The background is 10 units visible between neighbouring rows, so a drag can begin there
        // too. The rows have depth 1.
        auto* bg = view->AddComponent<UIBoxCollider>();
        bg->size = Vec2(300.f, 400.f);
        scroll = view->AddComponent<UIScrollView>();
        scroll->content = ui.world.CreateNode("Content", view);
        scroll->content->SetLayer(uitest::kUiLayer);
        for (int i = 0; i < 10; ++i)
            rows.push_back(ui.MakeButton("Row" + std::to_string(i), scroll->content,
                                         Vec2(0.f, 150.f - 100.f * i), Vec2(280.f, 90.f), 1));
    }
    UIScrollView* scroll = nullptr;
    std::vector<UIButton*> rows;
};
}  // namespace

// A scroll offset moves the content upward. The smallest one is 200 - 195 = 5 and the largest is
// -200 + 795 = 595, so neither end can rest inside the view with a gap.
TEST(UIScrollViewTest, BoundsRestTheFirstRowAtTheTop) {
    UiWorld ui;
    ListFixture list(ui);
    ui.Frames();
    UIRect limits = list.scroll->OffsetLimits();
    EXPECT_FLOAT_EQ(limits.min.y, 5.f);       // the content's top (195) up to the view's top (200)
    EXPECT_NEAR(limits.max.y, 595.f, 0.01f);  // the last row's bottom (-795) up to the view's bottom
    // An offset set from code is clamped straight away, with no spring.
    list.scroll->SetScrollOffset(Vec2(0.f, 5000.f));
    EXPECT_NEAR(list.scroll->ScrollOffset().y, 595.f, 0.01f);
    // Row 4 is centred at 150 - 400 = -250, so an offset of 250 puts it in the middle of the view.
    list.scroll->CenterOn(list.rows[4]->node());
    EXPECT_NEAR(list.scroll->ScrollOffset().y, 250.f, 0.01f);
}

TEST(UIScrollViewTest, FlickCarriesOnAfterReleaseThenStops) {
    UiWorld ui;
    ListFixture list(ui);
    int clicks = 0;
    list.rows[1]->onClick.push_back([&] { ++clicks; });
    // Row 1 is centred at 50, so the press lands on a button first and the list has to take it
    // over once the pointer has travelled far enough.
    ui.Down(Vec2(0.f, 50.f));
    EXPECT_TRUE(list.rows[1]->IsPressed());
    for (int i = 1; i <= 4; ++i) ui.MoveTo(Vec2(0.f, 50.f + 25.f * i));
    EXPECT_FALSE(list.rows[1]->IsPressed());  // the list took the drag
    float atRelease = list.scroll->ScrollOffset().y;
    EXPECT_GT(atRelease, 50.f);
    ui.Up(Vec2(0.f, 150.f));
    // The pointer is let go after a drag that the list took over, so the row must not report a
    // click.
    EXPECT_EQ(clicks, 0);
    ui.Frames(3);
    float coasting = list.scroll->ScrollOffset().y;
    EXPECT_GT(coasting, atRelease + 20.f);
    ui.Frames(120);
    float rest = list.scroll->ScrollOffset().y;
    // Ten more frames without movement show that the list is truly at rest, not just slow.
    ui.Frames(10);
    EXPECT_FLOAT_EQ(list.scroll->ScrollOffset().y, rest);
    EXPECT_LE(rest, 595.01f);
    EXPECT_EQ(list.scroll->Velocity(), Vec2(0.f));
}

TEST(UIScrollViewTest, DraggedPastTheEndSpringsBackAndRowsOutsideTheViewAreNotHit) {
    UiWorld ui;
    ListFixture list(ui);
    ui.Down(Vec2(0.f, 0.f));
    ui.MoveTo(Vec2(0.f, -100.f));
    ui.MoveTo(Vec2(0.f, -200.f));
    // The pointer went down 200 units. The offset must be clearly negative yet short of a
    // one-to-one follow, which shows the resistance past the end.
    EXPECT_LT(list.scroll->ScrollOffset().y, -20.f);  // past the top, lagging behind the pointer
    EXPECT_GT(list.scroll->ScrollOffset().y, -195.f);
    // Holding still lets the measured speed die away, so what follows the release is the spring
    // alone.
    ui.Frames(10);  // held still: no flick left
    ui.Up(Vec2(0.f, -200.f));
    ui.Frames(60);
    // Comes to rest on the lower limit of 5, not on 0.
    EXPECT_FLOAT_EQ(list.scroll->ScrollOffset().y, 5.f);
    // Row 5 lies at -350, below the 400-unit viewport: clipped, not touchable.
    UIHit h = UIEventSystem::Instance().Raycast(ui.world, UiWorld::Screen(Vec2(0.f, -350.f)));
    EXPECT_EQ(h.collider, nullptr);
    // Draw items carry the clip rectangle of their panel, here as high as clipSize, so that
    // drawing cuts rows off where touches stop.
    std::vector<UIDrawItem> drawn = UIDrawOrder::Collect(ui.world);
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn.back().clipped);
    EXPECT_NEAR(drawn.back().clip.max.y - drawn.back().clip.min.y, 400.f, 0.01f);
}

TEST(UISliderTest, FollowsThePointerAndSnapsToSteps) {
    UiWorld ui;
    Node* n = ui.world.CreateNode("Volume", ui.root);
    n->SetLayer(uitest::kUiLayer);
    n->AddComponent<UIBoxCollider>(Vec2(400.f, 40.f));
    auto* slider = n->AddComponent<UISlider>();
    Node* fill = ui.world.CreateNode("Fill", n);
    slider->foreground = fill->AddComponent<UIClippedSprite>("slider_fill");
    slider->thumb = ui.world.CreateNode("Thumb", n);
    std::vector<float> seen;
    slider->onChange.push_back([&](float v) { seen.push_back(v); });
    ui.Down(Vec2(100.f, 0.f));
    // The track is 400 wide and centred, so x = 100 gives (100 + 200) / 400 = 0.75. The value
    // changes on the press itself, before any movement.
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // This point is outside the collider. The slider keeps the pointer it was pressed with and
    // clamps the value to 0.
    ui.MoveTo(Vec2(-300.f, 0.f));
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    ui.Up(Vec2(-300.f, 0.f));
    EXPECT_FLOAT_EQ(slider->foreground->fillAmount, 0.f);
    EXPECT_FLOAT_EQ(slider->thumb->localPosition().x, -200.f);
    // Five steps mean the values 0, 0.25, 0.5, 0.75 and 1, so 0.6 goes to the nearest, 0.5.
    slider->numberOfSteps = 5;
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // Listeners hear changes from the pointer and from SetValue alike, and get the snapped value.
    // Releasing the pointer or setting numberOfSteps adds no call.
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.f, 0.5f}));
}

TEST(UITextInputTest, TypesWhileSelectedWithValidationAndLimit) {
    UiWorld ui;
    Node* n = ui.world.CreateNode("Phone", ui.root);
    n->SetLayer(uitest::kUiLayer);
    n->AddComponent<UIBoxCollider>(Vec2(300.f, 50.f));
    auto* input = n->AddComponent<UITextInput>();
    input->label = ui.world.CreateNode("Text", n)->AddComponent<UILabel>();
    input->defaultText = "Phone number";
    input->validation = UITextInput::Validation::Integer;
    input->characterLimit = 4;
    std::string submitted;
    input->onSubmit.push_back([&](const std::string& v) { submitted = v; });
    ui.Frames();
    // The default text is only shown; value() stays empty until something is typed.
    EXPECT_EQ(input->label->text, "Phone number");
    Input::PushText("12");
    ui.Frames();
    EXPECT_EQ(input->value(), "");  // not selected yet
    ui.Tap(Vec2(0.f));
    EXPECT_TRUE(input->isSelected());
    // The letter and the minus in the middle are dropped, leaving 12345, and the limit of 4 then
    // cuts it to 1234. Rejected characters do not use up the limit.
    Input::PushText("1a2-345");
    ui.Frames();
    EXPECT_EQ(input->value(), "1234");
    Input::PushKey(KeyCode::Backspace, true);
    ui.Frames();
    EXPECT_EQ(input->value(), "123");
    // Return submits the value and also ends the selection; the label then shows the value instead
    // of the default text.
    Input::PushKey(KeyCode::Return, true);
    ui.Frames();
    EXPECT_EQ(submitted, "123");
    EXPECT_FALSE(input->isSelected());
    EXPECT_EQ(input->label->text, "123");
    // Selects the field again, so that the tap outside has a selection to end.
    ui.Tap(Vec2(0.f));
    ui.Tap(Vec2(400.f, 300.f));  // a press elsewhere lets go
    EXPECT_FALSE(input->isSelected());
}

TEST(UITextMetrics, DejaVuMetricsAreStableAndKerned) {
    TextMetrics& m = TextMetrics::Instance();
    ASSERT_TRUE(m.HasFont()) << "fonts-dejavu-core is a dependency of the build";
    // Descent is negative, so the difference is the full line. The font size therefore sets the
    // line height, not the em.
    EXPECT_NEAR(m.Ascent(24.f) - m.Descent(24.f), 24.f, 1e-3f);
    float w1 = m.MeasureWidth("Lvl 12", 24.f);
    EXPECT_FLOAT_EQ(m.MeasureWidth("Lvl 12", 24.f), w1);
    // Widths grow in proportion to size, with no rounding to whole pixels.
    EXPECT_NEAR(m.MeasureWidth("Lvl 12", 48.f), 2.f * w1, 1e-3f);
    EXPECT_GT(m.MeasureWidth("WWWW", 24.f), m.MeasureWidth("iiii", 24.f));
    EXPECT_LT(m.Kerning(U'A', U'V', 100.f), 0.f);  // DejaVu kerns AV
    // The pair is narrower than its two advances, so measuring must include kerning; adding up
    // advances would overstate the width.
    EXPECT_LT(m.MeasureWidth("AV", 100.f), m.Advance(U'A', 100.f) + m.Advance(U'V', 100.f));
    // The digits are tabular, so a counting number does not jiggle.
    EXPECT_FLOAT_EQ(m.MeasureWidth("111", 30.f), m.MeasureWidth("888", 30.f));
}

TEST(UITextMetrics, LayoutWrapsAtSpacesAndAlignsLines) {
    TextMetrics& m = TextMetrics::Instance();
    TextLayout one = m.Layout("Collect 300 coins", 24.f);
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_FLOAT_EQ(one.size.x, m.MeasureWidth("Collect 300 coins", 24.f));
    // Without an alignment argument lines are centred on x = 0, so a line starts at minus half its
    // width.
    EXPECT_FLOAT_EQ(one.lines[0].x, -one.size.x / 2.f);
    TextLayout wrapped = m.Layout("Collect 300 coins in one race", 24.f, TextAlignment::Left, 150.f);
    ASSERT_GE(wrapped.lines.size(), 2u);
    for (const TextLine& l : wrapped.lines) {
        EXPECT_LE(l.width, 150.f);
        // The block as a whole stays centred on 0 when left-aligned; its lines share the left edge
        // at minus half the block's width. The space at a break is dropped, so no line starts with
        // one.
        EXPECT_FLOAT_EQ(l.x, -wrapped.size.x / 2.f);
        EXPECT_NE(l.text.front(), ' ');
    }
    EXPECT_EQ(wrapped.lines[0].text, "Collect 300");
    // Baselines go down the page, so the later line has the smaller value.
    EXPECT_NEAR(wrapped.lines[0].baseline - wrapped.lines[1].baseline, m.LineHeight(24.f), 1e-4f);
    TextLayout breaks = m.Layout("Lvl\n12", 20.f, TextAlignment::Right);
    ASSERT_EQ(breaks.lines.size(), 2u);
    // Right-aligned lines of different widths end together at plus half the block's width. A
    // newline breaks the text even with no maximum width given.
    EXPECT_FLOAT_EQ(breaks.lines[1].x + breaks.lines[1].width, breaks.size.x / 2.f);
    TextLayout word = m.Layout("Supercalifragilistic", 24.f, TextAlignment::Center, 60.f);
    EXPECT_GT(word.lines.size(), 2u);  // a word too long is broken between letters
    EXPECT_TRUE(m.Layout("", 24.f).lines.empty());
}

TEST(UITextMetrics, Utf8RoundTripsAndBrokenBytesBecomeReplacements) {
    std::string text = "Sz\xC3\xA9p \xE2\x98\x85 \xF0\x9F\x8F\x81";
    std::u32string cps = TextMetrics::DecodeUtf8(text);
    // Four characters of the word, a space, a star, a space and a flag: eight code points from
    // sequences of one to four bytes.
    EXPECT_EQ(cps.size(), 8u);
    EXPECT_EQ(TextMetrics::EncodeUtf8(cps), text);
    // The lone C3 gives one replacement and must not swallow the b after it; FF, C0 and 80 give
    // one each, so six code points come out. The literal is split because b is a hex digit and
    // would otherwise join the escape before it.
    std::u32string broken = TextMetrics::DecodeUtf8(
        "a\xC3"
        "b\xFF\xC0\x80");
    EXPECT_EQ(broken, (std::u32string{U'a', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD', U'\uFFFD'}));
}

TEST(UITextMetrics, MissingFontFallsBackWithALogLine) {
    // A separate instance keeps the failed load away from the shared one that other tests use.
    TextMetrics m;
    LogCapture log;
    EXPECT_FALSE(m.LoadFont("/nonexistent/font.ttf"));
    EXPECT_TRUE(log.Contains("fixed-width metrics"));
    EXPECT_FALSE(m.HasFont());
    // Without a font each character is 0.6 of the size wide: 4 × 0.6 × 10 = 24.
    EXPECT_FLOAT_EQ(m.MeasureWidth("abcd", 10.f), 24.f);
    EXPECT_FLOAT_EQ(m.Layout("ab", 10.f).size.y, 10.f);
}

TEST(UITextMetrics, CharactersTheUiFontLacksComeFromTheFallbackFont) {
    TextMetrics& m = TextMetrics::Instance();
    ASSERT_TRUE(m.HasFallbackFont()) << "fonts-wqy-microhei is a dependency of the build";
    // Latin stays with DejaVu; the full-width colon, the enumeration comma and ideographs do not.
    EXPECT_EQ(m.GlyphFont(U'C'), TextMetrics::kMainFont);
    for (char32_t c : {U'\uFF1A', U'\u3001', U'\u91D1', U'\u5E01'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(m.GlyphFont(c), TextMetrics::kFallbackFont);
        // Index 0 is the font's missing-glyph box, so a nonzero index shows that the character is
        // really there.
        EXPECT_NE(m.GlyphIndex(c), 0);
        // An ideograph fills about one em of the UI font (DejaVu's em is 0.86 of its line).
        EXPECT_GT(m.Advance(c, 40.f), 0.7f * 40.f);
        EXPECT_LT(m.Advance(c, 40.f), 1.0f * 40.f);
    }
    // The line metrics are the UI font's whatever the text holds.
    TextLayout mixed = m.Layout("Congratulations\xEF\xBC\x9A\xE9\x87\x91\xE5\xB8\x81 x300", 24.f);
    ASSERT_EQ(mixed.lines.size(), 1u);
    EXPECT_NEAR(mixed.size.y, 24.f, 1e-3f);
    EXPECT_FLOAT_EQ(mixed.size.x,
                    m.MeasureWidth("Congratulations\xEF\xBC\x9A\xE9\x87\x91\xE5\xB8\x81 x300", 24.f));
    // The word before the colon has 15 letters, at indexes 0 to 14, so glyph 15 is the first from
    // the fallback font. Each glyph records its font because one line can mix both.
    EXPECT_EQ(mixed.lines[0].glyphs[15].font, TextMetrics::kFallbackFont);
    EXPECT_EQ(mixed.lines[0].glyphs[0].font, TextMetrics::kMainFont);
    // No kerning across the two fonts.
    EXPECT_FLOAT_EQ(m.Kerning(U'n', U'\uFF1A', 24.f), 0.f);
}

TEST(UITextMetrics, TextWithoutSpacesWrapsBetweenCharactersAndKeepsPunctuationBehind) {
    TextMetrics& m = TextMetrics::Instance();
    // Eight ideographs, an enumeration comma, four more: no spaces anywhere.
    const std::string text =
        "\xE6\x81\xAD\xE5\x96\x9C\xE8\x8E\xB7\xE5\xBE\x97\xE9\x87\x91\xE5\xB8\x81\xE5\xAE\x9D\xE7\x9F\xB3"
        "\xE3\x80\x81\xE4\xBD\x93\xE5\x8A\x9B\xE9\x81\x93\xE5\x85\xB7";
    const float em = m.Advance(U'\u91D1', 24.f);
    // Eight ideographs fit into 8.5 em, but the comma as ninth does not. A plain break there would
    // start the second line with it, so the eighth ideograph moves down too, leaving seven
    // characters above and six below.
    TextLayout wrapped = m.Layout(text, 24.f, TextAlignment::Left, em * 8.5f);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    std::string joined;
    for (const TextLine& l : wrapped.lines) {
        EXPECT_LE(l.width, em * 8.5f + 1e-3f);
        joined += l.text;
    }
    // There is no space to drop at the break, so the lines joined together must give back the
    // whole text.
    EXPECT_EQ(joined, text);
    // The comma would have started the second line; it stays with the ideograph before it.
    EXPECT_NE(wrapped.lines[1].text.rfind("\xE3\x80\x81", 0), 0u);
    EXPECT_EQ(TextMetrics::DecodeUtf8(wrapped.lines[0].text).size(), 7u);
}

TEST(UITextMetrics, TheFallbackFontIsReadOnlyWhenTextNeedsIt) {
    TextMetrics m;
    ASSERT_TRUE(m.LoadFont(TextMetrics::kDefaultFontPath));
    // This only notes the path. The empty path and null bytes after the Latin layout show that
    // nothing was loaded, and the full-width colon further down triggers the read.
    m.UseFallbackFont(TextMetrics::kDefaultFallbackPath);
    m.Layout("Coins x300, Jewels x10", 24.f);
    EXPECT_EQ(m.fontPath(TextMetrics::kFallbackFont), "");
    EXPECT_EQ(m.fontBytes(TextMetrics::kFallbackFont), nullptr);
    TextLayout cjk = m.Layout("Congratulations\xEF\xBC\x9A", 24.f);
    EXPECT_EQ(m.fontPath(TextMetrics::kFallbackFont), TextMetrics::kDefaultFallbackPath);
    ASSERT_NE(m.fontBytes(TextMetrics::kFallbackFont), nullptr);
    // The layout that triggers the load already uses the new font, so the text needs no second
    // pass.
    EXPECT_EQ(cjk.lines[0].glyphs.back().font, TextMetrics::kFallbackFont);
}

TEST(UITextMetrics, MissingFallbackFontIsLoggedAndLeavesTheUiFont) {
    TextMetrics m;
    ASSERT_TRUE(m.LoadFont(TextMetrics::kDefaultFontPath));
    LogCapture log;
    EXPECT_FALSE(m.LoadFallbackFont("/nonexistent/cjk.ttc"));
    EXPECT_TRUE(log.Contains("fallback font"));
    EXPECT_FALSE(m.HasFallbackFont());
    // With no fallback the character stays with the main font and gets index 0, its missing glyph,
    // while Latin text is unaffected.
    EXPECT_EQ(m.GlyphFont(U'\u91D1'), TextMetrics::kMainFont);
    EXPECT_EQ(m.GlyphIndex(U'\u91D1'), 0);
    EXPECT_NE(m.GlyphIndex(U'A'), 0);
}

TEST(UILabelTest, SizeFollowsTheText) {
    UiWorld ui;
    auto* label = ui.world.CreateNode("Coins", ui.root)->AddComponent<UILabel>("0");
    label->fontSize = 30.f;
    label->SetText("12345");
    // SetText measures at once, whereas assigning `text` directly, as below, updates the size only
    // when a frame runs.
    EXPECT_FLOAT_EQ(label->size.x, TextMetrics::Instance().MeasureWidth("12345", 30.f));
    EXPECT_NEAR(label->size.y, 30.f, 1e-3f);
    label->text = "1";
    ui.Frames();
    EXPECT_FLOAT_EQ(label->size.x, TextMetrics::Instance().MeasureWidth("1", 30.f));
}

TEST(UILabelTest, PrintAsShowsAnotherGlyphButKeepsTheText) {
    UiWorld ui;
    auto* label = ui.world.CreateNode("Count", ui.root)->AddComponent<UILabel>();
    // The replacement happens in the layout, so code that reads `text` back still finds the I.
    label->printAs = {{'I', '/'}};
    label->SetText("10I130");
    EXPECT_EQ(label->text, "10I130");
    ASSERT_EQ(label->Layout().lines.size(), 1u);
    EXPECT_EQ(label->Layout().lines[0].text, "10/130");
    EXPECT_EQ(label->Layout().lines[0].glyphs[2].codepoint, U'/');
    label->printAs.clear();
    // Clearing the map shows in the next Layout call without a frame, so an earlier result must
    // not be reused.
    EXPECT_EQ(label->Layout().lines[0].text, "10I130");
}

TEST(UIDrawOrderTest, CamerasThenPanelsThenDepthThenHierarchy) {
    UiWorld ui;
    ui.camera->cullingMask = 1 << 5;
    Node* dialogCam = ui.world.CreateNode("DialogCamera1", ui.root);
    auto* c2 = dialogCam->AddComponent<UICamera>();
    c2->depth = 2.f;
    c2->cullingMask = 1 << 11;
    auto make = [&](const char* name, Node* parent, int depth, int layer) {
        Node* n = ui.world.CreateNode(name, parent ? parent : ui.root);
        // A null parent means the UI root. The sprite takes the node's name, and the order check
        // below reads the names back.
        n->SetLayer(layer);
        n->AddComponent<UISprite>(name)->depth = depth;
        return n;
    };
    Node* panelNode = make("PanelBg", nullptr, 0, 5);
    panelNode->AddComponent<UIPanel>()->sortingOrder = 1;
    make("InPanel", panelNode, -3, 5);
    make("Deep", nullptr, 9, 5);
    make("Shallow", nullptr, 2, 5);
    make("Dialog", nullptr, -100, 11);
    make("SameDepthLater", nullptr, 2, 5);
    auto* hidden = make("Hidden", nullptr, 100, 5)->GetComponent<UISprite>();
    // Fully transparent widgets are left out of the list, so the highest depth here does not
    // matter.
    hidden->alpha = 0.f;
    std::vector<std::string> order;
    for (const UIDrawItem& item : UIDrawOrder::Collect(ui.world))
        order.push_back(item.widget->node()->name());
    // The list runs from back to front. Dialog comes last despite its depth of -100 because its
    // camera is deeper, and the panel's widgets follow the loose ones despite lower depths.
    // PanelBg sits on the panel's own node and is sorted inside it, 0 after -3. Equal depths keep
    // hierarchy order.
    EXPECT_EQ(order, (std::vector<std::string>{"Shallow", "SameDepthLater", "Deep", "InPanel", "PanelBg",
                                               "Dialog"}));
}

TEST(UIClippedSpriteTest, FilledRectFollowsTheFraction) {
    UiWorld ui;
    auto* bar = ui.world.CreateNode("Bar", ui.root)->AddComponent<UIClippedSprite>("bar");
    bar->size = Vec2(200.f, 20.f);
    bar->fillAmount = 0.25f;
    // The bar spans -100 to 100, so a quarter fills 50 units from the left and ends at -50.
    // Inverted, it fills from the right and starts at 50.
    EXPECT_FLOAT_EQ(bar->FilledLocalRect().max.x, -50.f);
    bar->invert = true;
    EXPECT_FLOAT_EQ(bar->FilledLocalRect().min.x, 50.f);
    bar->fillDirection = UIFillDirection::Vertical;
    bar->fillAmount = 2.f;
    // A fill of 2 counts as 1, so the bar is full and its bottom is at -10, not beyond the sprite.
    EXPECT_FLOAT_EQ(bar->FilledLocalRect().min.y, -10.f);
    bar->fillAmount = std::nanf("");
    // NaN compares false with everything and can slip through a plain clamp, so it needs its own
    // handling to come out as an empty bar.
    EXPECT_FLOAT_EQ(bar->ClampedFill(), 0.f);
}
