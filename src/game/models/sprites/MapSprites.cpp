#include "game/models/sprites/MapSprites.h"

#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game::sprites {

using namespace palette;

namespace {

// A level button: a badge with a lighter ring inside its edge, so the number on it reads well.
SpriteShape LevelButton(Vec4 color, Vec4 ring) {
    Layers layers = Badge(color, 0.44f);
    layers.push_back(Band(Vec2(0.f), 0.36f, 0.05f, Alpha(ring, 0.85f)));
    return Shape(std::move(layers));
}

// The three-star button: gold with a rainbow ring.
SpriteShape ColourButton() {
    Layers layers = Badge(kGold, 0.44f);
    const Vec4 bands[] = {kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kPurple, kPink};
    for (int i = 0; i < 8; ++i)
        layers.push_back(Band(Vec2(0.f), 0.37f, 0.06f, bands[i], 90.f - 45.f * static_cast<float>(i), 45.f));
    return Shape(std::move(layers));
}

// Asphalt with a kerb on each side and a dashed white middle line.
SpriteShape Road() {
    Layers layers = {ShadowOf(Box(Vec2(0.f), Vec2(0.5f, 0.44f), 0.2f, kCharcoal), 0.05f),
                     Outlined(Box(Vec2(0.f), Vec2(0.5f, 0.42f), 0.2f, Rgb(0x4A5068)), 0.06f, kCream)};
    for (int i = 0; i < 5; ++i) {
        const float x = -0.4f + 0.2f * static_cast<float>(i);
        layers.push_back(Box(Vec2(x, 0.f), Vec2(0.05f, 0.035f), 0.03f, Alpha(kWhite, 0.85f)));
    }
    return Shape(std::move(layers), 5.f);
}

}  // namespace

void MapSprites::Register(engine::SpriteLibrary& library) {
    library.Register("btn_level_color", ColourButton());
    library.Register("btn_level_green", LevelButton(kGreen, kLime));
    library.Register("btn_level_yellow", LevelButton(kYellow, kWhite));
    library.Register("btn_level_gray", LevelButton(kGrey, kSteel));
    library.Register("map_road", Road());
    // The page dots under a carousel, and the one of the page shown.
    library.Register("info_page_dot", Shape({Outlined(Disc(Vec2(0.f), 0.4f, Alpha(kSteel, 0.8f)), 0.1f)}));
    library.Register("info_page_dot_on", Shape({Outlined(Shaded(Disc(Vec2(0.f), 0.44f, kYellow)), 0.1f)}));
    // The red counter dot on a button with something to spend.
    library.Register("tip_red_dot", Shape(Badge(kRed, 0.44f)));
    // A soft white ground the map tints with each theme's colour.
    library.Register(
        "map_zone",
        Shape({Softened(Box(Vec2(0.f), Vec2(0.48f, 0.46f), 0.3f, Alpha(kWhite, 0.55f)), 0.06f)}, 4.f));
    library.Register(
        "map_backdrop",
        Shape({Shaded(Box(Vec2(0.f), Vec2(0.5f), 0.f, Rgb(0x9FD8FF)), Rgb(0x5DB4F5), Rgb(0xD9F1FF))},
              16.f / 9.f));
}

}  // namespace game::sprites
