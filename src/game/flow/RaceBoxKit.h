#pragma once
// RaceBoxKit: the few calls the race boxes' templates are built with: groups, sprites, labels,
// buttons with their hit areas and the small key labels that sit beside in-race buttons. Every
// position and size is in design units of the 1280 × 720 canvas.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class Node;
class UIButton;
class UIClippedSprite;
class UILabel;
class UISprite;
class World;
}  // namespace engine

namespace game {

class RaceBoxKit {
  public:
    explicit RaceBoxKit(engine::World& world) : world_(world) {}

    // Text colours of the boxes.
    static constexpr engine::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
    static constexpr engine::Vec4 kGold{1.f, 0.84f, 0.25f, 1.f};
    static constexpr engine::Vec4 kRed{1.f, 0.32f, 0.25f, 1.f};
    static constexpr engine::Vec4 kKeyHint{0.85f, 0.9f, 1.f, 0.85f};

    // A box root: a node named `name` (the box id's name) at the origin.
    engine::Node* Root(const std::string& name);
    // An empty group at `pos` below `parent`.
    engine::Node* Group(engine::Node* parent, const std::string& name, engine::Vec2 pos);
    // A list that drags along `movement`: the group "ScrollArea" at `pos`, clipped to `clipSize`
    // and drawn over the box's panel, taking drags anywhere on `dragSize`; its rows go under
    // the returned view's `content`, the group "ItemContainer".
    engine::UIScrollView* ScrollList(engine::Node* parent, engine::Vec2 pos, engine::Vec2 clipSize,
                                     engine::Vec2 dragSize, engine::UIScrollView::Movement movement);
    // A sprite on a new node.
    engine::UISprite* Sprite(engine::Node* parent, const std::string& name, const std::string& sprite,
                             engine::Vec2 pos, engine::Vec2 size, int depth = 1);
    // A clipped sprite (progress bars, cool-downs) on a new node.
    engine::UIClippedSprite* Clipped(engine::Node* parent, const std::string& name, const std::string& sprite,
                                     engine::Vec2 pos, engine::Vec2 size, int depth = 1);
    // A label on a new node.
    engine::UILabel* Label(engine::Node* parent, const std::string& name, const std::string& text,
                           engine::Vec2 pos, float fontSize, int depth = 3, engine::Vec4 color = kWhite,
                           bool outline = true);
    // A button: sprite, hit area and button; `onClick` runs on a click.
    engine::UIButton* Button(engine::Node* parent, const std::string& name, const std::string& sprite,
                             engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick,
                             int depth = 2);
    // A button with a caption on it.
    engine::UIButton* TextButton(engine::Node* parent, const std::string& name, const std::string& caption,
                                 engine::Vec2 pos, engine::Vec2 size, std::function<void()> onClick);
    // The small label naming the key that does what a button does.
    engine::UILabel* KeyHint(engine::Node* parent, const std::string& keys, engine::Vec2 pos);
    // Anchors a widget to an edge of the visible canvas, `offset` in from it.
    static void Anchor(engine::UIWidget* widget, engine::UIAnchorX x, engine::UIAnchorY y,
                       engine::Vec2 offset);

    engine::World& world() { return world_; }

  private:
    engine::Node* Node(engine::Node* parent, const std::string& name, engine::Vec2 pos);
    engine::World& world_;
};

}  // namespace game
