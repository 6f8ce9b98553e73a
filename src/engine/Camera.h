#pragma once
// Camera: a perspective view from its node (looking along the node's forward, up its up). It
// says what the frame's background is (a sky gradient, a flat colour, or nothing for a camera
// drawn over another), the distance fog, which node layers it shows, and whether the post
// effect (the speed-up radial blur) runs on its frame.
//
// The projection here is the one place where the world's left-handed frame meets OpenGL's clip
// space: view space keeps x right, y up, z forward, and the projection puts +z into the screen.

#include <string_view>

#include "engine/Component.h"
#include "engine/Layers.h"

namespace engine {

// What a camera draws before the scene.
enum class CameraClearFlags { Sky, SolidColor, DepthOnly };

class Camera : public Component {
  public:
    // The tag of the camera Camera::main() returns.
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // Vertical field of view in degrees.
    float fieldOfView = 60.f;
    // Nearest and farthest distances drawn, in world units.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    CameraClearFlags clearFlags = CameraClearFlags::Sky;
    // The flat background (SolidColor).
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    // The sky gradient (Sky): straight up, and at the horizon and below.
    Vec4 skyTopColor{0.22f, 0.47f, 0.86f, 1.f};
    Vec4 skyHorizonColor{0.78f, 0.88f, 0.97f, 1.f};
    // Linear distance fog from fogStart to fogEnd (world units), towards fogColor.
    bool fog = false;
    Vec4 fogColor{0.78f, 0.88f, 0.97f, 1.f};
    float fogStart = 60.f;
    float fogEnd = 400.f;
    // Node layers drawn: bit n for layer n.
    int cullingMask = Layers::kAllLayers;
    // Cameras draw in increasing depth; a later one usually clears depth only.
    float depth = 0.f;
    // Runs the post effect (radial blur) on this camera's frame.
    bool postEffect = false;
    // The radial blur: how strongly it blurs away from its centre (0: not at all), the spacing of
    // its samples as a share of the way to the centre, and the centre as a share of the picture
    // (0.5, 0.5 is the middle; y up).
    float blurStrength = 1.3f;
    float blurSampleDist = 0.17f;
    Vec2 blurCenter{0.5f, 0.5f};

    // The size of the picture the camera last drew, in pixels (the renderer sets it each frame).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    float aspect() const;
    void SetPixelSize(int width, int height);

    // World to view space: x right, y up, z forward from the camera (scale ignored).
    Mat4 worldToCameraMatrix() const;
    // View space to clip space for this camera's aspect: +z forward becomes into the screen,
    // depth −1 at the near plane to +1 at the far one.
    Mat4 projectionMatrix() const;
    // Both, for drawing.
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Where a world point lands on the picture: x and y from 0 (left, bottom) to 1 (right, top),
    // z the distance in front of the camera (negative behind it).
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // The same in pixels (y from the bottom).
    Vec3 WorldToScreenPoint(const Vec3& world) const;

    // The enabled camera tagged "MainCamera" in the current world, else null.
    static Camera* main();

  private:
    int pixelWidth_ = 1280;
    int pixelHeight_ = 720;
};

}  // namespace engine
