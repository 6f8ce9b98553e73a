#pragma once
// UIPanel: groups the widgets below it. Its sorting order places the group among the other
// groups drawn by the same camera, its alpha fades the group, and with clipping on only the part
// of the group inside its rectangle is drawn and can be touched (scroll views).

#include "engine/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Node;

class UIPanel : public Component {
  public:
    // Groups with a higher order draw over lower ones (and are hit first).
    int sortingOrder = 0;
    // Multiplies the alpha of every widget below.
    float alpha = 1.f;
    // Clip the group to the rectangle `clipSize` about `clipCenter` (local units).
    bool clipping = false;
    Vec2 clipCenter{0.f};
    Vec2 clipSize{0.f};

    // The clip rectangle in the panel's local frame.
    UIRect LocalClipRect() const;
    // The clip rectangle in screen pixels (the bounds of its corners).
    UIRect ScreenClipRect() const;
    // Whether a UI world point lies inside the clip rectangle (true without clipping).
    bool ClipContainsWorld(const Vec2& world) const;

    // What the panels at and above `node` do to it: their alphas multiplied, and where the
    // clipping ones let it be seen in screen pixels (false when none clips).
    static float AlphaAbove(const Node* node);
    static bool ClipAbove(const Node* node, UIRect* out);
};

}  // namespace engine
