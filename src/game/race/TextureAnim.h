#pragma once
// TextureAnim: scrolls the main texture of its node's material on the race scene's pausable clock
// (TimeManager), so the scrolling stops behind the pause box. Each frame the texture offset is the
// fractional part of `shift` × k on each axis (0 on an axis whose texture scale is not positive),
// k being clock / `dt` when `smoon` is set and the whole number of `dt` periods elapsed otherwise
// (a step every `dt` seconds).

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
struct Material;
}

namespace game {

class TextureAnim : public engine::Component {
  public:
    // Seconds per period (above 0), the offset moved per period, and smooth or stepped.
    float dt = 1.f;
    engine::Vec2 shift{0.f};
    bool smoon = true;
    // Which material of the node's mesh renderer (it has one: 0), or a material set directly.
    int materialIndex = 0;
    engine::Material* material = nullptr;

    // The offset at `clock` seconds (dt above 0).
    static engine::Vec2 OffsetAt(float clock, float dt, engine::Vec2 shift, bool smoon, engine::Vec2 scale);

    void Start() override;
    void Update() override;

  private:
    bool warned_ = false;
};

}  // namespace game
