#pragma once
// ActivityBoxKit: what the activity boxes' templates share on top of RaceBoxKit: the dialog frame
// (panel, title, close button with its key hint), the row backing and the particle bursts and
// glows of the claim buttons. Positions and sizes are design units of the 1280 × 720 canvas; the
// boxes stay inside the 960 units a 4:3 window shows.

#include <functional>
#include <string>

#include "engine/Math.h"
#include "game/flow/RaceBoxKit.h"

namespace engine {
class Node;
class ParticleSystem;
class UIButton;
class UILabel;
}  // namespace engine

namespace game {

class ActivityBoxKit {
  public:
    explicit ActivityBoxKit(RaceBoxKit& kit) : kit_(kit) {}

    // The panel of `size` centred at `center`, the title along its top and the close button in
    // its top right corner (named `closeName`).
    engine::UIButton* Frame(engine::Node* root, const std::string& title, engine::Vec2 center,
                            engine::Vec2 size, const std::string& closeName, std::function<void()> onClose);
    // The look of a button that cannot be pressed now: a grey plate with `caption` (returned).
    engine::UILabel* GrayButton(engine::Node* parent, const std::string& name, engine::Vec2 pos,
                                engine::Vec2 size, const std::string& caption);
    // The darker backing of one list row.
    void RowBacking(engine::Node* parent, engine::Vec2 size);
    // A one-shot burst of stars (a claim).
    engine::ParticleSystem* Burst(engine::Node* parent, const std::string& name, engine::Vec4 color);
    // A looping glow ring about a claimable button; it plays whenever it is shown.
    engine::ParticleSystem* Glow(engine::Node* parent, const std::string& name, float radius);

  private:
    RaceBoxKit& kit_;
};

}  // namespace game
