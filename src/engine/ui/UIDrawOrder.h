#pragma once
// UIDrawOrder: the widgets to draw this frame, back to front. Cameras go in increasing depth;
// within a camera, widgets on its culling layers by panel sorting order, then depth, then
// hierarchy order (later on top). The renderer draws the list as it comes; hit testing uses the
// same order, so what is drawn on top is what a touch reaches.
//
// Playing particle systems below a UIRoot (a claim button's glow, the finger's ring) are listed
// among them: in their panel's sorting order, over that panel's widgets, so an effect shows on
// the box it belongs to and under the boxes above it, clipped by the panels above it.

#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {

class World;
class ParticleSystem;
class UICamera;
class UIWidget;

// One widget (or UI particle system) to draw, with the camera drawing it and the clip rectangle
// (screen pixels) that applies, if any.
struct UIDrawItem {
    UIWidget* widget = nullptr;
    const ParticleSystem* particles = nullptr;
    UICamera* camera = nullptr;
    bool clipped = false;
    UIRect clip;
};

class UIDrawOrder {
  public:
    static std::vector<UIDrawItem> Collect(World& world);
};

}  // namespace engine
