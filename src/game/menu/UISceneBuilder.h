#pragma once
// UISceneBuilder: what the menu scene ("UIScene") holds: the leaderboard service, the boot
// component MarvoMain and the menu's UI (canvases, cameras and the box manager UIManager, which
// creates the menu boxes whose templates exist). It also registers both scenes with the engine's
// scene manager under their SceneType names.

namespace engine {
class World;
}

namespace game {

class UIManager;

class UISceneBuilder {
  public:
    // Registers "UIScene" (this builder) and "GameScene" (GameSceneBuilder) with the world's
    // scene manager.
    static void RegisterScenes(engine::World& world);
    // Registers the templates the menu scene's framework builds (backdrop, focus marker,
    // loading screen).
    static void RegisterTemplates();
    // Builds the menu scene in `world`; returns its box manager.
    static UIManager* Build(engine::World& world);
};

}  // namespace game
