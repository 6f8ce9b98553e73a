// The glyphs of the road's props and weapons: missile, peel, mushroom, fire ball, mine, gloves,
// squid, shells, boost arrows, robot swap and the air strike.
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites::glyphs {

using namespace palette;

namespace {

// A shell seen from the side, about the origin, `s` times full size.
Layers Shell(Vec4 color, Vec2 at, float s, float ow) {
    // Placed multiplies the outline by `s` as well, so it is divided by `s` beforehand. With ow
    // 0.052 and s 0.52 the shell is drawn with 0.1 and ends up at 0.052 again. `s` must not be
    // zero.
    Layers shell = {
        Outlined(Box(Vec2(0.f, -0.17f), Vec2(0.42f, 0.08f), 0.08f, kCream), ow / s),
        Outlined(Shaded(Oval(Vec2(0.f, 0.f), Vec2(0.38f, 0.3f), color), Lighter(color, 0.35f),
                        Darker(color, 0.15f)),
                 ow / s),
        Poly({{-0.12f, 0.2f}, {0.12f, 0.2f}, {0.2f, 0.04f}, {0.12f, -0.1f}, {-0.12f, -0.1f}, {-0.2f, 0.04f}},
             Alpha(kWhite, 0.35f), 0.03f)};
    return Placed(shell, at, s);
}

}  // namespace

Layers Missile(float ow) {
    // Drawn lying along the x axis with its nose to the right. The body comes after fins and nose
    // and covers their inner ends: it spans x -0.31 to 0.23, while the nose starts at 0.2.
    Layers m = {
        Softened(Oval(Vec2(-0.42f, 0.f), Vec2(0.1f, 0.07f), kOrange), 0.04f),
        Outlined(Poly({{-0.34f, 0.f}, {-0.12f, 0.f}, {-0.36f, 0.24f}}, kRed), ow),
        Outlined(Poly({{-0.34f, 0.f}, {-0.12f, 0.f}, {-0.36f, -0.24f}}, kRed), ow),
        Outlined(Poly({{0.2f, 0.12f}, {0.44f, 0.f}, {0.2f, -0.12f}}, kRed, 0.03f), ow),
        Outlined(Shaded(Box(Vec2(-0.04f, 0.f), Vec2(0.27f, 0.12f), 0.1f, kSteel), kWhite, kSteel), ow),
        Outlined(Disc(Vec2(0.06f, 0.f), 0.055f, kCyan), ow * 0.6f)};
    // Turns the whole missile counter-clockwise about the origin, which takes the tip from (0.44,
    // 0) to about (0.36, 0.25).
    return Rotated(m, 35.f);
}

Layers BananaPeel(float ow) {
    // The two side strips mirror each other in both position and angle; the middle strip follows
    // them and covers the place where they meet.
    return {Outlined(Turned(Oval(Vec2(-0.2f, -0.16f), Vec2(0.1f, 0.26f), kYellow), -40.f), ow),
            Outlined(Turned(Oval(Vec2(0.2f, -0.16f), Vec2(0.1f, 0.26f), kYellow), 40.f), ow),
            Outlined(Oval(Vec2(0.f, -0.12f), Vec2(0.11f, 0.3f), Lighter(kYellow, 0.3f)), ow),
            Outlined(Box(Vec2(0.f, 0.2f), Vec2(0.1f, 0.14f), 0.08f, kYellow), ow),
            Outlined(Box(Vec2(0.f, 0.37f), Vec2(0.05f, 0.05f), 0.02f, kBrown), ow * 0.7f)};
}

Layers Mushroom(float ow) {
    // The stem's top at y -0.02 reaches just above the cap's lower edge at -0.04, so the cap,
    // painted later, closes the joint.
    return {Outlined(Box(Vec2(0.f, -0.22f), Vec2(0.16f, 0.2f), 0.1f, kCream), ow),
            Outlined(Shaded(Poly({{-0.44f, -0.04f},
                                  {-0.38f, 0.18f},
                                  {-0.2f, 0.34f},
                                  {0.f, 0.4f},
                                  {0.2f, 0.34f},
                                  {0.38f, 0.18f},
                                  {0.44f, -0.04f}},
                                 kRed, 0.06f),
                            Lighter(kRed, 0.25f), Darker(kRed, 0.1f)),
                     ow),
            Disc(Vec2(-0.2f, 0.12f), 0.08f, kWhite),
            Disc(Vec2(0.06f, 0.24f), 0.07f, kWhite),
            Disc(Vec2(0.26f, 0.06f), 0.06f, kWhite),
            Oval(Vec2(-0.06f, -0.22f), Vec2(0.025f, 0.05f), kNavy),
            Oval(Vec2(0.06f, -0.22f), Vec2(0.025f, 0.05f), kNavy)};
}

Layers FireBall(float ow) {
    // Runs from the soft halo at the back to the pale core in front. Only the spiked layer is
    // given an outline, which lets the inner discs melt into each other.
    return {Softened(Disc(Vec2(0.f), 0.36f, Alpha(kOrange, 0.55f)), 0.1f),
            Outlined(Shaded(Spikes(Vec2(0.f, 0.02f), 0.44f, 7, 0.72f, kRed), kOrange, kRed), ow),
            Shaded(Disc(Vec2(0.f, -0.02f), 0.25f, kOrange), kYellow, kOrange),
            Disc(Vec2(-0.04f, 0.02f), 0.12f, Lighter(kYellow, 0.5f))};
}

Layers Mine(float ow) {
    // The charcoal disc hides the middle of the spikes. The blurred red disc shares its centre
    // with the small lamp and is wider, so it shows as a glow around it.
    return {Outlined(Spikes(Vec2(0.f), 0.44f, 8, 0.68f, kGrey), ow),
            Outlined(Shaded(Disc(Vec2(0.f), 0.3f, kCharcoal), Lighter(kCharcoal, 0.35f), kCharcoal), ow),
            Softened(Disc(Vec2(0.f, 0.05f), 0.12f, Alpha(kRed, 0.7f)), 0.06f),
            Outlined(Disc(Vec2(0.f, 0.05f), 0.07f, Lighter(kRed, 0.2f)), ow * 0.5f),
            Oval(Vec2(-0.12f, -0.12f), Vec2(0.06f, 0.04f), Alpha(kWhite, 0.3f))};
}

Layers BoxingGlove(float ow) {
    // The thumb goes in before the fist, which overlaps its inner side, and the cuff comes after
    // the fist to cover the lower edge.
    return {Outlined(Turned(Oval(Vec2(-0.25f, 0.02f), Vec2(0.11f, 0.17f), kRed), -20.f), ow),
            Outlined(Shaded(Oval(Vec2(0.05f, 0.1f), Vec2(0.32f, 0.3f), kRed), Lighter(kRed, 0.3f), kRed), ow),
            Outlined(Box(Vec2(0.02f, -0.3f), Vec2(0.22f, 0.11f), 0.05f, kWhite), ow),
            Stroke(Vec2(-0.12f, -0.3f), Vec2(0.16f, -0.3f), 0.04f, kSteel),
            Turned(Oval(Vec2(-0.02f, 0.26f), Vec2(0.12f, 0.06f), Alpha(kWhite, 0.5f)), 15.f)};
}

Layers Squid(float ow) {
    const Vec4 body = Rgb(0xC25BE0);
    Layers out;
    // Each arm starts at half its end's x, so the arms fan out: the one ending at 0.3 starts at
    // 0.15. Their roots at y -0.05 lie above the body's lower edge at -0.1 and vanish when the
    // body is added afterwards.
    for (float x : {-0.3f, -0.1f, 0.1f, 0.3f}) {
        out.push_back(Outlined(Stroke(Vec2(x * 0.5f, -0.05f), Vec2(x, -0.4f), 0.09f, body), ow * 0.8f));
    }
    out.push_back(
        Outlined(Shaded(Poly({{-0.22f, -0.1f}, {-0.24f, 0.14f}, {0.f, 0.46f}, {0.24f, 0.14f}, {0.22f, -0.1f}},
                             body, 0.08f),
                        Lighter(body, 0.3f), body),
                 ow));
    out.push_back(Disc(Vec2(-0.09f, 0.02f), 0.055f, kNavy));
    out.push_back(Disc(Vec2(0.09f, 0.02f), 0.055f, kNavy));
    // Added last so that the blot lies over the end of the right-hand arm.
    out.push_back(Softened(Disc(Vec2(0.3f, -0.3f), 0.08f, Alpha(kNavy, 0.8f)), 0.03f));
    return out;
}

Layers GreenShell(float ow) {
    return Shell(kGreen, Vec2(0.f, 0.02f), 1.f, ow);
}

Layers RedShells(float ow) {
    // Two shells side by side, with a larger one added last to overlap both. `ow` is passed
    // unchanged because Shell already makes up for the scaling.
    Layers out = Shell(kRed, Vec2(-0.24f, -0.16f), 0.52f, ow);
    Append(out, Shell(kRed, Vec2(0.24f, -0.16f), 0.52f, ow));
    Append(out, Shell(kRed, Vec2(0.f, 0.16f), 0.6f, ow));
    return out;
}

Layers Chevron(float ow) {
    // The upper arrow comes second: its base at y -0.06 covers the tip of the lower one, which
    // reaches 0.02.
    return {
        Outlined(Shaded(Poly({{-0.38f, -0.42f}, {0.38f, -0.42f}, {0.f, 0.02f}}, kTeal, 0.03f), kCyan, kTeal),
                 ow),
        Outlined(Shaded(Poly({{-0.38f, -0.06f}, {0.38f, -0.06f}, {0.f, 0.42f}}, kTeal, 0.03f), kCyan, kTeal),
                 ow)};
}

Layers RobotSwap(float ow) {
    // The second arc and arrowhead are the first pair turned by half a circle: 280 is 100 plus
    // 180, and the triangle's coordinates are negated. Edit one pair and the other has to follow.
    return {Outlined(Band(Vec2(0.f), 0.44f, 0.08f, kYellow, 100.f, 130.f), ow * 0.7f),
            Outlined(Poly({{-0.48f, -0.02f}, {-0.24f, -0.02f}, {-0.36f, -0.2f}}, kYellow), ow * 0.7f),
            Outlined(Band(Vec2(0.f), 0.44f, 0.08f, kYellow, 280.f, 130.f), ow * 0.7f),
            Outlined(Poly({{0.48f, 0.02f}, {0.24f, 0.02f}, {0.36f, 0.2f}}, kYellow), ow * 0.7f),
            Outlined(Shaded(Box(Vec2(0.f, -0.02f), Vec2(0.22f, 0.2f), 0.07f, kSteel), kWhite, kSteel), ow),
            Outlined(Box(Vec2(0.f, 0.02f), Vec2(0.15f, 0.06f), 0.04f, kCyan), ow * 0.6f)};
}

Layers AirStrike(float ow) {
    Layers out = {Stroke(Vec2(-0.3f, 0.42f), Vec2(-0.3f, 0.12f), 0.05f, Alpha(kWhite, 0.8f)),
                  Stroke(Vec2(0.3f, 0.42f), Vec2(0.3f, 0.16f), 0.05f, Alpha(kWhite, 0.8f))};
    // The bomb is shrunk to 0.9, so its outline is enlarged by the same factor first and returns
    // to `ow`.
    Append(out, Placed(Bomb(ow / 0.9f), Vec2(0.f, 0.02f), 0.9f));
    return out;
}

}  // namespace game::sprites::glyphs
