/*
 * Builds the level-clearance box and the template of its rows. The box builder registers the row
 * template by name, and the controller's Init later spawns the rows from the pool under that name
 * into the scroll list's content. Both builders only lay out nodes and store them in the
 * components' fields; levels, rewards and states come in when the components are initialised. The
 * sizes here also determine where the first row starts, so row height, window height and spacing
 * have to be changed together.
 */
#include "game/activities/ClearanceRedPaperBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "game/activities/ActivityBoxKit.h"
#include "game/activities/ClearanceRedPaper.h"
#include "game/activities/ClearanceRedPaperItem.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// A height of 100 with the controller's default spacing of 110 leaves a gap of 10 between rows.
constexpr Vec2 kRowSize{780.f, 100.f};
// The list's window: five rows of 110 do not fit the panel at once.
constexpr Vec2 kViewSize{800.f, 380.f};
// With this as its centre, the 380 high window reaches from y 98 down to -282, which keeps it
// below the hint at 128.
constexpr float kViewY = -92.f;

}  // namespace

engine::Node* BuildClearanceRedPaperItem(engine::World& world) {
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root(ClearanceRedPaper::kItemTemplate);
    auto* item = root->AddComponent<ClearanceRedPaperItem>();
    frame.RowBacking(root, kRowSize);
    kit.Sprite(root, "RedPacket", "activity_clearance", Vec2(-340.f, 0.f), Vec2(74.f, 74.f), 2);
    item->targetLevelText =
        kit.Label(root, "TargetLevel", "Complete 0", Vec2(-190.f, 0.f), 28.f, 3, RaceBoxKit::kGold);
    for (int j = 0; j < ClearanceRedPaperItem::kAwardSlots; ++j) {
        // Icons land at x -20 and 120 and their amounts at 42 and 182, clear of the claim button,
        // whose left edge is at 230.
        const float x = -20.f + 140.f * static_cast<float>(j);
        item->awardTypeSprit[static_cast<size_t>(j)] =
            kit.Sprite(root, "AwardIcon" + std::to_string(j), "coin_icon", Vec2(x, 0.f), Vec2(54.f, 54.f), 2);
        item->awardCountText[static_cast<size_t>(j)] =
            kit.Label(root, "AwardCount" + std::to_string(j), "X0", Vec2(x + 62.f, 0.f), 24.f, 3);
    }
    engine::UIButton* get = kit.TextButton(root, "ClearanceGetBtn", "Claim", Vec2(305.f, 0.f),
                                           Vec2(150.f, 60.f), [item] { item->OnClick(); });
    // The button and the status group share one spot, x 305. The row shows one and hides the
    // other, so they do not overlap on screen.
    item->getBtnTran = get->node();
    item->beforeGetTran = kit.Group(root, "BeforeGet", Vec2(305.f, 0.f));
    item->beforeGetSpite = kit.Sprite(item->beforeGetTran, "Status", ClearanceRedPaperItem::kPendingSprite,
                                      Vec2(0.f), Vec2(84.f, 84.f), 3);
    // Attached to the button's parent, not the button: claiming hides the button before the bursts
    // play, and a child would be hidden with it.
    item->uiDianjiPs = frame.Burst(get->node()->parent(), "uiDianjiPs", Vec4(1.f, 1.f, 0.7f, 1.f));
    item->uiHongbaoPs = frame.Burst(root, "uiHongbaoPs", Vec4(1.f, 0.35f, 0.3f, 1.f));
    item->uiJinagliPs = frame.Burst(root, "uiJinagliPs", Vec4(1.f, 0.85f, 0.3f, 1.f));
    // As a child of the status group, this glow is visible only while the stamp is. It sits at the
    // group's origin, so the loop below leaves it out.
    item->uiFangkuangPs = frame.Glow(item->beforeGetTran, "uiFangkuangPs", 48.f);
    for (engine::ParticleSystem* ps : {item->uiDianjiPs, item->uiHongbaoPs, item->uiJinagliPs})
        ps->node()->SetLocalPosition(engine::Vec3(305.f, 0.f, 0.f));
    // The last glow only frames the claimed stamp for a moment.
    item->uiFangkuangPs->loop = false;
    // It waits for IEPlayPs to start it at the end of the claim sequence.
    item->uiFangkuangPs->playOnAwake = false;
    return root;
}

engine::Node* BuildClearanceRedPaper(engine::World& world) {
    // Has to be registered before the controller's Init asks the pool for rows by this name.
    engine::PrefabRegistry::Instance().Register(ClearanceRedPaper::kItemTemplate, BuildClearanceRedPaperItem);
    RaceBoxKit kit(world);
    ActivityBoxKit frame(kit);
    engine::Node* root = kit.Root("ClearanceRedPaper");
    auto* box = root->AddComponent<ClearanceRedPaper>();
    menubox::DialogTween(root);
    frame.Frame(root, "Clearance Bonus", Vec2(0.f, -40.f), Vec2(860.f, 520.f), "ClearanceCloseBtn",
                [box] { box->Close(); });
    kit.Label(root, "Hint", "Pass a target level for its red packet. Drag the list to see them all.",
              Vec2(0.f, 128.f), 21.f, 3, RaceBoxKit::kKeyHint);

    box->scroll = kit.ScrollList(root, Vec2(0.f, kViewY), kViewSize, kViewSize,
                                 engine::UIScrollView::Movement::Vertical);
    // Rows are parented to the scrolled content, so they move with the drag.
    box->ItemContainer = box->scroll->content;
    // The first row sits at the top of the window.
    box->posY = kViewSize.y * 0.5f - kRowSize.y * 0.5f - 6.f;
    return root;
}

}  // namespace game
