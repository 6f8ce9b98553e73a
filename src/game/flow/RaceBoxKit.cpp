/*
 * Builds the node trees of the race boxes from a few layered calls. Node creates a named child at
 * a position, and the sprite, clipped sprite and label calls each add one widget to such a node.
 * Button extends Sprite with a hit area and click handling, and TextButton adds a caption on top
 * of that. Components are returned as raw pointers so a caller can adjust them further, for
 * instance by passing a widget to Anchor.
 */
#include "game/flow/RaceBoxKit.h"

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace game {

namespace {

// Buttons shrink a little while pressed.
constexpr float kPressedScale = 0.94f;

}  // namespace

engine::Node* RaceBoxKit::Root(const std::string& name) {
    return world_.CreateNode(name);
}

engine::Node* RaceBoxKit::Node(engine::Node* parent, const std::string& name, engine::Vec2 pos) {
    engine::Node* n = world_.CreateNode(name, parent);
    // The 2D position is relative to the parent, with z kept at 0.
    n->SetLocalPosition(engine::Vec3(pos, 0.f));
    return n;
}

engine::Node* RaceBoxKit::Group(engine::Node* parent, const std::string& name, engine::Vec2 pos) {
    return Node(parent, name, pos);
}

engine::UIScrollView* RaceBoxKit::ScrollList(engine::Node* parent, engine::Vec2 pos, engine::Vec2 clipSize,
                                             engine::Vec2 dragSize, engine::UIScrollView::Movement movement) {
    engine::Node* area = Group(parent, "ScrollArea", pos);
    auto* clip = area->AddComponent<engine::UIPanel>();
    // The list has its own panel because clipping applies to a panel; order 1 is what draws it
    // over the box.
    clip->sortingOrder = 1;
    clip->clipping = true;
    clip->clipSize = clipSize;
    // The drag area is sized separately from the clip, so drags can start outside the visible
    // rows.
    area->AddComponent<engine::UIBoxCollider>(dragSize);
    auto* scroll = area->AddComponent<engine::UIScrollView>();
    scroll->movement = movement;
    // Rows hang under this child rather than under the area itself, so the content can move while
    // the clip and the hit area stay in place.
    scroll->content = Group(area, "ItemContainer", engine::Vec2(0.f));
    return scroll;
}

engine::UISprite* RaceBoxKit::Sprite(engine::Node* parent, const std::string& name, const std::string& sprite,
                                     engine::Vec2 pos, engine::Vec2 size, int depth) {
    auto* s = Node(parent, name, pos)->AddComponent<engine::UISprite>(sprite);
    s->size = size;
    s->depth = depth;
    return s;
}

engine::UIClippedSprite* RaceBoxKit::Clipped(engine::Node* parent, const std::string& name,
                                             const std::string& sprite, engine::Vec2 pos, engine::Vec2 size,
                                             int depth) {
    auto* s = Node(parent, name, pos)->AddComponent<engine::UIClippedSprite>(sprite);
    s->size = size;
    s->depth = depth;
    return s;
}

engine::UILabel* RaceBoxKit::Label(engine::Node* parent, const std::string& name, const std::string& text,
                                   engine::Vec2 pos, float fontSize, int depth, engine::Vec4 color,
                                   bool outline) {
    auto* label = Node(parent, name, pos)->AddComponent<engine::UILabel>();
    label->fontSize = fontSize;
    label->depth = depth;
    label->color = color;
    label->outline = outline;
    // The text goes in last, once font size and outline are set; changing the font size after
    // SetText would call for a Refresh, as in MissionBoard::ShowCount.
    label->SetText(text);
    return label;
}

engine::UIButton* RaceBoxKit::Button(engine::Node* parent, const std::string& name, const std::string& sprite,
                                     engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick,
                                     int depth) {
    engine::UISprite* s = Sprite(parent, name, sprite, pos, size, depth);
    // The collider and the button sit on the sprite's own node, so picture, hit area and press
    // scaling move together.
    s->node()->AddComponent<engine::UIBoxCollider>();
    auto* button = s->node()->AddComponent<engine::UIButton>();
    button->pressedScale = kPressedScale;
    // An empty callback is left out, since calling an empty std::function throws. Such a button
    // still shows and presses, and handlers can be added later.
    if (onClick) button->onClick.push_back(std::move(onClick));
    return button;
}

engine::UIButton* RaceBoxKit::TextButton(engine::Node* parent, const std::string& name,
                                         const std::string& caption, engine::Vec2 pos, engine::Vec2 size,
                                         std::function<void()> onClick) {
    engine::UIButton* button = Button(parent, name, "ui_button", pos, size, std::move(onClick));
    // The caption is sized from the button's height: a button 50 high gets a font of 21. Depth 4
    // puts it above the button's default depth of 2, and being a child it follows the button.
    Label(button->node(), "Caption", caption, engine::Vec2(0.f), size.y * 0.42f, 4);
    return button;
}

engine::UILabel* RaceBoxKit::KeyHint(engine::Node* parent, const std::string& keys, engine::Vec2 pos) {
    return Label(parent, "KeyHint", keys, pos, 20.f, 5, kKeyHint, true);
}

void RaceBoxKit::Anchor(engine::UIWidget* widget, engine::UIAnchorX x, engine::UIAnchorY y,
                        engine::Vec2 offset) {
    // A null widget is ignored, so the result of a failed lookup can be passed straight in.
    if (!widget) return;
    widget->anchorX = x;
    widget->anchorY = y;
    widget->anchorOffset = offset;
}

}  // namespace game
