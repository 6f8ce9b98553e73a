#pragma once
// UICamera: a view of the UI layers. It draws the widgets on the layers of its culling mask, in
// order of its depth among the UI cameras, and it lets pointers reach the hit areas on the
// layers of its event mask (the raycast mask). Its Update runs the UI event system once a frame.

#include "engine/Component.h"
#include "engine/Layers.h"

namespace engine {

class UICamera : public Component {
  public:
    // Layers whose hit areas this camera lets pointers reach (bit n for layer n).
    int eventReceiverMask = Layers::kAllLayers;
    // Layers this camera draws.
    int cullingMask = Layers::kAllLayers;
    // Cameras draw in increasing depth; pointers try the highest depth first.
    float depth = 0.f;

    // Whether a node on `layer` is drawn / can be hit through this camera.
    bool Draws(int layer) const;
    bool Receives(int layer) const;

    void Update() override;
};

}  // namespace engine
