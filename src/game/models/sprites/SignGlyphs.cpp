// The sign glyphs of missions, achievements, daily missions and activities: flags, cups, cars,
// crashes, arrows, padlocks and the like.
#include "game/models/sprites/SpriteGlyphs.h"

namespace game::sprites::glyphs {

using namespace palette;

Layers Flag(float ow) {
    // The cloth follows the pole and covers its right side where they meet.
    Layers out = {Outlined(Stroke(Vec2(-0.3f, -0.44f), Vec2(-0.3f, 0.4f), 0.08f, kSteel), ow * 0.8f),
                  Outlined(Box(Vec2(0.06f, 0.2f), Vec2(0.34f, 0.22f), 0.03f, kWhite), ow)};
    // The squares are 0.12 wide and each row leaves gaps of 0.12. The lower row is shifted by
    // 0.12, so its squares sit under the gaps of the upper one.
    for (Vec2 c : {Vec2(-0.16f, 0.31f), Vec2(0.08f, 0.31f), Vec2(-0.04f, 0.09f), Vec2(0.2f, 0.09f)})
        out.push_back(Box(c, Vec2(0.06f, 0.055f), 0.f, kNavy));
    // The last upper square is narrower, x 0.28 to 0.36, to stay clear of the cloth's edge at 0.4.
    out.push_back(Box(Vec2(0.32f, 0.31f), Vec2(0.04f, 0.055f), 0.f, kNavy));
    return out;
}

Layers Trophy(float ow) {
    // The handles are mirrored arcs: 90 to 290 degrees opens to the right, 250 to 450 to the left.
    // They come first so that the cup hides their open ends.
    return {Outlined(Band(Vec2(-0.28f, 0.18f), 0.15f, 0.06f, kGold, 90.f, 200.f), ow * 0.7f),
            Outlined(Band(Vec2(0.28f, 0.18f), 0.15f, 0.06f, kGold, 250.f, 200.f), ow * 0.7f),
            Outlined(Box(Vec2(0.f, -0.38f), Vec2(0.24f, 0.07f), 0.03f, kBrown), ow),
            Outlined(Box(Vec2(0.f, -0.2f), Vec2(0.06f, 0.14f), 0.02f, kGoldDeep), ow),
            Outlined(Shaded(Poly({{-0.3f, 0.4f},
                                  {0.3f, 0.4f},
                                  {0.24f, 0.08f},
                                  {0.08f, -0.08f},
                                  {-0.08f, -0.08f},
                                  {-0.24f, 0.08f}},
                                 kGold, 0.04f),
                            kYellow, kGold),
                     ow),
            Spikes(Vec2(0.f, 0.18f), 0.11f, 5, 0.5f, kCream)};
}

Layers Podium(float ow) {
    // The three blocks stand on one line at y -0.4, the centre minus the half height each time
    // (-0.22 - 0.18, -0.27 - 0.13, -0.12 - 0.28). To change a block's height, alter both numbers.
    // The middle block comes last and overlaps its neighbours slightly.
    Layers out = {Outlined(Shaded(Box(Vec2(-0.29f, -0.22f), Vec2(0.15f, 0.18f), 0.03f, kSteel)), ow),
                  Outlined(Shaded(Box(Vec2(0.29f, -0.27f), Vec2(0.15f, 0.13f), 0.03f, Rgb(0xD98A4E))), ow),
                  Outlined(Shaded(Box(Vec2(0.f, -0.12f), Vec2(0.16f, 0.28f), 0.03f, kGold)), ow)};
    Append(out, Title("1", Vec2(0.f, -0.08f), Vec2(0.12f, 0.16f), kWhite, kCream, ow * 0.7f));
    out.push_back(Outlined(Spikes(Vec2(0.f, 0.34f), 0.12f, 5, 0.5f, kYellow), ow * 0.7f));
    return out;
}

Layers Car(float ow) {
    // The body's top at y 0.09 covers the cabin's lower edge at 0.04, and the wheels then cover
    // the body. The hubs repeat the wheel centres and must move with them.
    return {
        Outlined(Poly({{-0.2f, 0.04f}, {-0.1f, 0.24f}, {0.14f, 0.24f}, {0.26f, 0.04f}}, kCyan, 0.04f), ow),
        Outlined(Shaded(Box(Vec2(0.f, -0.04f), Vec2(0.44f, 0.13f), 0.08f, kRed)), ow),
        Outlined(Disc(Vec2(-0.24f, -0.2f), 0.12f, kCharcoal), ow),
        Outlined(Disc(Vec2(0.24f, -0.2f), 0.12f, kCharcoal), ow),
        Disc(Vec2(-0.24f, -0.2f), 0.04f, kSteel),
        Disc(Vec2(0.24f, -0.2f), 0.04f, kSteel)};
}

Layers Burst(float ow) {
    // Both stars have nine points and the same inner value, so the pale one sits point for point
    // inside the orange one.
    return {Outlined(Shaded(Spikes(Vec2(0.f), 0.46f, 9, 0.62f, kOrange), kYellow, kOrange), ow),
            Spikes(Vec2(0.f), 0.26f, 9, 0.62f, Lighter(kYellow, 0.5f))};
}

Layers Crash(float ow) {
    // The outline is divided by the scale that Placed is about to apply, so the burst matches the
    // cars' line weight.
    Layers out = Placed(Burst(ow / 0.6f), Vec2(0.f, 0.1f), 0.6f);
    // `s` mirrors one car into two: it flips the position and the tilt and also picks the colour,
    // blue on the left and red on the right.
    for (float s : {-1.f, 1.f}) {
        out.push_back(Outlined(
            Turned(Box(Vec2(s * 0.27f, -0.14f), Vec2(0.17f, 0.11f), 0.06f, s < 0 ? kBlue : kRed), s * 20.f),
            ow));
        out.push_back(Outlined(Disc(Vec2(s * 0.3f, -0.28f), 0.07f, kCharcoal), ow * 0.7f));
    }
    return out;
}

Layers PropBox(float ow) {
    // The highlight goes between the box and the question mark, so it brightens only the box.
    Layers out = {Outlined(Shaded(Box(Vec2(0.f), Vec2(0.38f), 0.1f, kPurple), kPink, kPurple), ow),
                  Box(Vec2(0.f, 0.2f), Vec2(0.3f, 0.12f), 0.06f, Alpha(kWhite, 0.28f))};
    Append(out, Title("?", Vec2(0.f, -0.01f), Vec2(0.22f, 0.3f), kYellow, kGold, ow * 0.8f));
    return out;
}

Layers Crown(float ow) {
    Layers out;
    for (float x : {-0.3f, 0.f, 0.3f}) {
        // The exact comparison works because `x` comes straight from the literals in the loop.
        const float top = x == 0.f ? 0.36f : 0.26f;
        out.push_back(Outlined(Poly({{x - 0.16f, -0.05f}, {x + 0.16f, -0.05f}, {x, top}}, kGold, 0.02f), ow));
    }
    // The band's top edge at y -0.02 covers the base of the points at -0.05 and hides where they
    // overlap.
    out.push_back(
        Outlined(Shaded(Box(Vec2(0.f, -0.16f), Vec2(0.38f, 0.14f), 0.04f, kGold), kYellow, kGold), ow));
    out.push_back(Outlined(Disc(Vec2(0.f, -0.16f), 0.07f, kRed), ow * 0.6f));
    out.push_back(Outlined(Disc(Vec2(-0.24f, -0.16f), 0.05f, kCyan), ow * 0.6f));
    out.push_back(Outlined(Disc(Vec2(0.24f, -0.16f), 0.05f, kCyan), ow * 0.6f));
    return out;
}

Layers UpArrow(float ow) {
    // Head and shaft share one silhouette; outlining them separately would draw a dark line across
    // the joint.
    return Silhouette({Poly({{-0.4f, 0.02f}, {0.4f, 0.02f}, {0.f, 0.44f}}, kGreen, 0.03f),
                       Box(Vec2(0.f, -0.2f), Vec2(0.15f, 0.24f), 0.03f, kGreen)},
                      ow);
}

Layers Garage(float ow) {
    // The walls reach y 0.1, a little above the roof's base at 0.08, so no gap opens between them.
    return {Outlined(Poly({{-0.46f, 0.08f}, {0.f, 0.42f}, {0.46f, 0.08f}}, kRed, 0.03f), ow),
            Outlined(Shaded(Box(Vec2(0.f, -0.16f), Vec2(0.36f, 0.26f), 0.02f, kCream), kWhite, kCream), ow),
            Outlined(Box(Vec2(0.f, -0.24f), Vec2(0.24f, 0.18f), 0.02f, kGrey), ow * 0.7f),
            Stroke(Vec2(-0.2f, -0.17f), Vec2(0.2f, -0.17f), 0.03f, kSteel),
            Stroke(Vec2(-0.2f, -0.29f), Vec2(0.2f, -0.29f), 0.03f, kSteel)};
}

Layers Road(float ow) {
    // The dashes grow thinner towards the top, 0.07 wide at the bottom of the first and 0.032 at
    // the top of the second, to follow the road into the distance.
    Layers out = {
        Outlined(Poly({{-0.44f, -0.44f}, {0.44f, -0.44f}, {0.12f, 0.3f}, {-0.12f, 0.3f}}, kCharcoal, 0.03f),
                 ow),
        Poly({{-0.035f, -0.4f}, {0.035f, -0.4f}, {0.025f, -0.2f}, {-0.025f, -0.2f}}, kYellow, 0.f),
        Poly({{-0.022f, -0.08f}, {0.022f, -0.08f}, {0.016f, 0.08f}, {-0.016f, 0.08f}}, kYellow, 0.f)};
    // At 0.42 of its size the flag would have hairline outlines, hence the division.
    Append(out, Placed(Flag(ow / 0.42f), Vec2(0.14f, 0.26f), 0.42f));
    return out;
}

Layers Versus(float ow) {
    Layers out = Placed(Bolt(ow / 0.9f), Vec2(0.f), 0.9f);
    Append(out, Title("VS", Vec2(0.f, -0.02f), Vec2(0.44f, 0.22f), kWhite, kCream, ow * 0.9f));
    return out;
}

Layers Infinity(float ow) {
    // The final arc repaints the right-hand side of the teal ring, 300 to 420 degrees, above the
    // cyan one where they meet. It gets no outline, which would cut across the ring.
    return {Outlined(Band(Vec2(-0.2f, 0.f), 0.22f, 0.1f, kTeal), ow * 0.6f),
            Outlined(Band(Vec2(0.2f, 0.f), 0.22f, 0.1f, kCyan), ow * 0.6f),
            Band(Vec2(-0.2f, 0.f), 0.22f, 0.1f, kTeal, 300.f, 120.f)};
}

Layers Clover(float ow) {
    // The stem starts at the origin, where the leaves and the small centre disc cover its end.
    Layers out = {
        Outlined(Stroke(Vec2(0.f, 0.f), Vec2(0.12f, -0.42f), 0.07f, Darker(kGreen, 0.2f)), ow * 0.7f)};
    for (Vec2 c : {Vec2(-0.17f, 0.15f), Vec2(0.17f, 0.15f), Vec2(-0.17f, -0.14f), Vec2(0.17f, -0.14f)})
        out.push_back(Outlined(Shaded(Disc(c, 0.17f, kGreen), kLime, kGreen), ow * 0.8f));
    out.push_back(Disc(Vec2(0.f, 0.f), 0.07f, kLime));
    return out;
}

Layers Swap(float ow) {
    // Each colour is the other turned by half a circle: the arc starts 180 degrees later and the
    // arrowhead's coordinates are negated.
    return {Outlined(Band(Vec2(0.f), 0.4f, 0.11f, kOrange, 20.f, 140.f), ow * 0.7f),
            Outlined(Poly({{-0.48f, 0.1f}, {-0.18f, 0.1f}, {-0.33f, -0.1f}}, kOrange), ow * 0.7f),
            Outlined(Band(Vec2(0.f), 0.4f, 0.11f, kTeal, 200.f, 140.f), ow * 0.7f),
            Outlined(Poly({{0.48f, -0.1f}, {0.18f, -0.1f}, {0.33f, 0.1f}}, kTeal), ow * 0.7f)};
}

Layers Gauge(float ow) {
    // Three arcs of 60 degrees make up the upper half circle, green on the left and red on the
    // right. The needle points at about 54 degrees, so it reads in the red part; the hub comes
    // last and covers its root.
    return {Outlined(Band(Vec2(0.f, -0.12f), 0.44f, 0.14f, kGreen, 120.f, 60.f), ow * 0.7f),
            Outlined(Band(Vec2(0.f, -0.12f), 0.44f, 0.14f, kYellow, 60.f, 60.f), ow * 0.7f),
            Outlined(Band(Vec2(0.f, -0.12f), 0.44f, 0.14f, kRed, 0.f, 60.f), ow * 0.7f),
            Outlined(Stroke(Vec2(0.f, -0.12f), Vec2(0.2f, 0.16f), 0.07f, kWhite), ow * 0.6f),
            Outlined(Disc(Vec2(0.f, -0.12f), 0.09f, kCharcoal), ow * 0.7f)};
}

Layers RedPacket(float ow) {
    // The seal is centred at y 0.04 and comes last, so it covers the flap's tip at 0.06.
    return {
        Outlined(Shaded(Box(Vec2(0.f, -0.02f), Vec2(0.32f, 0.42f), 0.06f, kRed)), ow),
        Outlined(Poly({{-0.32f, 0.3f}, {0.32f, 0.3f}, {0.f, 0.06f}}, Darker(kRed, 0.15f), 0.03f), ow * 0.6f),
        Outlined(Shaded(Disc(Vec2(0.f, 0.04f), 0.11f, kGold), kYellow, kGold), ow * 0.7f)};
}

Layers Padlock(float ow) {
    // The legs continue the arc downwards. Its outer radius is 0.26 and its thickness 0.1, so the
    // middle of the band is at 0.21, which is the legs' x. The body, painted later, hides their
    // lower ends.
    return {
        Outlined(Band(Vec2(0.f, 0.1f), 0.26f, 0.1f, kSteel, 0.f, 180.f), ow * 0.8f),
        Outlined(Box(Vec2(-0.21f, 0.06f), Vec2(0.05f, 0.06f), 0.f, kSteel), ow * 0.8f),
        Outlined(Box(Vec2(0.21f, 0.06f), Vec2(0.05f, 0.06f), 0.f, kSteel), ow * 0.8f),
        Outlined(Shaded(Box(Vec2(0.f, -0.18f), Vec2(0.34f, 0.26f), 0.08f, kGold), kYellow, kGoldDeep), ow),
        Disc(Vec2(0.f, -0.13f), 0.07f, kNavy),
        Box(Vec2(0.f, -0.25f), Vec2(0.03f, 0.08f), 0.02f, kNavy)};
}

Layers Check(float ow) {
    // The two strokes share the point (-0.08, -0.22), and one silhouette around both keeps the
    // corner free of an inner line.
    return Silhouette({Stroke(Vec2(-0.3f, 0.02f), Vec2(-0.08f, -0.22f), 0.15f, kWhite),
                       Stroke(Vec2(-0.08f, -0.22f), Vec2(0.34f, 0.28f), 0.15f, kWhite)},
                      ow);
}

}  // namespace game::sprites::glyphs
