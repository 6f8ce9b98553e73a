#pragma once
// UIRoot: the design canvas, 1280 × 720 units with the origin at the centre and y up, mapped to
// the screen. The UI's world space is screen pixels from the screen's centre (y up); the root
// node is scaled so that one design unit covers `Scale()` pixels.
//
// The mapping follows the backdrop artwork, which is made for a 5:3 screen: on screens at least
// as wide as 5:3 the canvas keeps its full 720 units of height (a 16:9 screen shows exactly
// 1280 × 720); on narrower screens it keeps 1200 units of width and shows more height. The
// middle 1200 × 720 is therefore always on screen; widgets anchored to an edge follow it.

#include "engine/Component.h"

namespace engine {

class UIRoot : public Component {
  public:
    // The design canvas.
    static constexpr float kDesignWidth = 1280.f;
    static constexpr float kDesignHeight = 720.f;
    // The artwork's aspect ratio (5:3) and its width at the design height.
    static constexpr float kArtAspect = 1.6666666f;
    static constexpr float kArtWidth = 1200.f;

    // Pixels per design unit on a screen of this size (on the current screen).
    static float ScaleFor(int width, int height);
    static float Scale();
    // Design units visible on a screen of this size (on the current screen).
    static Vec2 VisibleSizeFor(int width, int height);
    static Vec2 VisibleSize();

    // Screen pixels (from the bottom-left) to UI world space (pixels from the centre), and back.
    static Vec2 ScreenToWorld(const Vec2& screen);
    static Vec2 WorldToScreen(const Vec2& world);
    // Screen pixels to design units from the canvas centre, and back.
    static Vec2 ScreenToDesign(const Vec2& screen);
    static Vec2 DesignToScreen(const Vec2& design);
    // A UI world point in `node`'s local frame (x and y only); false when the node is collapsed
    // (a zero scale), so nothing inside it can be hit.
    static bool WorldToLocal(const Node* node, const Vec2& world, Vec2* local);
    // A point of `node`'s local frame in UI world space.
    static Vec2 LocalToWorld(const Node* node, const Vec2& local);
    // Whether `node` is a UIRoot's node or lies below one (it belongs to the UI, not the 3D view).
    static bool Contains(const Node* node);

    void Awake() override;
    void Update() override;
    // Puts the root at the origin with the scale of the current screen.
    void Apply();
};

}  // namespace engine
