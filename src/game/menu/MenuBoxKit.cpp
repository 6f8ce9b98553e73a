/*
 * Assembles small reusable pieces of box layout through the caller's RaceBoxKit, and adjusts
 * components on nodes that already exist. The building functions hang their nodes under the given
 * parent and return raw pointers into that tree, which the calling box uses later to fill in real
 * values. What they build starts in a neutral state: an empty bar, a zero count, a hidden mark.
 */
#include "game/menu/MenuBoxKit.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/ui/UIBoxBase.h"
#include "game/ui/UIBoxTween.h"

namespace game::menubox {

using engine::Vec2;
using engine::Vec4;

ProgressBar Bar(RaceBoxKit& kit, engine::Node* parent, const std::string& name, Vec2 pos, Vec2 size) {
    engine::Node* bar = kit.Group(parent, name, pos);
    kit.Sprite(bar, "Back", "menu_bar_back", Vec2(0.f), size, 2);
    ProgressBar out;
    out.fill = kit.Clipped(bar, "Fill", "menu_bar_fill", Vec2(0.f), size, 3);
    // Fill and text are independent: nothing links the fraction to the "0/0" label, so a caller
    // that changes one has to set the other too.
    out.fill->fillAmount = 0.f;
    out.text = kit.Label(bar, "Count", "0/0", Vec2(0.f, 1.f), size.y * 0.9f, 4);
    return out;
}

engine::Node* Amount(RaceBoxKit& kit, engine::Node* parent, const std::string& name, const std::string& icon,
                     Vec2 pos, engine::UILabel** text) {
    engine::Node* group = kit.Group(parent, name, pos);
    kit.Sprite(group, "Icon", icon, Vec2(-30.f, 0.f), Vec2(36.f, 36.f), 3);
    engine::UILabel* label = kit.Label(group, "Count", "x0", Vec2(26.f, 0.f), 26.f, 3);
    // Callers that never change the amount can pass null for `text`.
    if (text) *text = label;
    return group;
}

engine::Node* DoneMark(RaceBoxKit& kit, engine::Node* parent, Vec2 pos) {
    engine::Node* mark =
        kit.Sprite(parent, "DoneImage", "hud_mission_complete", pos, Vec2(62.f, 62.f), 4)->node();
    // The caption is a child of the mark, so switching the mark's node on or off takes the caption
    // with it.
    kit.Label(mark, "Caption", "Done", Vec2(0.f, -40.f), 20.f, 5, RaceBoxKit::kKeyHint);
    mark->SetActive(false);
    return mark;
}

engine::ParticleSystem* Burst(RaceBoxKit& kit, engine::Node* parent, const std::string& name, Vec2 pos,
                              Vec4 color) {
    auto* ps = kit.Group(parent, name, pos)->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.6f;
    engine::ParticleEmitter& e = ps->emitter;
    e.shape = engine::ParticleShape::Star;
    e.burst = 14;
    e.lifetime = 0.5f;
    e.spreadAngle = 180.f;
    e.speed = 260.f;
    e.drag = 3.f;
    e.startSize = 26.f;
    e.endSize = 4.f;
    e.startColor = color;
    // Same colour with zero alpha, so the stars fade out without changing hue.
    e.endColor = Vec4(color.x, color.y, color.z, 0.f);
    return ps;
}

void SetButtonLive(engine::Node* button, bool live) {
    if (!button) return;
    // Only the sprite name changes; the button still receives clicks when grey. A node without a
    // UISprite is left as it is.
    if (auto* face = button->GetComponent<engine::UISprite>())
        face->spriteName = live ? "ui_button" : "menu_btn_gray";
}

void DialogTween(engine::Node* root) {
    // Each call adds another tween component, so call this once per box, while building it.
    auto* tween = root->AddComponent<UIBoxTween>();
    tween->ShowTweenMode = UIBoxTween::_ShowTweenMode::Enlarge;
    tween->HideTweenMode = UIBoxTween::_HideTweenMode::Shrink;
}

void OrderListAbove(const UIBoxBase& box, engine::UIPanel* list) {
    if (!list) return;
    const auto* own = box.GetComponent<engine::UIPanel>();
    // A box without a panel counts as order 0, giving the list 1; a box at 26 gives 27.
    list->sortingOrder = (own ? own->sortingOrder : 0) + 1;
}

}  // namespace game::menubox
