#pragma once
// CameraEffect: the full-screen radial blur of the race camera during the player's speed-ups.
// The game switches it on and off; the renderer draws it at one eighth of the picture's size
// from the blur values here whenever the camera's post effect is on.

#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace game {

class CameraEffect : public engine::Component {
  public:
    // The effect of the running race; null when no race scene is up.
    static inline CameraEffect* Instance = nullptr;

    // The shader the renderer draws the blur with.
    static constexpr const char* RadialBlurShader = "Hollen/ImageEffect/Unlit/RadialBlur";
    // Sample spacing and strength of the blur; either at 0 turns the blur off.
    float SampleDist = 0.17f;
    float SampleStrength = 1.3f;
    // The blur is wanted.
    bool isUse = false;
    // Centre of the blur, as a fraction of the picture (0.5, 0.5 is the middle).
    float centerX = 0.5f;
    float centerY = 0.5f;
    // The camera whose post effect this drives (the one on this node).
    engine::Camera* camera = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Switches the blur on / off.
    void StartEffect();
    void StopEffect();
    // The blur is drawn this frame: wanted, and with non-zero spacing and strength.
    bool IsBlurring() const;
};

}  // namespace game
