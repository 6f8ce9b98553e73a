#pragma once
// SpritePalette: the few colours and measures every sprite of the game is drawn with, so icons,
// buttons and panels read as one family: bold saturated fills, a dark navy outline, a soft navy
// shadow below, and corner radii on one scale. Lengths are fractions of a sprite's shorter side.

#include <cstdint>

#include "engine/Math.h"

namespace game::sprites {

// A colour from 0xRRGGBB and an opacity.
constexpr engine::Vec4 Rgb(uint32_t hex, float alpha = 1.f) {
    return engine::Vec4(static_cast<float>((hex >> 16) & 0xFF) / 255.f,
                        static_cast<float>((hex >> 8) & 0xFF) / 255.f, static_cast<float>(hex & 0xFF) / 255.f,
                        alpha);
}

namespace palette {

// The outline and shadow colour of everything.
inline constexpr engine::Vec4 kNavy = Rgb(0x18203F);
inline constexpr engine::Vec4 kShadow = Rgb(0x0C1228, 0.45f);
inline constexpr engine::Vec4 kWhite = Rgb(0xFFFFFF);
inline constexpr engine::Vec4 kCream = Rgb(0xFFF6DC);
// A light sheen laid over the top half of fills.
inline constexpr engine::Vec4 kGloss = Rgb(0xFFFFFF, 0.32f);

inline constexpr engine::Vec4 kRed = Rgb(0xEE3B2F);
inline constexpr engine::Vec4 kOrange = Rgb(0xFF8A1C);
inline constexpr engine::Vec4 kYellow = Rgb(0xFFD23A);
inline constexpr engine::Vec4 kGold = Rgb(0xFFB51E);
inline constexpr engine::Vec4 kGoldDeep = Rgb(0xD9800B);
inline constexpr engine::Vec4 kLime = Rgb(0x9BE03A);
inline constexpr engine::Vec4 kGreen = Rgb(0x34B84A);
inline constexpr engine::Vec4 kTeal = Rgb(0x1FC8B4);
inline constexpr engine::Vec4 kCyan = Rgb(0x3FD7FF);
inline constexpr engine::Vec4 kBlue = Rgb(0x2F74F0);
inline constexpr engine::Vec4 kPurple = Rgb(0x8D4BE8);
inline constexpr engine::Vec4 kPink = Rgb(0xFF5FB4);
inline constexpr engine::Vec4 kBrown = Rgb(0x9A5A2C);
inline constexpr engine::Vec4 kGrey = Rgb(0x8E97AC);
inline constexpr engine::Vec4 kSteel = Rgb(0xC7CEDB);
inline constexpr engine::Vec4 kCharcoal = Rgb(0x2E3448);

// Panel fills: deep blue glass with a lighter rim.
inline constexpr engine::Vec4 kPanelTop = Rgb(0x35539E);
inline constexpr engine::Vec4 kPanelBottom = Rgb(0x1F2F66);
inline constexpr engine::Vec4 kPanelRim = Rgb(0x7FB2FF);
// The HUD's see-through plates.
inline constexpr engine::Vec4 kPlate = Rgb(0x141B38, 0.72f);

}  // namespace palette

namespace measure {

// Corner radii: small for tiles and bars, medium for buttons and panels, large for badges.
inline constexpr float kRadiusSmall = 0.12f;
inline constexpr float kRadius = 0.2f;
inline constexpr float kRadiusLarge = 0.3f;
// Outline of icons (in a square icon), and of wide panels and bars, whose shorter side is long.
inline constexpr float kOutline = 0.05f;
inline constexpr float kOutlineThin = 0.03f;
inline constexpr float kOutlinePanel = 0.014f;
// How far a shadow drops below its shape and how soft its edge is.
inline constexpr float kShadowDrop = 0.045f;
inline constexpr float kShadowSoft = 0.04f;

}  // namespace measure

}  // namespace game::sprites
