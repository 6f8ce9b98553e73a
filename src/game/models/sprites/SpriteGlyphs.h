#pragma once
// SpriteGlyphs: the pictures drawn on badges, tiles and medals, each about the origin within
// ±0.45 of the unit box and outlined with `ow` (the outline width in the glyph's own units, so a
// glyph shrunk onto a badge can keep the badge's line weight). Glyph(...) puts one in place.

#include "game/models/sprites/SpriteKit.h"

namespace game::sprites::glyphs {

// A glyph builder: outline width in, layers out.
using GlyphFn = Layers (*)(float ow);

// `fn` drawn at `at`, `scale` times its size, with the usual outline weight.
Layers Glyph(GlyphFn fn, Vec2 at = Vec2(0.f), float scale = 1.f);

// Currencies and items.
Layers Coin(float ow);
Layers DoubleCoin(float ow);
Layers Jewel(float ow);
Layers Heart(float ow);
Layers Bomb(float ow);
Layers ShieldCrest(float ow);
Layers FastForward(float ow);
Layers RobotHead(float ow);
Layers Stopwatch(float ow);
Layers Apple(float ow);
Layers Pear(float ow);
Layers Banana(float ow);
Layers Grapes(float ow);
Layers Ginseng(float ow);
Layers Lingzhi(float ow);
Layers Magnet(float ow);
Layers Bolt(float ow);
Layers Egg(float ow);
Layers Star(float ow);

// Weapons and power-ups of the road.
Layers Missile(float ow);
Layers BananaPeel(float ow);
Layers Mushroom(float ow);
Layers FireBall(float ow);
Layers Mine(float ow);
Layers BoxingGlove(float ow);
Layers Squid(float ow);
Layers GreenShell(float ow);
Layers RedShells(float ow);
Layers Chevron(float ow);
Layers RobotSwap(float ow);
Layers AirStrike(float ow);

// Signs for missions, achievements, daily missions and activities.
Layers Flag(float ow);
Layers Trophy(float ow);
Layers Podium(float ow);
Layers Car(float ow);
Layers Crash(float ow);
Layers Burst(float ow);
Layers PropBox(float ow);
Layers Crown(float ow);
Layers UpArrow(float ow);
Layers Garage(float ow);
Layers Road(float ow);
Layers Versus(float ow);
Layers Infinity(float ow);
Layers Clover(float ow);
Layers Swap(float ow);
Layers Gauge(float ow);
Layers RedPacket(float ow);
Layers Padlock(float ow);
Layers Check(float ow);

}  // namespace game::sprites::glyphs
