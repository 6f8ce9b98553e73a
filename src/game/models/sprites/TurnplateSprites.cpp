/*
 * Builds the lucky wheel's pictures as stacks of layers and hands each finished shape to the
 * sprite library under its name. The wheel face comes from one helper called with two colour
 * pairs, while the rim, pointer, hub and lights are put together in the registering method. Layers
 * run from back to front, so the order in which they are pushed decides what covers what.
 */
#include "game/models/sprites/TurnplateSprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game::sprites {

using namespace palette;

namespace {

// The count times the degrees must stay 360 to close the wheel, and the count even: with an odd
// one, the first and last sectors would share a colour side by side.
constexpr int kSectors = 8;
constexpr float kSectorDegrees = 45.f;

// Eight wedges, sector 0 centred on the top, the sectors' colours taking turns. No sheen: the face
// turns, and a highlight turning with it would look painted on.
SpriteShape Face(Vec4 a, Vec4 b) {
    Layers out;
    out.push_back(ShadowOf(Disc(Vec2(0.f), 0.49f, kNavy)));
    out.push_back(Disc(Vec2(0.f), 0.49f, kNavy));
    for (int i = 0; i < kSectors; ++i) {
        // Sector 0 starts at 90 - 22.5 = 67.5 degrees and ends at 112.5, so the top (90) is its
        // middle; sector 1 starts at 22.5, so the sectors run clockwise.
        const float start = 90.f - kSectorDegrees * 0.5f - kSectorDegrees * static_cast<float>(i);
        // A band as thick as its radius reaches the centre, which makes it a full wedge.
        out.push_back(Band(Vec2(0.f), 0.47f, 0.47f, i % 2 == 0 ? a : b, start, kSectorDegrees));
    }
    out.push_back(Band(Vec2(0.f), 0.49f, 0.025f, kGold));
    return Shape(std::move(out));
}

}  // namespace

void TurnplateSprites::Register(engine::SpriteLibrary& library) {
    library.Register("turnplate_cycle", Face(Rgb(0xFFC94A), Rgb(0xFF7A59)));
    library.Register("turnplate_cycle_shenhe", Face(Rgb(0xB9D8FF), Rgb(0x7FA8E8)));

    Layers rim = Badge(Rgb(0xB0173F), 0.5f);
    rim.push_back(Band(Vec2(0.f), 0.47f, 0.06f, Darker(Rgb(0xB0173F))));
    library.Register("turnplate_bg", Shape(std::move(rim)));

    Layers pointer = Silhouette({Poly({Vec2(-0.26f, 0.34f), Vec2(0.26f, 0.34f), Vec2(0.f, -0.4f)}, kRed),
                                 Disc(Vec2(0.f, 0.22f), 0.2f, kRed)});
    pointer.push_back(Disc(Vec2(0.f, 0.22f), 0.08f, kCream));
    library.Register("turnplate_pointer", Shape(std::move(pointer)));

    Layers hub = Badge(kGold, 0.44f);
    hub.push_back(Outlined(Spikes(Vec2(0.f), 0.24f, 5, 0.5f, kCream), measure::kOutlineThin));
    library.Register("turnplate_hub", Shape(std::move(hub)));

    for (const auto& [name, color] :
         {std::pair{"turnplate_light_pink", kPink}, std::pair{"turnplate_light_yellow", kYellow}}) {
        Layers light;
        light.push_back(Softened(Disc(Vec2(0.f), 0.3f, Alpha(color, 0.55f)), 0.2f));
        light.push_back(Outlined(Shaded(Disc(Vec2(0.f), 0.3f, color)), measure::kOutlineThin));
        light.push_back(Disc(Vec2(-0.08f, 0.1f), 0.08f, Alpha(kWhite, 0.7f)));
        library.Register(name, Shape(std::move(light)));
    }
}

}  // namespace game::sprites
