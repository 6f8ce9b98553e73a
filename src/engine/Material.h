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

    // Sets a colour property by name; false when the material has no property of that name.
    bool SetColor(std::string_view property, const Vec4& value);
    // A colour property by name; white when the material has no property of that name.
    Vec4 GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const { return property == kColorProperty; }
};

}  // namespace engine
