#pragma once
// Material: how a mesh renderer paints its mesh. The vertex colours are multiplied by the colour
// property "_Color", whose alpha the game animates (the invincibility blink); a transparent
// material blends, an unlit one ignores the lights (menu models).

#include <string_view>

#include "engine/Math.h"

namespace engine {

struct Material {
    // The colour property's name, as game code sets it.
    static constexpr std::string_view kColorProperty = "_Color";

    // RGBA, 0 … 1; multiplies the vertex colours.
    Vec4 color{1.f};
    // Blends with what is behind it (drawn after the opaque parts, back to front).
    bool transparent = false;
    // Drawn at full colour, without sun, ambient or fog.
    bool unlit = false;
    // Where the main texture lies on the mesh: its offset (0 … 1 on each axis) and its repeats.
    // Scrolling effects move the offset (TextureAnim); the renderer draws vertex colours today and
    // maps no texture with them yet.
    Vec2 mainTextureOffset{0.f};
    Vec2 mainTextureScale{1.f};

    // Sets a colour property by name; false when the material has no property of that name.
    bool SetColor(std::string_view property, const Vec4& value);
    // A colour property by name; white when the material has no property of that name.
    Vec4 GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return property == kColorProperty; }
};

}  // namespace engine
