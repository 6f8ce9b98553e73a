// The currency and item glyphs: coin, jewel, heart, power-ups and the fruit of the road.
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites::glyphs {

using namespace palette;

// Draws a glyph at `scale` and still gives it the standard outline: the width is divided by the
// scale first, so at 0.5 the glyph is asked for a line twice as thick, which shrinking then
// halves. `scale` must not be zero. The glyphs below draw about the origin, between -0.5 and 0.5,
// and derive their thinner inner lines from `ow`, so those keep their proportion too.
Layers Glyph(GlyphFn fn, Vec2 at, float scale) {
    return Placed(fn(measure::kOutline / scale), at, scale);
}

Layers Coin(float ow) {
    // The groove ring lies between radius 0.26 and 0.31, clear of the star's points at 0.19. The
    // star is outlined in dark gold, so it looks stamped into the coin.
    return {Outlined(Shaded(Disc(Vec2(0.f), 0.42f, kGold), kYellow, kGoldDeep), ow),
            Band(Vec2(0.f), 0.31f, 0.05f, Alpha(kGoldDeep, 0.85f)),
            Outlined(Spikes(Vec2(0.f, -0.01f), 0.19f, 5, 0.48f, kCream), ow * 0.6f, kGoldDeep),
            Turned(Oval(Vec2(-0.17f, 0.2f), Vec2(0.12f, 0.06f), Alpha(kWhite, 0.6f)), 35.f)};
}

Layers DoubleCoin(float ow) {
    // Repeats the first two layers of Coin, so a change to the coin's body has to be made in both
    // places. Title yields several layers, which is why it is appended instead of listed.
    Layers out = {Outlined(Shaded(Disc(Vec2(0.f), 0.42f, kGold), kYellow, kGoldDeep), ow),
                  Band(Vec2(0.f), 0.31f, 0.05f, Alpha(kGoldDeep, 0.85f))};
    Append(out, Title("x2", Vec2(0.f, -0.01f), Vec2(0.26f, 0.2f), kWhite, kCream, ow * 0.8f));
    return out;
}

Layers Jewel(float ow) {
    return {
        Outlined(Shaded(Poly({{-0.42f, 0.1f}, {-0.22f, 0.34f}, {0.22f, 0.34f}, {0.42f, 0.1f}, {0.f, -0.42f}},
                             kCyan),
                        Lighter(kCyan, 0.45f), kBlue),
                 ow),
        Poly({{-0.19f, 0.1f}, {-0.09f, 0.27f}, {0.09f, 0.27f}, {0.19f, 0.1f}}, Alpha(kWhite, 0.55f)),
        Poly({{-0.19f, 0.1f}, {0.19f, 0.1f}, {0.f, -0.3f}}, Alpha(kWhite, 0.2f)),
        Spikes(Vec2(0.27f, 0.3f), 0.1f, 4, 0.3f, kWhite)};
}

Layers Heart(float ow) {
    // The triangle's upper corners lie just inside the discs: from (0.18, 0.1) to (0.37, 0.03) is
    // about 0.202, under the radius of 0.21. That keeps the sides smooth, and Silhouette puts one
    // outline round all three parts.
    Layers parts = {Disc(Vec2(-0.18f, 0.1f), 0.21f, kRed), Disc(Vec2(0.18f, 0.1f), 0.21f, kRed),
                    Poly({{-0.37f, 0.03f}, {0.37f, 0.03f}, {0.f, -0.38f}}, kRed, 0.03f)};
    Layers out = Silhouette(parts, ow);
    out.push_back(Turned(Oval(Vec2(-0.2f, 0.15f), Vec2(0.09f, 0.06f), Alpha(kWhite, 0.6f)), 40.f));
    // Two triangles that overlap between y -0.02 and 0.04 and together read as a small lightning
    // bolt.
    out.push_back(Poly({{0.04f, 0.2f}, {-0.09f, -0.02f}, {0.02f, -0.02f}}, kYellow));
    out.push_back(Poly({{-0.02f, 0.04f}, {0.09f, 0.04f}, {-0.04f, -0.2f}}, kYellow));
    return out;
}

Layers Bomb(float ow) {
    // The tail fin goes in first and reaches down to y 0.16, while the body's top is at 0.28, so
    // the body covers the joint. The red stripe's half width of 0.19 is close to the body's own at
    // that height, about 0.185.
    return {Outlined(Poly({{-0.2f, 0.44f}, {0.2f, 0.44f}, {0.1f, 0.16f}, {-0.1f, 0.16f}}, kSteel), ow),
            Outlined(Shaded(Oval(Vec2(0.f, -0.06f), Vec2(0.21f, 0.34f), kCharcoal), Lighter(kCharcoal, 0.3f),
                            kCharcoal),
                     ow),
            Box(Vec2(0.f, 0.1f), Vec2(0.19f, 0.045f), 0.02f, kRed),
            Oval(Vec2(-0.08f, -0.02f), Vec2(0.05f, 0.14f), Alpha(kWhite, 0.35f))};
}

Layers ShieldCrest(float ow) {
    return {
        Outlined(Shaded(Poly({{-0.36f, 0.36f},
                              {0.f, 0.44f},
                              {0.36f, 0.36f},
                              {0.34f, 0.f},
                              {0.f, -0.44f},
                              {-0.34f, 0.f}},
                             kSteel),
                        kWhite, kSteel),
                 ow),
        Shaded(
            Poly({{-0.24f, 0.27f}, {0.f, 0.32f}, {0.24f, 0.27f}, {0.22f, 0.f}, {0.f, -0.3f}, {-0.22f, 0.f}},
                 kBlue),
            Lighter(kBlue, 0.35f), kBlue),
        Poly({{-0.24f, 0.27f}, {0.f, 0.32f}, {0.f, -0.3f}, {-0.22f, 0.f}}, Alpha(kWhite, 0.22f)),
        Outlined(Spikes(Vec2(0.f, 0.02f), 0.13f, 5, 0.5f, kYellow), ow * 0.5f)};
}

Layers FastForward(float ow) {
    // The second arrow's base at x 0.04 overlaps the first one's tip at 0.08, and being later in
    // the list it lies on top.
    return {Stroke(Vec2(-0.44f, 0.22f), Vec2(-0.22f, 0.22f), 0.05f, Alpha(kWhite, 0.8f)),
            Stroke(Vec2(-0.44f, -0.22f), Vec2(-0.26f, -0.22f), 0.05f, Alpha(kWhite, 0.8f)),
            Outlined(Shaded(Poly({{-0.3f, 0.34f}, {0.08f, 0.f}, {-0.3f, -0.34f}}, kOrange, 0.04f), kYellow,
                            kOrange),
                     ow),
            Outlined(Shaded(Poly({{0.04f, 0.34f}, {0.42f, 0.f}, {0.04f, -0.34f}}, kOrange, 0.04f), kYellow,
                            kOrange),
                     ow)};
}

Layers RobotHead(float ow) {
    return {Outlined(Stroke(Vec2(0.f, 0.26f), Vec2(0.f, 0.4f), 0.06f, kSteel), ow * 0.7f),
            Outlined(Disc(Vec2(0.f, 0.41f), 0.07f, kRed), ow * 0.7f),
            Outlined(Box(Vec2(0.f, -0.04f), Vec2(0.42f, 0.1f), 0.05f, kGrey), ow),
            Outlined(Shaded(Box(Vec2(0.f, -0.04f), Vec2(0.3f, 0.29f), 0.1f, kSteel), kWhite, kSteel), ow),
            Outlined(Box(Vec2(0.f, 0.04f), Vec2(0.22f, 0.09f), 0.06f, kCyan), ow * 0.6f),
            Box(Vec2(0.f, -0.19f), Vec2(0.13f, 0.035f), 0.02f, kNavy)};
}

// The green disc and its sign must stay at the end of the list, because the plain clock in the
// badge sprites is made by dropping the last two layers. Both hands start at the dial's centre, y
// -0.04.
Layers Stopwatch(float ow) {
    return {Outlined(Box(Vec2(0.f, 0.38f), Vec2(0.08f, 0.06f), 0.02f, kRed), ow * 0.8f),
            Outlined(Shaded(Disc(Vec2(0.f, -0.04f), 0.36f, kWhite), kWhite, kSteel), ow),
            Band(Vec2(0.f, -0.04f), 0.28f, 0.04f, Alpha(kBlue, 0.5f)),
            Stroke(Vec2(0.f, -0.04f), Vec2(0.f, 0.18f), 0.06f, kNavy),
            Stroke(Vec2(0.f, -0.04f), Vec2(0.14f, -0.1f), 0.06f, kRed),
            Outlined(Disc(Vec2(0.27f, 0.26f), 0.15f, kGreen), ow * 0.7f),
            Words("+", Vec2(0.27f, 0.27f), Vec2(0.12f, 0.14f), kWhite)};
}

Layers Apple(float ow) {
    // The stem starts at y 0.22, inside the fruit whose top is at 0.28, and is listed before it so
    // that the join is hidden.
    return {Outlined(Stroke(Vec2(0.f, 0.22f), Vec2(0.05f, 0.42f), 0.06f, kBrown), ow * 0.6f),
            Outlined(Turned(Oval(Vec2(0.16f, 0.34f), Vec2(0.13f, 0.06f), kGreen), 25.f), ow * 0.6f),
            Outlined(Shaded(Oval(Vec2(0.f, -0.05f), Vec2(0.37f, 0.33f), kRed), Lighter(kRed, 0.3f),
                            Darker(kRed, 0.2f)),
                     ow),
            Turned(Oval(Vec2(-0.16f, 0.06f), Vec2(0.07f, 0.12f), Alpha(kWhite, 0.55f)), 20.f)};
}

Layers Pear(float ow) {
    const Vec4 pear = Rgb(0xC6DC34);
    // Two overlapping discs merged under one outline give the narrow neck. The stem is added over
    // the body here, starting just below the top at 0.13 + 0.18 = 0.31.
    Layers out = Silhouette({Disc(Vec2(0.f, -0.14f), 0.29f, pear), Disc(Vec2(0.f, 0.13f), 0.18f, pear)}, ow);
    out.push_back(Outlined(Stroke(Vec2(0.f, 0.3f), Vec2(0.06f, 0.44f), 0.05f, kBrown), ow * 0.6f));
    out.push_back(Outlined(Turned(Oval(Vec2(0.15f, 0.36f), Vec2(0.1f, 0.05f), kGreen), 20.f), ow * 0.6f));
    out.push_back(Turned(Oval(Vec2(-0.13f, -0.08f), Vec2(0.06f, 0.12f), Alpha(kWhite, 0.5f)), 15.f));
    return out;
}

Layers Banana(float ow) {
    // The last two numbers of Band are a start angle and a sweep in degrees: 205 + 130 ends at
    // 335, the lower part of a circle centred above the picture. The shine runs from 230 to 310,
    // so both arcs are centred on 270, straight down.
    return {Outlined(Shaded(Band(Vec2(0.f, 0.3f), 0.5f, 0.27f, kYellow, 205.f, 130.f), kYellow, kGold), ow),
            Band(Vec2(0.f, 0.3f), 0.36f, 0.05f, Alpha(kWhite, 0.5f), 230.f, 80.f),
            Outlined(Box(Vec2(0.43f, 0.12f), Vec2(0.05f, 0.06f), 0.02f, kBrown), ow * 0.5f),
            Outlined(Disc(Vec2(-0.44f, 0.06f), 0.045f, kBrown), ow * 0.5f)};
}

Layers Grapes(float ow) {
    const Vec4 grape = Rgb(0x7D3CC8);
    Layers out = {Outlined(Turned(Oval(Vec2(0.13f, 0.36f), Vec2(0.14f, 0.07f), kGreen), 15.f), ow * 0.6f)};
    // Rows of three, two and one, painted from the top. Neighbours in the first row are 0.21 apart
    // with a diameter of 0.26, so each grape slightly covers the one before it.
    for (Vec2 c : {Vec2(-0.21f, 0.18f), Vec2(0.f, 0.2f), Vec2(0.21f, 0.18f), Vec2(-0.11f, -0.03f),
                   Vec2(0.11f, -0.03f), Vec2(0.f, -0.24f)}) {
        out.push_back(Outlined(Shaded(Disc(c, 0.13f, grape), Lighter(grape, 0.35f), grape), ow * 0.8f));
    }
    return out;
}

Layers Ginseng(float ow) {
    const Vec4 root = Rgb(0xEBC48A);
    return {
        Outlined(Turned(Oval(Vec2(-0.13f, 0.33f), Vec2(0.14f, 0.06f), kGreen), -30.f), ow * 0.6f),
        Outlined(Turned(Oval(Vec2(0.13f, 0.33f), Vec2(0.14f, 0.06f), kGreen), 30.f), ow * 0.6f),
        Outlined(Disc(Vec2(0.f, 0.4f), 0.06f, kRed), ow * 0.5f),
        Outlined(Stroke(Vec2(-0.06f, -0.1f), Vec2(-0.2f, -0.4f), 0.1f, root), ow * 0.7f),
        Outlined(Stroke(Vec2(0.06f, -0.1f), Vec2(0.18f, -0.4f), 0.1f, root), ow * 0.7f),
        Outlined(Shaded(Oval(Vec2(0.f, 0.02f), Vec2(0.15f, 0.27f), root), Lighter(root, 0.3f), root), ow)};
}

Layers Lingzhi(float ow) {
    const Vec4 cap = Rgb(0xB8401E);
    // The stem's top at y 0 is covered by the cap, whose lower edge is at -0.17. The two smaller
    // ovals sit lower and lower on the cap and make its growth rings.
    return {Outlined(Box(Vec2(0.f, -0.2f), Vec2(0.07f, 0.2f), 0.05f, Rgb(0xE8C27A)), ow * 0.8f),
            Outlined(Shaded(Oval(Vec2(0.f, 0.08f), Vec2(0.42f, 0.25f), cap), Rgb(0xE0772E), cap), ow),
            Oval(Vec2(0.f, 0.02f), Vec2(0.3f, 0.12f), Alpha(Rgb(0xE0772E), 0.8f)),
            Oval(Vec2(0.f, 0.f), Vec2(0.17f, 0.06f), Alpha(kYellow, 0.7f))};
}

Layers Magnet(float ow) {
    const float w = ow * 0.6f;
    // The half ring runs from 180° to 360° with outer radius 0.4 and inner radius 0.4 - 0.24 =
    // 0.16. The legs are centred at 0.28 with half width 0.12, so they cover the same 0.16 to 0.40
    // and continue the ring without a step. Their lower edge at y 0 overlaps the ring's ends at
    // 0.02.
    return {Outlined(Band(Vec2(0.f, 0.02f), 0.4f, 0.24f, kRed, 180.f, 180.f), w),
            Outlined(Box(Vec2(-0.28f, 0.1f), Vec2(0.12f, 0.1f), 0.01f, kRed), w),
            Outlined(Box(Vec2(0.28f, 0.1f), Vec2(0.12f, 0.1f), 0.01f, kRed), w),
            Outlined(Box(Vec2(-0.28f, 0.3f), Vec2(0.12f, 0.1f), 0.02f, kSteel), w),
            Outlined(Box(Vec2(0.28f, 0.3f), Vec2(0.12f, 0.1f), 0.02f, kSteel), w)};
}

Layers Bolt(float ow) {
    // The two parts overlap around y 0.02 to 0.1, and the shared outline from Silhouette keeps a
    // line from crossing the bolt there.
    Layers parts = {Poly({{-0.02f, 0.46f}, {0.26f, 0.46f}, {0.08f, 0.1f}, {-0.22f, 0.02f}}, kYellow, 0.02f),
                    Poly({{-0.24f, 0.08f}, {0.24f, 0.08f}, {-0.12f, -0.46f}}, kYellow, 0.02f)};
    return Silhouette(parts, ow);
}

Layers Egg(float ow) {
    return {Outlined(Shaded(Oval(Vec2(0.f, -0.02f), Vec2(0.31f, 0.41f), kWhite), kWhite, kCream), ow),
            Oval(Vec2(0.f, 0.13f), Vec2(0.27f, 0.065f), kPink),
            Oval(Vec2(0.f, -0.14f), Vec2(0.28f, 0.065f), kCyan),
            Disc(Vec2(-0.1f, -0.3f), 0.045f, kGold),
            Disc(Vec2(0.1f, -0.3f), 0.045f, kGreen),
            Disc(Vec2(0.f, 0.28f), 0.045f, kPurple)};
}

Layers Star(float ow) {
    return {Outlined(Shaded(Spikes(Vec2(0.f, -0.02f), 0.46f, 5, 0.5f, kGold), kYellow, kGold), ow),
            Turned(Oval(Vec2(-0.09f, 0.12f), Vec2(0.06f, 0.12f), Alpha(kWhite, 0.55f)), 30.f)};
}

}  // namespace game::sprites::glyphs
