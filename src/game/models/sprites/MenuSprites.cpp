#include "game/models/sprites/MenuSprites.h"

#include <string>
#include <utility>

#include "engine/ui/SpriteLibrary.h"
#include "game/models/sprites/SpriteKit.h"

namespace game::sprites {

using namespace palette;

namespace {

// A round navigation button: a coloured badge with a short white sign on it.
SpriteShape IconButton(Vec4 color, const std::string& sign) {
    Layers out = Badge(color, 0.44f);
    Append(out, Title(sign, Vec2(0.f, -0.01f), Vec2(0.26f, 0.22f), kWhite, kCream, 0.05f));
    return Shape(std::move(out));
}

// A cog for the settings button.
SpriteShape SettingsButton() {
    Layers out = Badge(kBlue, 0.44f);
    out.push_back(Outlined(Spikes(Vec2(0.f), 0.3f, 8, 0.72f, kWhite), measure::kOutlineThin));
    out.push_back(Outlined(Disc(Vec2(0.f), 0.1f, kBlue), measure::kOutlineThin));
    return Shape(std::move(out));
}

// A wide play button.
SpriteShape PlayButton(Vec4 top, Vec4 bottom) {
    Layers out = Panel(top, bottom, 0.34f, 0.06f, kWhite);
    out.push_back(Box(Vec2(0.f, 0.18f), Vec2(0.44f, 0.14f), 0.2f, Alpha(kWhite, 0.3f)));
    return Shape(std::move(out), 2.6f);
}

SpriteShape SliderTrack(Vec4 top, Vec4 bottom) {
    ShapeLayer bar = Outlined(Shaded(Box(Vec2(0.f), Vec2(0.5f, 0.4f), 0.5f, top), top, bottom), 0.14f);
    return Shape({bar, Box(Vec2(0.f, 0.14f), Vec2(0.46f, 0.1f), 0.2f, Alpha(kWhite, 0.3f))}, 8.f);
}

// A progress bar's well: dark, with a light rim so an empty bar still shows on a dark row.
SpriteShape BarWell() {
    ShapeLayer well = Outlined(Shaded(Box(Vec2(0.f), Vec2(0.5f, 0.42f), 0.5f, kCharcoal), kNavy, kCharcoal),
                               0.12f, kPanelRim);
    return Shape({well}, 12.f);
}

}  // namespace

void MenuSprites::Register(engine::SpriteLibrary& library) {
    library.Register("menu_btn_setting", SettingsButton());
    library.Register("menu_btn_complain", IconButton(kTeal, "?"));
    library.Register("menu_btn_turnplate", IconButton(kPink, "W"));
    library.Register("menu_btn_achieve", IconButton(kGold, "A"));
    library.Register("menu_btn_mission", IconButton(kGreen, "M"));
    library.Register("menu_btn_convert", IconButton(kLime, "F"));
    library.Register("menu_btn_activity", IconButton(kPurple, "!"));
    library.Register("menu_btn_exchange", IconButton(kOrange, "E"));
    library.Register("menu_btn_signin", IconButton(kCyan, "S"));
    library.Register("menu_btn_smashegg", IconButton(kBrown, "G"));
    library.Register("menu_btn_heroes", IconButton(kRed, "H"));
    library.Register("menu_btn_level", PlayButton(kLime, kGreen));
    library.Register("menu_btn_endless", PlayButton(kCyan, kBlue));
    library.Register("menu_red_dot", Shape(Badge(kRed, 0.44f)));
    library.Register("menu_slider_back", SliderTrack(kCharcoal, kNavy));
    library.Register("menu_slider_fill", SliderTrack(kYellow, kOrange));
    // The progress bars of the list boxes, and the grey face of a button not yet of use.
    library.Register("menu_bar_back", BarWell());
    library.Register("menu_bar_fill", SliderTrack(kYellow, kOrange));
    library.Register("menu_btn_gray", PlayButton(kSteel, kGrey));
    Layers knob = Badge(kYellow, 0.44f);
    library.Register("menu_slider_knob", Shape(std::move(knob)));
}

}  // namespace game::sprites
