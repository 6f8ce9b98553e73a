#pragma once
// UISceneSetup: builds the UI part of a scene the way both scenes lay it out: the canvas root
// with the UI camera (which carries the EventLayerController) and the two dialog cameras, the
// four box canvases on their render layers, and the scene's box manager. It also registers the
// templates the framework itself creates: the backdrop, the race's message panel and the focus
// marker.
//
// Render layers and what draws them: the base canvas on "UI" (5) through "Camera"; the first and
// second dialog layers (11, 12) through "DialogCamera1"; the hero carousels (16) through
// "HeroCamera"; the third, fourth and guide layers (13, 14, 17) through "DialogCamera2", drawn
// in that order.

#include "game/ui/SceneType.h"

namespace engine {
class World;
}

namespace game {

class UIModuleManager;

class UISceneSetup {
  public:
    // Sprite names of the framework's own pieces.
    static constexpr const char* kDialogPanelSprite = "ui_dialog_panel";
    static constexpr const char* kFocusPointSprite = "ui_focus_point";

    // Registers "TranslucentUIMask", "DialogBox" and "UIScene/AndroidTVPoint" unless templates of
    // those names are registered already; names the dialog layers.
    static void RegisterFrameworkTemplates();
    // Builds the scene's UI (as roots of `world`) and returns its manager (a UIManager for the
    // menu scene, a GameUIManager for the race scene).
    static UIModuleManager* Build(engine::World& world, SceneType scene);
};

}  // namespace game
