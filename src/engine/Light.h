#pragma once
// Light: the scene's sun and sky. The sun is a directional light shining along its node's forward;
// the ambient is a hemisphere that blends from the ground colour (surfaces facing down) to the
// sky colour (surfaces facing up). The renderer uses the first active, enabled Light it finds.

#include "engine/Component.h"

namespace engine {

class Light : public Component {
  public:
    // The sun's colour (RGB, 0 … 1) and strength.
    Vec3 color{1.f, 0.96f, 0.88f};
    float intensity = 1.f;
    // Hemisphere ambient: the light that upward and downward faces get from the sky and ground.
    Vec3 ambientSkyColor{0.58f, 0.64f, 0.74f};
    Vec3 ambientGroundColor{0.36f, 0.33f, 0.30f};

    // The way the sunlight travels, in world space (the node's forward; straight down without a node).
    Vec3 direction() const;
};

}  // namespace engine
