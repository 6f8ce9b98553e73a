/*
 * Adds shared pieces to an activity box by way of the RaceBoxKit it refers to, which must outlive
 * it. Each method hangs new nodes under the given parent and, except for the row backing, returns
 * the component a caller needs to wire up. Both particle effects come back with their nodes
 * inactive, so the caller decides when they show.
 */
#include "game/activities/ActivityBoxKit.h"

#include <utility>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

using engine::Vec2;
using engine::Vec4;

// Everything is placed from the panel's centre and size: centre (0, -40) and size 900 × 580 put
// the title at y = -40 + 290 - 44 = 206 and the close button at (406, 210). Depths 0, 3 and 4 keep
// title and button above the panel.
engine::UIButton* ActivityBoxKit::Frame(engine::Node* root, const std::string& title, Vec2 center, Vec2 size,
                                        const std::string& closeName, std::function<void()> onClose) {
    kit_.Sprite(root, "Panel", "ui_dialog_panel", center, size, 0);
    kit_.Label(root, "Title", title, Vec2(center.x, center.y + size.y * 0.5f - 44.f), 42.f, 3,
               RaceBoxKit::kGold);
    engine::UIButton* close = kit_.Button(
        root, closeName, "ui_close", Vec2(center.x + size.x * 0.5f - 44.f, center.y + size.y * 0.5f - 40.f),
        Vec2(64.f, 64.f), std::move(onClose), 4);
    // The hint is a child of the button, so it moves and hides with it.
    kit_.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    return close;
}

engine::UILabel* ActivityBoxKit::GrayButton(engine::Node* parent, const std::string& name, Vec2 pos,
                                            Vec2 size, const std::string& caption) {
    engine::UISprite* plate = kit_.Sprite(parent, name, "rank_row", pos, size, 2);
    plate->color = Vec4(0.6f, 0.62f, 0.68f, 1.f);
    // The caption hangs under the plate, so a caller reaches the plate through the label's parent.
    // Its text size follows the height: 64 gives 25.6.
    return kit_.Label(plate->node(), "Caption", caption, Vec2(0.f), size.y * 0.4f, 4,
                      Vec4(0.82f, 0.84f, 0.9f, 1.f));
}

void ActivityBoxKit::RowBacking(engine::Node* parent, Vec2 size) {
    // Depth 1 places the backing over the panel at 0 and under row contents at 2 and up.
    engine::UISprite* back = kit_.Sprite(parent, "RowBack", "rank_row", Vec2(0.f), size, 1);
    back->color = Vec4(0.55f, 0.62f, 0.85f, 0.9f);
}

engine::ParticleSystem* ActivityBoxKit::Burst(engine::Node* parent, const std::string& name, Vec4 color) {
    auto* ps = kit_.Group(parent, name, Vec2(0.f))->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.7f;
    engine::ParticleEmitter& e = ps->emitter;
    e.shape = engine::ParticleShape::Star;
    e.burst = 16;
    // Shorter than the 0.7 duration, so stars released at the start are gone before the burst
    // ends.
    e.lifetime = 0.6f;
    e.emitterShape = engine::EmitterShape::Point;
    e.direction = engine::Vec3(0.f, 1.f, 0.f);
    e.spreadAngle = 180.f;
    e.speed = 240.f;
    e.speedSpread = 80.f;
    e.drag = 3.f;
    e.startSize = 28.f;
    e.endSize = 4.f;
    e.startColor = color;
    // Stars fade to zero alpha while shifting to a warmer tone: white ends at (1, 0.7, 0.2, 0).
    e.endColor = Vec4(color.r, color.g * 0.7f, 0.2f, 0.f);
    ps->node()->SetActive(false);
    return ps;
}

engine::ParticleSystem* ActivityBoxKit::Glow(engine::Node* parent, const std::string& name, float radius) {
    auto* ps = kit_.Group(parent, name, Vec2(0.f))->AddComponent<engine::ParticleSystem>();
    ps->loop = true;
    // A glow switched on while its box is closed starts when the box opens.
    ps->playOnAwake = true;
    ps->duration = 1.2f;
    engine::ParticleEmitter& e = ps->emitter;
    e.shape = engine::ParticleShape::Star;
    e.rate = 10.f;
    e.lifetime = 1.f;
    e.emitterShape = engine::EmitterShape::Circle;
    e.radius = radius;
    e.swirl = 80.f;
    e.startSize = 18.f;
    e.endSize = 4.f;
    e.startColor = Vec4(1.f, 0.95f, 0.55f, 1.f);
    e.endColor = Vec4(1.f, 0.7f, 0.2f, 0.f);
    e.fadeIn = 0.2f;
    // The emitter's circle lies in its node's x-z plane: turned to face the player, it rings the
    // button on screen.
    ps->node()->SetLocalEulerAngles(engine::Vec3(-90.f, 0.f, 0.f));
    // Switched off last, after the setup, so playOnAwake takes effect when a caller activates the
    // node.
    ps->node()->SetActive(false);
    return ps;
}

}  // namespace game
