#pragma once
// The parts the menu's list boxes (achievements, daily missions, the fruit exchange) share: a
// progress bar with its count on it, an amount beside its currency icon, the mark of a thing
// finished and a burst of stars; and the pop-in of the menu's and the events' dialogs. Positions and sizes
// are design units of the 1280 × 720 canvas.

#include <string>

#include "engine/Math.h"

namespace engine {
class Node;
class ParticleSystem;
class UIClippedSprite;
class UILabel;
class UIPanel;
}  // namespace engine

namespace game {

class RaceBoxKit;
class UIBoxBase;

namespace menubox {

// A progress bar: the fill and the text drawn on it.
struct ProgressBar {
    engine::UIClippedSprite* fill = nullptr;
    engine::UILabel* text = nullptr;
};

// A bar of `size` centred at `pos`, empty.
ProgressBar Bar(RaceBoxKit& kit, engine::Node* parent, const std::string& name, engine::Vec2 pos,
                engine::Vec2 size);
// An icon with "x0" beside it; returns the group, `text` gets the amount's label.
engine::Node* Amount(RaceBoxKit& kit, engine::Node* parent, const std::string& name, const std::string& icon,
                     engine::Vec2 pos, engine::UILabel** text);
// The tick of a thing finished, hidden.
engine::Node* DoneMark(RaceBoxKit& kit, engine::Node* parent, engine::Vec2 pos);
// A one-shot burst of stars in `color`.
engine::ParticleSystem* Burst(RaceBoxKit& kit, engine::Node* parent, const std::string& name,
                              engine::Vec2 pos, engine::Vec4 color);
// Gives a row's button its live face (the usual button) or the grey one of a button that only
// clicks for now.
void SetButtonLive(engine::Node* button, bool live);
// Makes box `root` grow in when shown and shrink away when hidden, as the dialogs do.
void DialogTween(engine::Node* root);
// Puts the clipping list panel of a box right above the box's own panel.
void OrderListAbove(const UIBoxBase& box, engine::UIPanel* list);

}  // namespace menubox
}  // namespace game
