#pragma once
// GuideCopy: one of the tutorial's button copies. It is laid exactly over the real button it
// stands for: CopyFrom rebuilds, under its own node, the pictures and texts the real button shows
// right now (the same sprites, captions, counts and red dots at the same places and sizes) and
// gives the copy the real button's hit area; while it follows, the copy keeps to the real button's
// place on screen every frame (anchored buttons move with the screen shape, boxes slide in).
// The copy's own button and hit area belong to the guide box, so they are what the tutorial
// lets the player press.

#include "engine/Component.h"

namespace game {

class GuideCopy : public engine::Component {
  public:
    // The node the copied look is built under.
    static constexpr const char* kLookNode = "Look";

    // The real button copied last (null: none).
    engine::Node* target = nullptr;
    // The copy keeps to the real button's place each frame (off while it flies in).
    bool following = true;

    // Copies the look and hit area of `real` and moves over it; null clears the copy.
    void CopyFrom(engine::Node* real);
    // Moves over the real button now, at its size on screen.
    void Follow();
    // Where the real button is now, in the copy's parent's frame (false without a target).
    bool TargetLocalPosition(engine::Vec3* out) const;

    void LateUpdate() override;

  private:
    void ClearLook();
};

}  // namespace game
