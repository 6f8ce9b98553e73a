#include "game/models/sprites/ActivitySprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game::sprites {

using namespace palette;

namespace {

// A claimed reward: a green seal with a white tick.
SpriteShape ClaimedStamp() {
    Layers out = Badge(kGreen, 0.44f);
    out.push_back(
        Outlined(Stroke(Vec2(-0.2f, 0.0f), Vec2(-0.05f, -0.16f), 0.09f, kWhite), measure::kOutlineThin));
    out.push_back(
        Outlined(Stroke(Vec2(-0.05f, -0.16f), Vec2(0.22f, 0.18f), 0.09f, kWhite), measure::kOutlineThin));
    return Shape(std::move(out));
}

// A reward not reached yet: a grey seal with a padlock.
SpriteShape PendingStamp() {
    Layers out = Badge(kGrey, 0.44f);
    out.push_back(Outlined(Band(Vec2(0.f, 0.04f), 0.12f, 0.05f, kSteel, 0.f, 180.f), measure::kOutlineThin));
    out.push_back(Outlined(Box(Vec2(0.f, -0.08f), Vec2(0.18f, 0.13f), 0.04f, kSteel), measure::kOutlineThin));
    out.push_back(Disc(Vec2(0.f, -0.07f), 0.035f, kGrey));
    return Shape(std::move(out));
}

}  // namespace

void ActivitySprites::Register(engine::SpriteLibrary& library) {
    library.Register("after_get", ClaimedStamp());
    library.Register("un_finish_gray", PendingStamp());
}

}  // namespace game::sprites
