#pragma once
// HeroBoxSprites: the pieces of the hero and currency boxes: carousel arrows and page dots, the
// currency bar's pills and "+" button, the stat bars, the red-dot badge and the hero's stage.

namespace engine {
class SpriteLibrary;
}

namespace game::sprites {

class HeroBoxSprites {
  public:
    // Registers "ui_arrow_left", "ui_arrow_right", "ui_page_dot", "ui_page_dot_on", "ui_plus",
    // "ui_pill", "ui_stat_back", "ui_stat_cur", "ui_stat_next", "ui_red_dot", "ui_hero_stage".
    static void Register(engine::SpriteLibrary& library);
};

}  // namespace game::sprites
