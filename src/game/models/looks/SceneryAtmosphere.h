#pragma once
// SceneryAtmosphere: the sky, haze and sunlight of a scenery theme (dusk over the harbour, night
// over the neon city, …). It sits on the scenery model and hands its values to the scene's main
// camera and sun once both are there, so a theme looks the same whichever scene loads it.

#include "engine/Component.h"

namespace game::looks {

// What a theme's sky and light look like.
struct SkyLook {
    // The sky gradient, straight up and at the horizon; the haze fades to the horizon colour.
    engine::Vec4 skyTop{0.22f, 0.47f, 0.86f, 1.f};
    engine::Vec4 skyHorizon{0.78f, 0.88f, 0.97f, 1.f};
    engine::Vec4 fog{0.78f, 0.88f, 0.97f, 1.f};
    // The sun: where it shines from (Euler angles of the light, degrees), colour and strength.
    engine::Vec3 sunEuler{50.f, -30.f, 0.f};
    engine::Vec3 sunColor{1.f, 0.96f, 0.88f};
    float sunIntensity = 1.f;
    // The hemisphere ambient of surfaces facing up and down.
    engine::Vec3 ambientSky{0.58f, 0.64f, 0.74f};
    engine::Vec3 ambientGround{0.36f, 0.33f, 0.30f};
};

class SceneryAtmosphere : public engine::Component {
  public:
    SkyLook look;
    // The haze from fogStart to fogEnd (units), and the farthest the camera draws: the theme's
    // horizon lies within it.
    float fogStart = 150.f;
    float fogEnd = 1800.f;
    float farClipPlane = 2000.f;

    void Start() override;
    void LateUpdate() override;

    // Gives the values to the main camera and the scene's sun; true once the camera had them.
    bool Apply();
    // True once the values reached the main camera.
    bool applied() const { return applied_; }

  private:
    bool applied_ = false;
};

}  // namespace game::looks
