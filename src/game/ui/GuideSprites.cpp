#include "game/ui/GuideSprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game {

using namespace sprites;
using namespace sprites::palette;

namespace {

// A gloved hand pointing up, then turned a quarter left: the fingertip ends up top left.
SpriteShape Hand() {
    Layers parts = {
        Box(Vec2(0.02f, -0.1f), Vec2(0.19f, 0.17f), 0.12f, kWhite),
        Stroke(Vec2(-0.06f, 0.0f), Vec2(-0.06f, 0.36f), 0.13f, kWhite),
        Stroke(Vec2(-0.15f, -0.08f), Vec2(-0.28f, 0.04f), 0.11f, kWhite),
        Box(Vec2(0.02f, -0.33f), Vec2(0.17f, 0.07f), 0.05f, kRed),
    };
    Layers hand = Silhouette(parts, measure::kOutline, true);
    // Creases on the folded fingers.
    hand.push_back(Stroke(Vec2(0.03f, -0.02f), Vec2(0.16f, -0.02f), 0.025f, kSteel));
    hand.push_back(Stroke(Vec2(0.03f, -0.1f), Vec2(0.16f, -0.1f), 0.025f, kSteel));
    return Shape(Rotated(std::move(hand), 45.f));
}

// A rounded white bubble with a navy rim and a tail down on the left.
SpriteShape Bubble() {
    ShapeLayer body = Outlined(Box(Vec2(0.f, 0.08f), Vec2(0.49f, 0.4f), 0.3f, kCream), measure::kOutlineThin);
    ShapeLayer tail = Outlined(Poly({Vec2(-0.34f, -0.2f), Vec2(-0.18f, -0.2f), Vec2(-0.42f, -0.49f)}, kCream),
                               measure::kOutlineThin);
    Layers layers = {ShadowOf(body), tail, body,
                     // The tail's join, drawn over the body's rim.
                     Poly({Vec2(-0.325f, -0.26f), Vec2(-0.195f, -0.26f), Vec2(-0.26f, -0.34f)}, kCream)};
    return Shape(std::move(layers), GuideSprites::kBubbleAspect);
}

}  // namespace

void GuideSprites::Register() {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Instance();
    if (!library.Contains(kHand)) library.Register(kHand, Hand());
    if (!library.Contains(kBubble)) library.Register(kBubble, Bubble());
}

}  // namespace game
