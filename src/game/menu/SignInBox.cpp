/*
 * Builds the node tree of the daily sign-in dialog: two day rows, the claim button and the close
 * button, all handed to a SignInControllor on the root. Row makes one day's line and fills a
 * SignInItem with its labels, icons and bursts; Sparkle makes one such burst. Texts and icons set
 * here are mostly blanks or placeholders, which the controller and the items replace when they are
 * initialised.
 */
#include "game/menu/SignInBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"
#include "game/menu/SignInControllor.h"
#include "game/menu/SignInItem.h"
#include "game/ui/UISceneModuleType.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

namespace {

// Icon and count pairs made per row; SignInItem hides the ones a day does not use.
constexpr int kRewardSlots = 3;

engine::ParticleSystem* Sparkle(RaceBoxKit& kit, engine::Node* parent, const std::string& name, Vec2 at,
                                Vec4 color) {
    auto* ps = kit.Group(parent, name, at)->AddComponent<engine::ParticleSystem>();
    // One burst per Play: twelve stars that live 0.6 s, inside the 0.7 s duration.
    ps->loop = false;
    ps->duration = 0.7f;
    ps->emitter.shape = engine::ParticleShape::Star;
    ps->emitter.burst = 12;
    ps->emitter.lifetime = 0.6f;
    ps->emitter.spreadAngle = 180.f;
    ps->emitter.speed = 240.f;
    ps->emitter.drag = 3.f;
    ps->emitter.startSize = 24.f;
    ps->emitter.endSize = 4.f;
    ps->emitter.startColor = color;
    // Same colour with zero alpha, so the stars fade out without changing hue.
    ps->emitter.endColor = Vec4(color.x, color.y, color.z, 0.f);
    return ps;
}

// One day row: the caption above, the title on the left, the reward slots, the claimed mark.
SignInItem* Row(RaceBoxKit& kit, engine::Node* root, const std::string& name, const std::string& caption,
                float y, bool today) {
    // Parented to the root, not the row, so its y is the row's plus 78. That leaves 16 above
    // today's 124 high row and 24 above tomorrow's 108 high one.
    kit.Label(root, name + "Caption", caption, Vec2(-250.f, y + 78.f), 24.f, 3, RaceBoxKit::kKeyHint);
    engine::Node* row =
        kit.Sprite(root, name, "hud_mission_slot", Vec2(0.f, y), Vec2(640.f, today ? 124.f : 108.f), 1)
            ->node();
    auto* item = row->AddComponent<SignInItem>();
    item->TitleText =
        kit.Label(row, "TitleText", "", Vec2(-232.f, 0.f), today ? 34.f : 30.f, 3, RaceBoxKit::kGold);
    for (int i = 0; i < kRewardSlots; ++i) {
        // Slot centres fall at -80, 70 and 220, with the icon 30 to the left of each and its count
        // 36 to the right.
        const float x = -80.f + 150.f * static_cast<float>(i);
        item->IconImages.push_back(kit.Sprite(row, "IconImage" + std::to_string(i), "coin_icon",
                                              Vec2(x - 30.f, 0.f), Vec2(64.f, 64.f), 2));
        item->CountTexts.push_back(
            kit.Label(row, "CountText" + std::to_string(i), "", Vec2(x + 36.f, 0.f), 28.f, 3));
    }
    item->GetedImage =
        kit.Sprite(row, "GetedImage", "hud_mission_complete", Vec2(270.f, 0.f), Vec2(64.f, 64.f), 4)->node();
    // Hidden until GetedReward is told that the day is claimed.
    item->GetedImage->SetActive(false);
    const Vec4 gold(1.f, 0.86f, 0.35f, 1.f);
    for (int i = 0; i < 3; ++i)
        item->particles.push_back(
            Sparkle(kit, row, "SignInParticle" + std::to_string(i), Vec2(-150.f + 150.f * i, 0.f), gold));
    return item;
}

}  // namespace

engine::Node* BuildSignIn(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root(UISceneModuleTypeName(UISceneModuleType::SignIn));
    auto* box = root->AddComponent<SignInControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -10.f), Vec2(740.f, 560.f), 0);
    kit.Label(root, "Title", "Daily sign-in", Vec2(0.f, 225.f), 44.f, 3, RaceBoxKit::kGold);
    kit.Label(root, "Info", "Sign in on following days for bigger rewards", Vec2(0.f, 182.f), 22.f, 3,
              RaceBoxKit::kKeyHint);
    box->toDaySignInItem = Row(kit, root, "ToDaySignInItem", "Today", 50.f, true);
    // Today's row ends at 50 - 62 = -12 and this one starts at -116 + 54 = -62, which leaves room
    // between them for the "Tomorrow" caption at -38.
    box->nextDaySignInItem = Row(kit, root, "NextDaySignInItem", "Tomorrow", -116.f, false);
    // "Sure" in the name puts the focus on it first.
    engine::UIButton* receive =
        kit.TextButton(root, "SignInSureBtn", SignInControllor::kReceiveText, Vec2(0.f, -222.f),
                       Vec2(260.f, 80.f), [box] { box->SignInOnClick(); });
    kit.KeyHint(receive->node(), "Enter", Vec2(0.f, -56.f));
    box->goSignInButton = receive->node();
    // InitData rewrites this label between "Receive" and "Received". It is found by the child name
    // "Caption", so the name used by TextButton and the one here must stay the same.
    box->SignInBtnText = receive->node()->Find("Caption")->GetComponent<engine::UILabel>();
    engine::UIButton* close = kit.Button(
        root, "SignInCloseBtn", "ui_close", Vec2(340.f, 238.f), Vec2(64.f, 64.f),
        [box] { box->CloseOnClick(); }, 3);
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    // InitData shows this button only once today's reward is claimed.
    box->goCloseButton = close->node();
    return root;
}

}  // namespace game
